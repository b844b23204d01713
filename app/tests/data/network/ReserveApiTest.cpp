/*
 * Checks the client of the backup backend over real HTTP against the demo server: how it builds
 * paths, queries and bodies, and how it reads statuses and JSON. A test plants an answer for a
 * path prefix, runs the returned task to its end and then looks at the decoded value or the
 * recorded request. Failures come in two kinds that callers can tell apart: IllegalState for a
 * refused status and IllegalArgument for a body that does not decode.
 */
#include "data/network/ReserveApi.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::runTask;

class ReserveApiTest : public test::DemoSiteFixture {
protected:
    platform::HttpClient client;
    // Optional because the client needs the server's address, which is read in SetUp.
    std::optional<ReserveApi> reserve;

    void SetUp() override
    {
        // The base set-up runs first, since baseUrl() is used right after it.
        DemoSiteFixture::SetUp();
        reserve.emplace(client, baseUrl());
    }

    // The backend answers `body` with `status` on every path under `prefix`.
    void answer(const char *prefix, int status, const char *body)
    {
        site().setFault({.prefix = QString::fromUtf8(prefix), .status = status, .body = QByteArray(body)});
    }

    [[nodiscard]] demo::RecordedRequest onlyRequest()
    {
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // reported with EXPECT and an empty request stands in when nothing was sent. Tests that
        // send more than one request have to clear the record in between.
        const auto sent = site().requests();
        EXPECT_EQ(sent.size(), 1);
        return sent.isEmpty() ? demo::RecordedRequest{} : sent.first();
    }
};

TEST_F(ReserveApiTest, dropsEveryTrailingSlashOfTheBaseBeforeAppendingApi)
{
    // No slash, one slash and three slashes must all give the same address, without a double slash
    // before "api".
    for (const QString &suffix : {QString(), QStringLiteral("/"), QStringLiteral("///")}) {
        ReserveApi api(client, baseUrl() + suffix);
        EXPECT_EQ(api.api(), baseUrl() + QStringLiteral("/api"));
    }
    ReserveApi slashed(client, baseUrl() + QStringLiteral("//"));
    EXPECT_EQ(runTask(slashed.schedule(1187)).days.size(), 6);
    EXPECT_EQ(onlyRequest().path, QStringLiteral("/api/groups/1187/schedule"));
    EXPECT_EQ(onlyRequest().query, QString());
}

TEST_F(ReserveApiTest, sendsTheTeachersNameAsAnUtf8QueryComponent)
{
    // The weekday text in the planted body goes through the same decoding as a real answer.
    answer("/api/teachers/", 200, R"({"days":[{"dayOfWeek":"Вторник","lessons":[]}]})");
    const auto week = runTask(reserve->teacherSchedule(17, QStringLiteral("Петров А.С.")));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->days.size(), 1);
    const demo::RecordedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, QStringLiteral("GET"));
    EXPECT_EQ(sent.path, QStringLiteral("/api/teachers/17/schedule"));
    // The name is percent-encoded byte by byte from UTF-8. The space becomes %20, not a plus sign,
    // and the dots stay as they are.
    EXPECT_EQ(sent.query, QStringLiteral("name=%D0%9F%D0%B5%D1%82%D1%80%D0%BE%D0%B2%20%D0%90.%D0%A1."));
}

TEST_F(ReserveApiTest, answersNoTeacherWeekWhenItHasNoDays)
{
    // A week with an empty day list is turned into no value, so the caller need not check for it.
    answer("/api/teachers/", 200, R"({"days":[]})");
    EXPECT_EQ(runTask(reserve->teacherSchedule(17, QStringLiteral("Петров А.С."))), std::nullopt);
}

TEST_F(ReserveApiTest, postsTheSelectionAsJsonAndReadsNotFoundAndNullAsNoCalendar)
{
    const CalendarSelection selection{2, 23, 1, 45, 3};
    answer("/api/calendar", 404, "no such calendar");
    EXPECT_EQ(runTask(reserve->calendar(selection)), std::nullopt);
    const demo::RecordedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, QStringLiteral("POST"));
    EXPECT_EQ(sent.path, QStringLiteral("/api/calendar"));
    // The body is compared as text, so the order of the keys and the absence of spaces count as
    // well.
    EXPECT_EQ(sent.body, R"({"levelId":2,"yearId":23,"formId":1,"specialtyId":45,"courseNo":3})");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");

    answer("/api/calendar", 200, "null");
    EXPECT_EQ(runTask(reserve->calendar(selection)), std::nullopt);
    // The body breaks off after two bytes, yet the result is still "no curriculum": the 404 alone
    // decides.
    site().setFault(
        {.prefix = QStringLiteral("/api/curriculum"), .status = 404, .cutAfter = 2, .body = "no plan"});
    EXPECT_EQ(runTask(reserve->curriculum(CurriculumSelection{2, 23, 1, 45, 3, QStringLiteral("5 семестр")})),
              std::nullopt);
}

