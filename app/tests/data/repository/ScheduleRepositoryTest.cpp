/*
 * Drives a ScheduleRepository through its refresh, fetch and read calls against a demo HTTP site,
 * then checks what was returned, what was stored and which requests were made. The fixture wires
 * the site client, the backend client, a preference store and a fixed time into one repository.
 * Tests shape the outcome beforehand by replacing site pages or writing store keys directly, often
 * as raw JSON, so they also pin the stored format. Tests that loop over rows give each row its own
 * store and repository, while the site stays shared and has its faults and requests cleared where
 * they matter.
 */
#include "data/repository/ScheduleRepository.h"
#include "BuildPaths.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <memory>

using namespace vintari;
using vintari::test::FlowRecorder;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

// The repository's clock; every stored time in these tests is measured from it.
constexpr qint64 T = 1741165200000;

// Faults and request counts are matched against these paths, so they must equal the ones the site
// client posts to; otherwise a fault would not hit and a count would stay at zero.
const QString groupsPage = QStringLiteral("/tplan/tasks/task3,7_fastview.php");
const QString weekPage = QStringLiteral("/tplan/tasks/tableFiller.php");

// The two groups share a name and differ only in id, which is the situation where a group's id has
// changed on the site. The demo site answers an empty week for 100 and a week with one lesson for
// 200.
const Group ivt100{.id = 100, .name = QStringLiteral("ИВТ-21")};
const Group ivt200{.id = 200, .name = QStringLiteral("ИВТ-21")};

// A good cached week of group 100, as an earlier refresh stored it.
const char *const goodWeekOf100 =
    R"({"group":{"id":100,"name":"ИВТ-21"},"schedule":{"days":[{"dayOfWeek":"Среда","lessons":[]}]},"cachedAt":5})";

// Members are destroyed in reverse order of declaration, so the repository goes before the two
// clients and the store it was built on. Keep it declared last.
class ScheduleRepositoryTest : public vintari::test::DemoSiteFixture {
protected:
    [[nodiscard]] QString fixtureDir() const override
    {
        return buildPath(VINTARI_SOURCE_DIR, "/app/tests/data/repository/fixtures");
    }

    void SetUp() override
    {
        // The base set-up comes first because the clients below take baseUrl() of the site it
        // provides.
        DemoSiteFixture::SetUp();
        velt = std::make_unique<VeltApi>(http, baseUrl());
        // The clock reads the member `now` at the moment it is asked, not when it is built, so a
        // test can move time by assigning to `now`. The repository gets an equal clock, which
        // keeps both on the same time.
        reserve = std::make_unique<ReserveApi>(http, baseUrl(), Clock([this] { return now; }));
        repository = std::make_unique<ScheduleRepository>(*velt, *store.store, reserve.get(),
                                                          Clock([this] { return now; }));
    }

    void select(const Group &group) { runTask(repository->saveSelectedGroup(group)); }

    // Replaces the body of the group list page, so a test decides which ids and names a fresh list
    // holds. It can follow an earlier fault on the same page: the later one then decides the
    // answer.
    void groupListAnswers(const char *body)
    {
        site().setFault(demo::Fault{.prefix = groupsPage, .body = QByteArray(body)});
    }

    [[nodiscard]] qsizetype requests(const QString &path)
    {
        return site().requests(QStringLiteral("POST"), path).size();
    }
    [[nodiscard]] QList<QByteArray> weekRequests()
    {
        QList<QByteArray> bodies;
        for (const auto &request : site().requests(QStringLiteral("POST"), weekPage))
            bodies.append(request.body);
        return bodies;
    }

    qint64 now = T;
    StoreFixture store;
    platform::HttpClient http;
    std::unique_ptr<VeltApi> velt;
    std::unique_ptr<ReserveApi> reserve;
    std::unique_ptr<ScheduleRepository> repository;
};

// The parsed form of what the demo site serves for group 200. It is compared as a whole, so a
// change to the fixture page for that group must be repeated here.
WeekSchedule weekOf200()
{
    return WeekSchedule{.days = {DaySchedule{.dayOfWeek = QStringLiteral("Понедельник"),
                                             .lessons = {Lesson{.time = QStringLiteral("08:30-10:00"),
                                                                .subject = QStringLiteral("Физика"),
                                                                .type = LessonType::LECTURE,
                                                                .frequency = Frequency::WEEKLY,
                                                                .room = QStringLiteral("А-101"),
                                                                .teacher = QStringLiteral("Иванов И.И.")}}}}};
}

