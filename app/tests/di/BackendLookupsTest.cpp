/*
 * Checks the small read-only lookups against the backend: rooms, ratings, material departments,
 * known rooms and retakes. None of them throws to its caller. Room search, ratings and known rooms
 * answer a failure with nullopt, apart from an empty result, while departments and retakes turn a
 * failure into an empty list. A test replaces the body or status of one path, calls the lookup and
 * compares the value, and the site's log shows the exact query that was sent.
 */
#include "di/BackendLookups.h"

#include "../data/model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

class BackendLookupsTest : public test::DemoSiteFixture {
protected:
    // A short socket time-out, so that a silent backend shows as a time-out within the test.
    platform::HttpClient client{platform::HttpTimeouts{std::chrono::milliseconds(5000), std::chrono::milliseconds(300)}};

    [[nodiscard]] BackendLookups lookups() { return BackendLookups(client, baseUrl()); }

    // A later answer for the same path takes the place of the earlier one, which lets the tables
    // of cases below run without clearing faults.
    void answer(const QString &path, const char *body, int status = 200)
    {
        site().setFault({.prefix = path, .status = status, .body = QByteArray(body)});
    }

    // The one request made so far, as "path?query".
    [[nodiscard]] QString onlyRequest()
    {
        // The count is checked with EXPECT because ASSERT cannot be used in a function that
        // returns a value; hence the guard for an empty log. The question mark is added even when
        // there is no query.
        const QList<demo::RecordedRequest> requests = site().requests();
        EXPECT_EQ(requests.size(), 1);
        return requests.isEmpty() ? QString() : requests.first().path + u'?' + requests.first().query;
    }
};

TEST_F(BackendLookupsTest, RoomSearchReadsTheOccupancyAndSendsTheQueryEncodedFromABaseWithoutTrailingSlashes)
{
    // Both trailing slashes must go, or the path in the log would not begin with a single "/api".
    BackendLookups slashed(client, baseUrl() + u"//"_s);
    const std::optional<QList<RoomOccupancy>> rooms = runTask(slashed.searchRooms(u"2-207"_s));
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->size(), 1);
    EXPECT_EQ(rooms->first().room, u"ауд. 2-207"_s);
    ASSERT_EQ(rooms->first().roomSlots.size(), 3);
    const RoomSlot &last = rooms->first().roomSlots.last();
    EXPECT_EQ(last.day, 4);
    EXPECT_EQ(last.type, LessonType::PRACTICE);
    EXPECT_EQ(last.frequency, Frequency::DENOMINATOR_MONTHLY);
    EXPECT_EQ(last.groups, QStringList{u"2мЭК1"_s});
    EXPECT_EQ(onlyRequest(), u"/api/rooms/search?q=2-207"_s);
}

// An empty list means that the backend found nothing, and nullopt that it could not be asked or
// understood. Folding the two together would show "no such room" during an outage.
TEST_F(BackendLookupsTest, RoomSearchTellsAnEmptyAnswerFromAFailure)
{
    const QString path = u"/api/rooms/search"_s;
    EXPECT_EQ(runTask(lookups().searchRooms(u"нет такой"_s)), QList<RoomOccupancy>());

    const char *unknownType =
        R"([{"room": "ауд. 101", "slots": [{"day": 0, "time": "08:30-10:00", "subject": "Физика",
            "type": "SEMINAR", "frequency": "WEEKLY", "groups": []}]}])";
    // Decoding is strict and all or nothing: one slot of unknown type, one missing key or one
    // unquoted key fails the whole answer. The silent backend waits 1500 ms, well past the
    // client's 300 ms socket time-out, so it ends as a time-out and not as a late success.
    const struct {
        const char *name;
        demo::Fault fault;
    } failures[] = {
        {"404", {.prefix = path, .status = 404}},
        {"a slot type that is no lesson type", {.prefix = path, .body = QByteArray(unknownType)}},
        {"a missing key", {.prefix = path, .body = QByteArray(R"([{"room": "ауд. 101"}])")}},
        {"unquoted keys", {.prefix = path, .body = QByteArray(R"([{room: "ауд. 101", slots: []}])")}},
        {"a dropped connection", {.prefix = path, .cutAfter = 3}},
        {"a silent backend", {.prefix = path, .delayMs = 1500}},
    };
    for (const auto &failure : failures) {
        site().setFault(failure.fault);
        EXPECT_EQ(runTask(lookups().searchRooms(u"2-207"_s)), std::nullopt) << failure.name;
    }
}