TEST_F(ReserveApiTest, failsEveryOtherStatusOutside2xxAsHttpAndTheCode)
{
    // A 404 means "nothing there" for the calendar and the curriculum, but it is a failure for the
    // group list. A 301 is not followed; it fails like the others.
    const struct {
        const char *prefix;
        int status;
        std::function<void(ReserveApi &)> call;
    } cases[] = {
        {"/api/calendar", 500,
         [](ReserveApi &a) {
             (void)runTask(a.calendar(CalendarSelection{2, 23, 1, 45, 3}));
         }},
        {"/api/groups", 404, [](ReserveApi &a) { (void)runTask(a.groups()); }},
        {"/api/week-type", 502, [](ReserveApi &a) { (void)runTask(a.weekType()); }},
        {"/api/curriculum/levels", 301,
         [](ReserveApi &a) { (void)runTask(a.levels(QStringLiteral("/curriculum/levels"))); }},
    };
    for (const auto &c : cases) {
        // Planted answers stay until cleared, so each round starts without those of the round
        // before.
        site().clearFaults();
        // The body of a refusal is never read, so one broken off mid-way changes nothing.
        site().setFault({.prefix = QString::fromUtf8(c.prefix),
                         .status = c.status,
                         .cutAfter = 3,
                         .body = R"({"error":"unavailable"})"});
        // The message is checked along with the type, which EXPECT_THROW alone cannot do.
        try {
            c.call(*reserve);
            ADD_FAILURE() << c.prefix << " answered";
        } catch (const platform::IllegalState &failure) {
            EXPECT_EQ(failure.message(), QStringLiteral("HTTP %1").arg(c.status)) << c.prefix;
        }
    }
}

TEST_F(ReserveApiTest, keepsOnlyTheLevelsAndFormsTheSystemKnowsInTheirOrder)
{
    // Three ids go in and two levels come out: an id without a known level is dropped and does not
    // fail the whole list.
    answer("/api/calendar/levels", 200, R"([{"id":2},{"id":4},{"id":8}])");
    EXPECT_EQ(runTask(reserve->levels(QStringLiteral("/calendar/levels"))),
              (QList<EducationLevel>{EducationLevel::BACHELOR, EducationLevel::MASTER}));

    // The levels request is removed from the record, because onlyRequest() below expects a single
    // entry.
    site().clearRequests();
    answer(
        "/api/calendar/selectors", 200,
        R"({"years":[{"id":23,"displayName":"2026/2027"}],"forms":[{"id":1},{"id":7},{"id":2}],)"
        R"("specialties":[{"id":45,"displayName":"09.03.01 - бИВТ - Информатика","extra":1}],"courses":[1,2]})");
    const CalendarSelectors selectors = runTask(reserve->calendarSelectors(2));
    EXPECT_EQ(onlyRequest().query, QStringLiteral("levelId=2"));
    // One of the three form ids is unknown and drops out; the others keep the order of the answer.
    EXPECT_EQ(selectors.forms, (QList<StudyForm>{StudyForm::DAY, StudyForm::EVENING}));
    EXPECT_EQ(selectors.years, (QList<AcademicYearOption>{{23, QStringLiteral("2026/2027")}}));
    EXPECT_EQ(selectors.courses, (QList<qint32>{1, 2}));
    EXPECT_EQ(selectors.specialties.size(), 1);
}

TEST_F(ReserveApiTest, decodesStrictlyAndIgnoresOnlyUnknownKeys)
{
    answer("/api/groups", 200, R"([{"id":1187,"name":"1бИВТ1","faculty":"ФИТ"}])");
    EXPECT_EQ(runTask(reserve->groups()), (QList<Group>{{1187, QStringLiteral("1бИВТ1")}}));

    // Each row breaks one rule: an enum name in the wrong case, an incomplete object, a success
    // status without a body, a trailing comma, an unknown type name and a null where a text is
    // required. The 204 passes the status check and fails only in decoding.
    const struct {
        const char *prefix;
        int status;
        const char *body;
        std::function<void(ReserveApi &)> call;
    } failing[] = {
        {"/api/week-type", 200, R"({"type":"numerator"})",
         [](ReserveApi &a) { (void)runTask(a.weekType()); }},
        {"/api/curriculum/selectors", 200, R"({"years":[],"forms":[],"specialties":[]})",
         [](ReserveApi &a) { (void)runTask(a.curriculumSelectors(2)); }},
        {"/api/groups", 204, "", [](ReserveApi &a) { (void)runTask(a.groups()); }},
        {"/api/groups", 200, R"([{"id":1187,"name":"1бИВТ1",}])",
         [](ReserveApi &a) { (void)runTask(a.groups()); }},
        {"/api/groups/1187/exams", 200, R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.Later"})",
         [](ReserveApi &a) { (void)runTask(a.exams(1187)); }},
        {"/api/groups/1187/schedule", 200, R"({"days":[{"dayOfWeek":null,"lessons":[]}]})",
         [](ReserveApi &a) { (void)runTask(a.schedule(1187)); }},
    };
    for (const auto &c : failing) {
        site().clearFaults();
        answer(c.prefix, c.status, c.body);
        // These must not surface as IllegalState, which this client uses for refused statuses.
        EXPECT_THROW(c.call(*reserve), platform::IllegalArgument) << c.body;
    }
    answer("/api/week-type", 200, R"({"type":"NUMERATOR"})");
    EXPECT_EQ(runTask(reserve->weekType()), WeekType::NUMERATOR);
}

} // namespace
} // namespace vintari