TEST_F(ScheduleRepositoryTest, WeekOfTheSelectedGroupIsCachedWithTheTimeOfTheRefresh)
{
    select(ivt200);
    EXPECT_EQ(runTask(repository->refreshSchedule(200)), weekOf200());
    // The whole record is compared: the id and name come from the selection, and the time is the
    // repository clock's T.
    EXPECT_EQ(runTask(repository->getCachedSchedule()),
              (CachedSchedule{.group = ivt200, .schedule = weekOf200(), .cachedAt = T}));
}

// One case of refreshing group 100 when the site answers an empty week. Rows are filled by
// position, so the order of the fields matters. Each row sets either `failure` or `cachedUnder`,
// and the loop picks its checks by which one is present.
struct RecoveryRow {
    const char *name;
    Group selected;
    const char *groupList; // the fresh list's page; null: the list cannot be fetched
    // Raw text put under the cached week's key before the refresh; without a value the key stays
    // absent. In rows that end in a failure the same text must still be there afterwards.
    std::optional<QString> cached;
    // What the refresh of group 100 ends in: the failure's message, or the group it was cached under.
    std::optional<QString> failure;
    std::optional<Group> cachedUnder;
    Group selectedAfter;
    // Counts posts to the week page: 1 when only id 100 was asked, 2 when the name was found under
    // another id and that week was asked for as well.
    qsizetype weekFetches;
};

// An empty week for the selected group first makes the repository look for the group's name in a
// fresh list. A different id there becomes the selection and its week is fetched. Without one, the
// empty week is refused if a readable cached week of the same group has days, and stored
// otherwise.
TEST_F(ScheduleRepositoryTest, EmptyWeekOfTheSelectedGroupFollowsItsNewIdOrLeavesTheGoodWeek)
{
    const QString good = QString::fromUtf8(goodWeekOf100);
    // With no days at all this week is not worth protecting. The good week also has no lessons,
    // but it does have a day, and that is what makes it a guard.
    const QString daysWithoutLessons =
        QStringLiteral(R"({"group":{"id":100,"name":"ИВТ-21"},"schedule":{"days":[]},"cachedAt":5})");
    const QString weekOf300 = QStringLiteral(
        R"({"group":{"id":300,"name":"ПМИ-22"},"schedule":{"days":[{"dayOfWeek":"Вторник","lessons":[]}]},"cachedAt":5})");
    // The lesson object lacks its members, so the stored week cannot be read and does not stop an
    // empty week from replacing it.
    const QString unreadable = QStringLiteral(
        R"({"group":{"id":100,"name":"ИВТ-21"},"schedule":{"days":[{"dayOfWeek":"Среда","lessons":[{}]}]},"cachedAt":5})");
    const QString empty = QStringLiteral("ВЕЛТ вернул пустое расписание");
    // The trailing space is deliberate: names are compared exactly, so "ИВТ-21 " does not match
    // "ИВТ-21" in the list and the id stays 100.
    const Group spaced{.id = 100, .name = QStringLiteral("ИВТ-21 ")};
    const Group moved404{.id = 404, .name = QStringLiteral("ИВТ-21")};
    const Group moved555{.id = 555, .name = QStringLiteral("ИВТ-21")};
    // Take the first row: 100 is empty, the list gives ИВТ-21 the id 200, so 200 is selected,
    // fetched and cached, making 2 week requests. In the last row the new id 404 is selected too,
    // but its week fails with HTTP 404; the selection stays moved while the old week of 100
    // remains cached. A new selection therefore survives a failed second fetch.
    const QList<RecoveryRow> rows{
        {"new id in the fresh list", ivt100, R"(<li value="300">ПМИ-22</li><li value="200">ИВТ-21</li>)",
         good, std::nullopt, ivt200, ivt200, 2},
        {"new id with an empty week too: the old id's week is no guard", ivt100,
         R"(<li value="555">ИВТ-21</li>)", good, std::nullopt, moved555, moved555, 2},
        {"fresh list holds the same id", ivt100, R"(<li value="100">ИВТ-21</li>)", good, empty, std::nullopt,
         ivt100, 1},
        {"name not in the list", ivt100, R"(<li value="300">ПМИ-22</li>)", good, empty, std::nullopt, ivt100,
         1},
        {"list cannot be fetched", ivt100, nullptr, good, empty, std::nullopt, ivt100, 1},
        {"name differs in case", ivt100, R"(<li value="200">ивт-21</li>)", good, empty, std::nullopt, ivt100,
         1},
        {"name differs in surrounding spaces", spaced, R"(<li value="200">ИВТ-21</li>)", std::nullopt,
         std::nullopt, spaced, spaced, 1},
        {"cached week without days", ivt100, R"(<li value="300">ПМИ-22</li>)", daysWithoutLessons,
         std::nullopt, ivt100, ivt100, 1},
        {"cached week of another group", ivt100, R"(<li value="300">ПМИ-22</li>)", weekOf300, std::nullopt,
         ivt100, ivt100, 1},
        {"no cached week", ivt100, R"(<li value="300">ПМИ-22</li>)", std::nullopt, std::nullopt, ivt100,
         ivt100, 1},
        {"cached week unreadable", ivt100, R"(<li value="300">ПМИ-22</li>)", unreadable, std::nullopt, ivt100,
         ivt100, 1},
        {"new id whose week cannot be fetched", ivt100, R"(<li value="404">ИВТ-21</li>)", good,
         QStringLiteral("HTTP 404: Not Found"), std::nullopt, moved404, 2},
    };
    for (const RecoveryRow &row : rows) {
        SCOPED_TRACE(row.name);
        // A new store per row keeps one row's selection and cached week from deciding the next. It
        // is declared before the repository that uses it, so it also outlives it.
        StoreFixture rowStore;
        ScheduleRepository rowRepository(*velt, *rowStore.store, reserve.get(),
                                         Clock([this] { return now; }));
        // The site is shared by the rows: a leftover fault would change the next row's group list,
        // and leftover requests would inflate its week count.
        site().clearFaults();
        site().clearRequests();
        runTask(rowRepository.saveSelectedGroup(row.selected));
        if (row.cached)
            rowStore.put(ScheduleRepository::CACHED_SCHEDULE, *row.cached);
        // A null list is simulated with 404 and not 503, because on a 503 the backend steps in and
        // could supply a list after all.
        if (row.groupList)
            groupListAnswers(row.groupList);
        else
            site().setFault(demo::Fault{.prefix = groupsPage, .status = 404});

        try {
            const WeekSchedule week = runTask(rowRepository.refreshSchedule(100));
            EXPECT_FALSE(row.failure) << "answered " << week.days.size() << " days";
            // Of the ids these rows end up caching, only 200 has lessons on the demo site; 100 and
            // 555 yield an empty week, which is returned as a normal result when it is stored.
            EXPECT_EQ(week, row.cachedUnder == ivt200 ? weekOf200() : WeekSchedule{});
        } catch (const platform::Cancelled &) {
            // This handler has to stand before the one for std::exception, so that a cancellation
            // leaves the test and is not compared with a row's failure message.
            throw;
        } catch (const std::exception &error) {
            EXPECT_EQ(platform::messageOf(error), row.failure.value_or(QString()));
        }
        if (row.cachedUnder) {
            const std::optional<CachedSchedule> cached = runTask(rowRepository.getCachedSchedule());
            ASSERT_TRUE(cached);
            EXPECT_EQ(cached->group, *row.cachedUnder);
            EXPECT_EQ(cached->cachedAt, T);
        } else {
            // On failure the raw text is compared, not the parsed week, so even rewriting the same
            // week with a new time would be noticed.
            EXPECT_EQ(rowStore.text(ScheduleRepository::CACHED_SCHEDULE), row.cached);
        }
        // The predicate accepts anything, so first() yields the flow's current value without
        // waiting for a particular one.
        EXPECT_EQ(runTask(rowRepository.selectedGroupFlow().first([](const auto &) { return true; })),
                  row.selectedAfter);
        EXPECT_EQ(weekRequests().size(), row.weekFetches);
    }
}