TEST_F(BackendLookupsTest, RatingsKeepAbsentListsApartFromEmptyOnes)
{
    const std::optional<Ratings> week = runTask(lookups().ratings(7));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->days, 7);
    ASSERT_TRUE(week->groups && week->devices && week->sources);
    EXPECT_EQ(week->groups->first().devices, (QMap<QString, qint32>{{u"android"_s, 11}, {u"ios"_s, 30}}));
    // A group without device figures keeps nullopt, which is different from an empty map.
    EXPECT_EQ(week->groups->at(1).devices, std::nullopt);
    EXPECT_EQ(week->donors, (QStringList{u"Захаров Ю.Н."_s, u"2бЭК1"_s}));
    EXPECT_EQ(onlyRequest(), u"/api/ratings?days=7"_s);

    // Only the number of days is required. With it alone the lists stay absent, and without it the
    // whole answer is nullopt even though a list is present.
    answer(u"/api/ratings"_s, R"({"days": 14})");
    const std::optional<Ratings> bare = runTask(lookups().ratings(14));
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, Ratings{.days = 14});

    answer(u"/api/ratings"_s, R"({"groups": []})");
    EXPECT_EQ(runTask(lookups().ratings(14)), std::nullopt);
    // The body is valid here, so it is the status alone that makes the lookup fail.
    answer(u"/api/ratings"_s, R"({"days": 14})", 500);
    EXPECT_EQ(runTask(lookups().ratings(14)), std::nullopt);
}

TEST_F(BackendLookupsTest, MaterialDepartmentsAreEachElementsTextAsWrittenAndOneBadElementEmptiesThem)
{
    // Order and repeats are kept: the first department comes back again as the third element.
    EXPECT_EQ(runTask(lookups().materialKafedras(u"Микроэкономика"_s)),
              (QStringList{u"Кафедра экономической теории"_s, u"Кафедра финансов и кредита"_s,
                           u"Кафедра экономической теории"_s}));

    // Values that are not strings keep the characters of the source. Going through a double would
    // turn 1.50 into 1.5, lose the form of 1E5 and overflow on 1e999. Strings are unescaped and
    // extra keys ignored. An object or array as the value, a missing key, or text after the
    // closing bracket empties the list, including elements already read, as with "A" followed by
    // an element that has only a name.
    const struct {
        const char *body;
        QStringList expected;
    } rows[] = {
        {R"([{"kafedra": null}, {"kafedra": 1.50}, {"kafedra": 12}, {"kafedra": -3}, {"kafedra": true},
             {"kafedra": "a \"quoted\" name", "extra": {}}])",
         {u"null"_s, u"1.50"_s, u"12"_s, u"-3"_s, u"true"_s, u"a \"quoted\" name"_s}},
        {R"([{"kafedra": -0}, {"kafedra": 1e999}, {"kafedra": 1E5}, {"kafedra": -0.0}])",
         {u"-0"_s, u"1e999"_s, u"1E5"_s, u"-0.0"_s}},
        {R"([])", {}},
        {R"([{"kafedra": "A"}, {"name": "B"}])", {}},
        {R"([{"kafedra": "A"}, {"kafedra": {"name": "B"}}])", {}},
        {R"([{"kafedra": ["A"]}])", {}},
        {R"(["A"])", {}},
        {R"({"kafedra": "A"})", {}},
        {R"([{kafedra: "A"}])", {}},
        {R"([{"kafedra": "A"}] [])", {}},
    };
    for (const auto &row : rows) {
        answer(u"/api/materials/subject"_s, row.body);
        EXPECT_EQ(runTask(lookups().materialKafedras(u"Микроэкономика"_s)), row.expected) << row.body;
    }
    // A readable body under an error status is not used.
    answer(u"/api/materials/subject"_s, R"([{"kafedra": "A"}])", 502);
    EXPECT_EQ(runTask(lookups().materialKafedras(u"Микроэкономика"_s)), QStringList());
}