// The list still gives the name the same id 100, so there is no other week to try, and the good
// cached week blocks the empty one. The caller gets EmptyScheduleException, which lets it tell
// this refusal from a failed request.
TEST_F(ScheduleRepositoryTest, EmptyAnswerOverAGoodCachedWeekFailsAndLeavesItByteIdentical)
{
    select(ivt100);
    store.putText(ScheduleRepository::CACHED_SCHEDULE, goodWeekOf100);
    groupListAnswers(R"(<li value="100">ИВТ-21</li>)");
    try {
        runTask(repository->refreshSchedule(100));
        ADD_FAILURE() << "an empty week replaced a good one";
    } catch (const EmptyScheduleException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("ВЕЛТ вернул пустое расписание"));
    }
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_SCHEDULE), QString::fromUtf8(goodWeekOf100));
    // Reads the value from a reopened store as well, so a write that reached only one of the two
    // views would show up.
    EXPECT_EQ(store.reopened().get(ScheduleRepository::CACHED_SCHEDULE), QString::fromUtf8(goodWeekOf100));
}

// Caching needs a group name, taken from the selection or the cached list. Group 555 is in
// neither, so its week is returned without a write. fetchSchedule writes nothing even for 200, the
// selected group.
TEST_F(ScheduleRepositoryTest, WeekOfAGroupNeitherSelectedNorListedIsOnlyReturned)
{
    select(ivt200);
    store.putText(ScheduleRepository::CACHED_SCHEDULE, goodWeekOf100);
    const platform::Preferences before = store.store->snapshot();
    EXPECT_EQ(runTask(repository->refreshSchedule(555)), WeekSchedule{});
    EXPECT_EQ(runTask(repository->fetchSchedule(100)), WeekSchedule{});
    EXPECT_EQ(runTask(repository->fetchSchedule(200)), weekOf200());
    EXPECT_EQ(store.store->snapshot(), before);
    // An empty week of a group that is not selected must not start the search for a new id, so the
    // group list is never requested here.
    EXPECT_EQ(requests(groupsPage), 0);
}

// Nothing is selected here, so the name can only come from the cached list. Id 300 appears twice
// in it, and the first entry's name is the one stored.
TEST_F(ScheduleRepositoryTest, WeekOfAListedGroupIsCachedUnderTheListedName)
{
    store.putText(ScheduleRepository::CACHED_GROUPS,
                  R"([{"id":300,"name":"ПМИ-22"},{"id":300,"name":"второй"}])");
    runTask(repository->refreshSchedule(300));
    EXPECT_EQ(runTask(repository->getCachedSchedule())->group,
              (Group{.id = 300, .name = QStringLiteral("ПМИ-22")}));
}

TEST_F(ScheduleRepositoryTest, FailedFetchOrCommitLeavesTheCachedWeek)
{
    select(ivt200);
    store.putText(ScheduleRepository::CACHED_SCHEDULE, goodWeekOf100);
    // A 404 is an answer from the site, not an outage, so the refresh throws although the backend
    // does have a week for group 200. Only the cached week's survival is left to check.
    site().setFault(demo::Fault{.prefix = weekPage, .status = 404});
    EXPECT_THROW(runTask(repository->refreshSchedule(200)), VeltApiException);
    site().clearFaults();

    // With the folder gone the store cannot commit. The fetches themselves still succeed, so the
    // exceptions below come from saving, and the values read afterwards must be those from before
    // the failed writes.
    store.removeFolder();
    EXPECT_THROW(runTask(repository->refreshSchedule(200)), platform::IllegalState);
    EXPECT_THROW(runTask(repository->saveSelectedGroup(ivt100)), platform::IllegalState);
    EXPECT_THROW(runTask(repository->refreshGroups()), platform::IllegalState);
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_SCHEDULE), QString::fromUtf8(goodWeekOf100));
    EXPECT_EQ(runTask(repository->selectedGroupFlow().first([](const auto &) { return true; })), ivt200);
    EXPECT_FALSE(store.store->snapshot().contains(ScheduleRepository::CACHED_GROUPS.name));
}

TEST_F(ScheduleRepositoryTest, CachedWeekReadsIgnoreUnknownMembersAndDropDamagedText)
{
    EXPECT_EQ(runTask(repository->getCachedSchedule()), std::nullopt);
    const char *const lesson =
        R"({"time":"08:30-10:00","subject":"Физика","type":"%1","frequency":"WEEKLY","room":"","teacher":"","extra":[1]})";
    // Filled in two steps: this arg() inserts the lesson, whose own %1 is not replaced in the same
    // call and stays open for the lesson type given below. The unknown member "extra" must not
    // prevent reading.
    const QString stored =
        QStringLiteral(
            R"({"group":{"id":1,"name":"x"},"schedule":{"days":[{"dayOfWeek":"Понедельник","lessons":[%1]}]},"cachedAt":2})")
            .arg(QString::fromUtf8(lesson));
    store.put(ScheduleRepository::CACHED_SCHEDULE, stored.arg(QStringLiteral("LECTURE")));
    const std::optional<CachedSchedule> read = runTask(repository->getCachedSchedule());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->schedule.days[0].lessons[0].subject, QStringLiteral("Физика"));
    EXPECT_EQ(read->cachedAt, 2);

    // Enum names are matched with case, so "lecture" makes the whole cached week unreadable, not
    // just that lesson. The read reports no week but leaves the stored text alone.
    store.put(ScheduleRepository::CACHED_SCHEDULE, stored.arg(QStringLiteral("lecture")));
    EXPECT_EQ(runTask(repository->getCachedSchedule()), std::nullopt);
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_SCHEDULE), stored.arg(QStringLiteral("lecture")));
}