TEST_F(BackendLookupsTest, KnownRoomsAreEachElementsTextAsWritten)
{
    // The same rule of text as written, but collected in a set: the number 12 and the string "12"
    // give the same text, so seven elements make six rooms. An empty array is a valid empty set,
    // while a nested array, an object, a leading zero as in 01 or a cut-off body gives nullopt.
    const struct {
        const char *body;
        std::optional<QSet<QString>> expected;
    } rows[] = {
        {R"(["2-207", -0])", QSet<QString>{u"2-207"_s, u"-0"_s}},
        {R"(["2-207", 1e400])", QSet<QString>{u"2-207"_s, u"1e400"_s}},
        {R"([1.50, 1E2, -0.0, 12, true, null, "12"])",
         QSet<QString>{u"1.50"_s, u"1E2"_s, u"-0.0"_s, u"12"_s, u"true"_s, u"null"_s}},
        {R"([])", QSet<QString>()},
        {R"(["A", ["B"]])", std::nullopt},
        {R"({"A": true})", std::nullopt},
        {R"(["A", 01])", std::nullopt},
        {R"(["A",)", std::nullopt},
    };
    for (const auto &row : rows) {
        answer(u"/api/navigation/known"_s, row.body);
        EXPECT_EQ(runTask(lookups().knownRooms({u"2-207"_s})), row.expected) << row.body;
    }
}

TEST_F(BackendLookupsTest, RetakesSendOnlyTheGivenPartsPercentEncodedAndReadDefaults)
{
    const QList<Retake> everyone = runTask(lookups().retakes(std::nullopt, std::nullopt));
    ASSERT_EQ(everyone.size(), 3);
    EXPECT_EQ(everyone.last(), (Retake{.kafedra = u"Кафедра гражданского права"_s,
                                       .discipline = u"Гражданское право"_s,
                                       .dates = {u"2027-02-12"_s}}));
    // No filter means no parameters at all; the question mark comes from onlyRequest().
    EXPECT_EQ(onlyRequest(), u"/api/retakes?"_s);

    // The log is cleared because the queries of the next three calls are compared as a whole and
    // in order.
    site().clearRequests();
    EXPECT_EQ(runTask(lookups().retakes(u"2бЭК1"_s, std::nullopt)).size(), 2);
    EXPECT_EQ(runTask(lookups().retakes(std::nullopt, u"Белова О.А."_s)).size(), 1);
    EXPECT_EQ(runTask(lookups().retakes(u"2 бЭК+1"_s, u"Белова О.А."_s)), QList<Retake>());
    QStringList queries;
    for (const demo::RecordedRequest &request : site().requests())
        queries.append(request.query);
    // Letters are encoded as UTF-8 bytes, so Б becomes %D0%91. A space is sent as %20 and a plus
    // as %2B, since a bare plus in a query is often read as a space and the group name would
    // change.
    EXPECT_EQ(queries, (QStringList{u"group=2%D0%B1%D0%AD%D0%9A1"_s,
                                    u"teacher=%D0%91%D0%B5%D0%BB%D0%BE%D0%B2%D0%B0%20%D0%9E.%D0%90."_s,
                                    u"group=2%20%D0%B1%D0%AD%D0%9A%2B1&teacher=%D0%91%D0%B5%D0%BB%D0%BE%D0%B2%D0%B0%20%D0%9E.%D0%90."_s}));

    // The dates have no default: a retake without them makes the whole answer empty.
    answer(u"/api/retakes"_s, R"([{"kafedra": "К", "discipline": "Д"}])");
    EXPECT_EQ(runTask(lookups().retakes(std::nullopt, std::nullopt)), QList<Retake>());
    answer(u"/api/retakes"_s, "[]", 404);
    EXPECT_EQ(runTask(lookups().retakes(std::nullopt, std::nullopt)), QList<Retake>());
}

} // namespace
} // namespace vintari