// A cached list is used while its age is below 12 × 3600 × 1000 = 43200000 ms. An empty,
// unreadable or undated list is fetched again at once. An outdated list still serves as a fallback
// when the fetch fails.
TEST_F(ScheduleRepositoryTest, GroupListIsUsedForTwelveHoursUnlessItIsEmpty)
{
    struct Row {
        const char *name;
        const char *cached;
        std::optional<qint64> cachedAt;
        bool siteAnswers;
        QList<Group> expected;
        qsizetype requests;
    };
    const QList<Group> cachedList{Group{.id = 1, .name = QStringLiteral("Старая")}};
    const QList<Group> freshList{ivt200, Group{.id = 300, .name = QStringLiteral("ПМИ-22")}};
    // At an age of 43199999 ms the list is still used; at 43200000 it is fetched again. A time one
    // hour ahead gives an age of -3600000, which is below the limit, so it counts as fresh. The
    // three-day-old list costs one failed request and is then returned anyway.
    const QList<Row> rows{
        {"one millisecond younger than the limit", R"([{"id":1,"name":"Старая"}])", T - 43199999, true,
         cachedList, 0},
        {"exactly at the limit", R"([{"id":1,"name":"Старая"}])", T - 43200000, true, freshList, 1},
        {"no time stored", R"([{"id":1,"name":"Старая"}])", std::nullopt, true, freshList, 1},
        {"time ahead of the clock", R"([{"id":1,"name":"Старая"}])", T + 3600000, true, cachedList, 0},
        {"empty list while fresh", "[]", T - 1, true, freshList, 1},
        {"three days old, site failing", R"([{"id":1,"name":"Старая"}])", T - 3 * 86400000LL, false,
         cachedList, 1},
        {"unreadable list, site answering", R"([{"id":"1"}])", T - 1, true, freshList, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture fresh;
        // There is no backend here, so a 503 from the site really ends in a failed fetch and the
        // old list is the only thing left to return.
        ScheduleRepository groups(*velt, *fresh.store, nullptr, Clock::fixed(T));
        fresh.putText(ScheduleRepository::CACHED_GROUPS, row.cached);
        if (row.cachedAt)
            fresh.put(ScheduleRepository::CACHED_GROUPS_AT, *row.cachedAt);
        site().clearRequests();
        site().clearFaults();
        if (!row.siteAnswers)
            site().setFault(demo::Fault{.prefix = groupsPage, .status = 503});

        EXPECT_EQ(runTask(groups.getGroups()), row.expected);
        EXPECT_EQ(requests(groupsPage), row.requests);
        // The stored time moves to T only after a successful fetch, so the row with the failing
        // site is left out of this check.
        if (row.requests > 0 && row.siteAnswers) {
            EXPECT_EQ(fresh.get(ScheduleRepository::CACHED_GROUPS_AT), T);
        }
    }
}

TEST_F(ScheduleRepositoryTest, GroupListFailureReachesTheCallerWithoutAUsableCache)
{
    ScheduleRepository groups(*velt, *store.store, nullptr, Clock::fixed(T));
    site().setFault(demo::Fault{.prefix = groupsPage, .status = 503});
    EXPECT_THROW(runTask(groups.getGroups()), VeltNetworkException);
    // An empty stored list does not count as a fallback, so the failure is thrown just as it is
    // with nothing stored.
    store.putText(ScheduleRepository::CACHED_GROUPS, "[]");
    EXPECT_THROW(runTask(groups.getGroups()), VeltNetworkException);

    // A page without groups is a successful answer: refreshGroups stores the empty list with its
    // time. It does not stick, because getGroups does not accept an empty list however recent it
    // is.
    groupListAnswers("<p>нет групп</p>");
    EXPECT_EQ(runTask(groups.refreshGroups()), QList<Group>{});
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_GROUPS), QStringLiteral("[]"));
    EXPECT_EQ(store.get(ScheduleRepository::CACHED_GROUPS_AT), T);
}

TEST_F(ScheduleRepositoryTest, ParityCalendarAndExamsAreCachedAsFetched)
{
    EXPECT_EQ(runTask(repository->getCachedWeekType()), WeekType::UNKNOWN);
    EXPECT_EQ(runTask(repository->refreshWeekType()), WeekType::NUMERATOR);
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_WEEK_TYPE), QStringLiteral("NUMERATOR"));
    site().setFault(demo::Fault{.prefix = QStringLiteral("/tplan/calendar.php"),
                                .body = QByteArray(R"({"aaData":["?"]})")});
    // An unreadable parity answer replaces the stored NUMERATOR with UNKNOWN. The week calendar
    // further down behaves differently: an empty result is returned but the stored entries are
    // kept.
    EXPECT_EQ(runTask(repository->refreshWeekType()), WeekType::UNKNOWN);
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_WEEK_TYPE), QStringLiteral("UNKNOWN"));
    // Stored parity names are matched with case too; a text that does not match reads as UNKNOWN
    // and raises no error.
    store.putText(ScheduleRepository::CACHED_WEEK_TYPE, "numerator");
    EXPECT_EQ(runTask(repository->getCachedWeekType()), WeekType::UNKNOWN);

    const QList<WeekCalendarEntry> entries{
        WeekCalendarEntry{
            .startDay = 1, .startMonth = 9, .endDay = 7, .endMonth = 9, .type = WeekType::NUMERATOR},
        WeekCalendarEntry{
            .startDay = 8, .startMonth = 9, .endDay = 14, .endMonth = 9, .type = WeekType::DENOMINATOR}};
    EXPECT_EQ(runTask(repository->getCachedWeekCalendar()), std::nullopt);
    EXPECT_EQ(runTask(repository->refreshWeekCalendar()), entries);
    site().setFault(demo::Fault{.prefix = QStringLiteral("/tplan/tasks/print_calendar.php"),
                                .body = QByteArray("<p></p>")});
    EXPECT_EQ(runTask(repository->refreshWeekCalendar()), QList<WeekCalendarEntry>{});
    EXPECT_EQ(runTask(repository->getCachedWeekCalendar()), entries);

    FlowRecorder<std::optional<CachedExamSchedule>> exams(repository->cachedExamScheduleFlow());
    EXPECT_EQ(exams.last(), std::nullopt);
    EXPECT_EQ(runTask(repository->refreshExamSchedule(5)), ExamScheduleState(ExamScheduleState::NoData{}));
    // The exact text matters, since the type name and member order are what is already kept in
    // stores. NoData is cached like any other state, together with the group it was asked for.
    EXPECT_EQ(
        store.text(ScheduleRepository::CACHED_EXAMS),
        QStringLiteral(
            R"({"groupId":5,"state":{"type":"su.korvel.vintari.data.model.ExamScheduleState.NoData"},"cachedAt":)") +
            QString::number(T) + QLatin1Char('}'));
    exams.waitFor(2);
    const ExamScheduleState ready = runTask(repository->refreshExamSchedule(7));
    ASSERT_TRUE(std::holds_alternative<ExamScheduleState::Ready>(ready));
    EXPECT_EQ(runTask(repository->getCachedExamSchedule())->groupId, 7);
    exams.waitFor(3);
    EXPECT_EQ(exams.last()->state, ready);
    // This flow does not filter repeats: a change of an unrelated key emits the same exam record
    // again, so a fourth value equal to the third arrives. The selection flows do drop such
    // repeats.
    store.putText(keys::themeMode, "LIGHT");
    exams.waitFor(4);
    EXPECT_EQ(exams.values[3], exams.values[2]);
}

TEST_F(ScheduleRepositoryTest, EverySiteFetchFallsBackToTheBackendWhenTheSiteIsDown)
{
    // The prefix covers all the site's pages but not the backend's /api paths, so 503 triggers the
    // fallback. The backend's data differs from the site's, for instance 3 groups against 2, which
    // shows where a result came from.
    site().setFault(demo::Fault{.prefix = QStringLiteral("/tplan"), .status = 503});
    select(ivt200);
    EXPECT_EQ(runTask(repository->refreshGroups()).size(), 3);
    EXPECT_EQ(runTask(repository->refreshSchedule(200)).days[0].lessons[0].subject, QStringLiteral("Резерв"));
    EXPECT_EQ(runTask(repository->refreshWeekType()), WeekType::DENOMINATOR);
    EXPECT_EQ(runTask(repository->refreshWeekCalendar())[0].type, WeekType::DENOMINATOR);
    EXPECT_TRUE(
        std::holds_alternative<ExamScheduleState::NotYet>(runTask(repository->refreshExamSchedule(7))));
    EXPECT_EQ(runTask(repository->getCachedSchedule())->schedule.days[0].dayOfWeek, QStringLiteral("Среда"));
    EXPECT_EQ(site().requests(QStringLiteral("GET"), QStringLiteral("/api/groups/200/schedule")).size(), 1);

    // Without a backend the same outage reaches the caller, and the parity cached earlier from the
    // backend stays as it was.
    ScheduleRepository siteOnly(*velt, *store.store, nullptr, Clock::fixed(T));
    EXPECT_THROW(runTask(siteOnly.refreshWeekType()), VeltNetworkException);
    EXPECT_EQ(store.text(ScheduleRepository::CACHED_WEEK_TYPE), QStringLiteral("DENOMINATOR"));
}

// Saving a subject writes the new key and, for a full-time group, also a copy of its id and name
// under the older keys. The extramural marker is removed with it: if the new key became
// unreadable, reading would fall back to the older keys, where the marker would win over the group
// copy.
TEST_F(ScheduleRepositoryTest, SavingTheSubjectKeepsTheGroupCopyAndDropsTheLegacyMarker)
{
    store.putText(ScheduleRepository::EDUCATION_FORM, "extramural");
    store.putText(ScheduleRepository::ZAOCH_GROUP, "З-ИВТ");
    FlowRecorder<std::optional<ScheduleSubject>> subjects(repository->selectedSubjectFlow());
    FlowRecorder<std::optional<Group>> groups(repository->selectedGroupFlow());
    EXPECT_EQ(subjects.last(),
              ScheduleSubject(ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("З-ИВТ")}));

    const Group group42{.id = 42, .name = QStringLiteral("ИВТ-21")};
    select(group42);
    EXPECT_EQ(
        store.text(ScheduleRepository::SELECTED_SUBJECT),
        QStringLiteral(
            R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.FullTimeGroup","id":42,"name":"ИВТ-21"})"));
    EXPECT_EQ(store.get(ScheduleRepository::SELECTED_GROUP_ID), 42);
    EXPECT_EQ(store.text(ScheduleRepository::SELECTED_GROUP_NAME), QStringLiteral("ИВТ-21"));
    EXPECT_FALSE(store.store->snapshot().contains(ScheduleRepository::EDUCATION_FORM.name));
    EXPECT_EQ(store.text(ScheduleRepository::ZAOCH_GROUP), QStringLiteral("З-ИВТ"));
    groups.waitFor(2);

    // Neither the same group again nor a change of another key is a new value.
    select(group42);
    store.putText(keys::themeMode, "LIGHT");
    const ScheduleSubject teacher = ScheduleSubject::Teacher{.displayName = QStringLiteral("Иванов И.И.")};
    // A teacher has no full-time group, so the id and name copies are removed and the group flow
    // moves to no value.
    runTask(repository->saveSelectedSubject(teacher));
    subjects.waitFor(3);
    groups.waitFor(3);
    EXPECT_EQ(
        store.text(ScheduleRepository::SELECTED_SUBJECT),
        QStringLiteral(
            R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Teacher","displayName":"Иванов И.И."})"));
    EXPECT_FALSE(store.store->snapshot().contains(ScheduleRepository::SELECTED_GROUP_ID.name));
    EXPECT_FALSE(store.store->snapshot().contains(ScheduleRepository::SELECTED_GROUP_NAME.name));

    // Another teacher changes the subject but not the group view.
    const ScheduleSubject other =
        ScheduleSubject::Teacher{.displayName = QStringLiteral("Петров П.П."), .fullTimeId = 7};
    runTask(repository->saveSelectedSubject(other));
    subjects.waitFor(4);
    const ScheduleSubject extramural = ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("З-ПМИ")};
    runTask(repository->saveSelectedSubject(extramural));
    subjects.waitFor(5);
    // Five subjects come from six saves and one unrelated write, because repeats are filtered out.
    // The groups list has three entries: switching between teachers or to an extramural group
    // leaves the group view empty, which is no new value.
    EXPECT_EQ(subjects.values, (QList<std::optional<ScheduleSubject>>{
                                   ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("З-ИВТ")},
                                   ScheduleSubject::FullTimeGroup{.id = 42, .name = QStringLiteral("ИВТ-21")},
                                   teacher, other, extramural}));
    EXPECT_EQ(groups.values, (QList<std::optional<Group>>{std::nullopt, group42, std::nullopt}));
    EXPECT_EQ(store.text(ScheduleRepository::ZAOCH_GROUP), QStringLiteral("З-ИВТ"));
}

// The new key is used if it can be read. Otherwise the extramural marker counts, but only in its
// exact spelling and with a group name beside it, and after that the id and name of a group, which
// must both be present.
TEST_F(ScheduleRepositoryTest, SubjectSavedByEarlierVersionsIsReadFromTheLegacyKeys)
{
    struct Row {
        const char *name;
        // Fills the row's empty store with the keys under test before the reader is created.
        std::function<void(StoreFixture &)> put;
        std::optional<ScheduleSubject> expected;
    };
    const auto groupKeys = [](StoreFixture &s) {
        s.put(ScheduleRepository::SELECTED_GROUP_ID, 42);
        s.putText(ScheduleRepository::SELECTED_GROUP_NAME, "ИВТ-21");
    };
    const ScheduleSubject fullTime =
        ScheduleSubject::FullTimeGroup{.id = 42, .name = QStringLiteral("ИВТ-21")};
    const ScheduleSubject extramural = ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("З-ИВТ")};
    const QList<Row> rows{
        {"group keys", groupKeys, fullTime},
        {"group id alone", [](StoreFixture &s) { s.put(ScheduleRepository::SELECTED_GROUP_ID, 42); },
         std::nullopt},
        {"extramural marker",
         [&](StoreFixture &s) {
             groupKeys(s);
             s.putText(ScheduleRepository::EDUCATION_FORM, "extramural");
             s.putText(ScheduleRepository::ZAOCH_GROUP, "З-ИВТ");
         },
         extramural},
        {"marker in another case",
         [&](StoreFixture &s) {
             groupKeys(s);
             s.putText(ScheduleRepository::EDUCATION_FORM, "Extramural");
             s.putText(ScheduleRepository::ZAOCH_GROUP, "З-ИВТ");
         },
         fullTime},
        {"marker without a group name",
         [&](StoreFixture &s) {
             groupKeys(s);
             s.putText(ScheduleRepository::EDUCATION_FORM, "extramural");
         },
         fullTime},
        {"damaged subject falls back to the legacy keys",
         [&](StoreFixture &s) {
             groupKeys(s);
             s.putText(ScheduleRepository::SELECTED_SUBJECT,
                       R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Room","name":"A"})");
         },
         fullTime},
        {"unknown type and no legacy keys",
         [](StoreFixture &s) {
             s.putText(ScheduleRepository::SELECTED_SUBJECT,
                       R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Room","name":"A"})");
         },
         std::nullopt},
        {"subject wins over the legacy keys",
         [&](StoreFixture &s) {
             groupKeys(s);
             s.putText(
                 ScheduleRepository::SELECTED_SUBJECT,
                 R"({"displayName":"Д","type":"su.korvel.vintari.data.model.ScheduleSubject.Teacher"})");
         },
         ScheduleSubject(ScheduleSubject::Teacher{.displayName = QStringLiteral("Д")})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture legacy;
        row.put(legacy);
        const platform::Preferences before = legacy.store->snapshot();
        ScheduleRepository reader(*velt, *legacy.store, nullptr);
        EXPECT_EQ(runTask(reader.selectedSubjectFlow().first([](const auto &) { return true; })),
                  row.expected);
        // Reading must not convert old keys into the new one or clean up damaged text: the store
        // has to be identical before and after.
        EXPECT_EQ(legacy.store->snapshot(), before);
    }
}

// Two threads edit different keys of one store at the same time. If an edit wrote back a stale
// copy of the whole store, the other side's value could be lost, so the last group id 20 and the
// list of 2 groups must both be present at the end.
TEST_F(ScheduleRepositoryTest, EditsRacingFromMainThreadAndPoolAllTakeEffect)
{
    platform::Scope pool(platform::backgroundExecutor());
    const platform::Job job = pool.launch([this]() -> platform::Task<void> {
        for (int i = 1; i <= 20; ++i) {
            const Group group{.id = i, .name = QStringLiteral("pool")};
            co_await repository->saveSelectedGroup(group);
        }
    });
    for (int i = 0; i < 20; ++i)
        runTask(repository->refreshGroups());
    // Joining first makes sure all twenty saves are finished; reading earlier could find a smaller
    // id.
    runTask(job.join());
    const platform::Preferences stored = store.reopened();
    EXPECT_EQ(stored.get(ScheduleRepository::SELECTED_GROUP_ID), 20);
    EXPECT_EQ(readStoredJson<QList<Group>>(stored, ScheduleRepository::CACHED_GROUPS)->size(), 2);
}

TEST_F(ScheduleRepositoryTest, EveryOperationWorksFromThePool)
{
    // The repository is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would stay in the lambda object.
    runTask([](ScheduleRepository &r) -> platform::Task<void> {
        co_await platform::onBackground();
        // Confirms that the switch to the pool took place; on the main thread the calls below
        // would prove nothing about pool use.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        co_await r.saveSelectedGroup(ivt200);
        const ScheduleSubject subject =
            ScheduleSubject::FullTimeGroup{.id = 200, .name = QStringLiteral("ИВТ-21")};
        co_await r.saveSelectedSubject(subject);
        EXPECT_EQ((co_await r.refreshSchedule(200)).days.size(), 1);
        EXPECT_EQ((co_await r.fetchSchedule(300)).days.size(), 1);
        EXPECT_EQ((co_await r.getCachedSchedule())->group, ivt200);
        EXPECT_EQ((co_await r.refreshGroups()).size(), 2);
        EXPECT_EQ((co_await r.getCachedGroups())->size(), 2);
        EXPECT_EQ((co_await r.getGroups()).size(), 2);
        EXPECT_EQ(co_await r.refreshWeekType(), WeekType::NUMERATOR);
        EXPECT_EQ(co_await r.getCachedWeekType(), WeekType::NUMERATOR);
        EXPECT_EQ((co_await r.refreshWeekCalendar()).size(), 2);
        EXPECT_EQ((co_await r.getCachedWeekCalendar())->size(), 2);
        co_await r.refreshExamSchedule(5);
        EXPECT_EQ((co_await r.getCachedExamSchedule())->groupId, 5);
        const auto any = [](const auto &) { return true; };
        EXPECT_EQ((co_await r.cachedExamScheduleFlow().first(any))->groupId, 5);
        EXPECT_EQ(co_await r.selectedSubjectFlow().first(any), std::optional<ScheduleSubject>(subject));
        EXPECT_EQ(co_await r.selectedGroupFlow().first(any), std::optional<Group>(ivt200));
    }(*repository));
}

} // namespace
