/*
 * Covers the search for a group's calendar and the repository that loads, stores, refreshes and
 * clears one. findGroupCalendar runs first against canned sources that note each load, so the
 * order of attempts can be compared. The repository tests then run against the demo site, which
 * serves both the site's pages and the backend's /api/ routes under one base URL; faults set by
 * path prefix take down either side. One hand-moved clock feeds the repository and the backup
 * client, so stored times are exact.
 */
#include "data/repository/CalendarRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::FlowRecorder;
using test::runTask;

const QString calendarPage = u"/tplan/tasks/tableFiller.php"_s;
const QString selectorsPage = u"/tplan/tasks/task2_uchplan.php"_s;

// In order: level 2, year 27, form 1, specialty 52, course 2.
const CalendarSelection economics2{2, 27, 1, 52, 2};

// Options of a level as the site offers them, with the specialty codes of "бЭК" and "бИВТ".
CalendarSelectors offered(QList<qint32> yearIds, QList<StudyForm> forms, QList<qint32> courses)
{
    CalendarSelectors selectors;
    for (const qint32 id : yearIds)
        selectors.years.append(
            AcademicYearOption{id, QString::number(2000 + id) + u"/"_s + QString::number(2001 + id)});
    selectors.forms = std::move(forms);
    // Two specialties share the code бЭК, so a group such as 2бЭК1 has both 52 and 53 to try in
    // each year, while 45 must not be loaded for it.
    selectors.specialties = {{45, u"09.03.01 - бИВТ - Информатика"_s},
                             {52, u"38.03.01 - бЭК - Экономика"_s},
                             {53, u"38.03.02 - бЭК - Экономика предприятия"_s}};
    selectors.courses = std::move(courses);
    return selectors;
}

// Runs the search with canned options; the load answers a calendar only for `found`. Each load tried
// is noted as "year/specialty/form/course".
struct Search {
    QString groupName;
    CalendarSelectors selectors;
    // The one selection that load answers with a calendar; when empty, each load comes back with
    // none and the search runs to its end.
    std::optional<CalendarSelection> found;

    // Neither this count nor loads is reset by run(), so a Search serves a single run.
    int selectorRequests = 0;
    QStringList loads;

    std::optional<CalendarSelection> run()
    {
        // A coroutine lambda reaches its captures through the lambda object, not its own frame, so
        // both sources are named locals that outlive the search run below.
        const CalendarSelectorsSource answerSelectors =
            [this](qint32 levelId) -> platform::Task<CalendarSelectors> {
            ++selectorRequests;
            // The codes used with this struct start with б, which decodes to the bachelor level,
            // asked for as id 2.
            EXPECT_EQ(levelId, 2);
            co_return selectors;
        };
        const CalendarSource load =
            [this](CalendarSelection s) -> platform::Task<std::optional<AcademicCalendar>> {
            // Noted before the answer is chosen, so loads that find nothing are listed too.
            loads.append(u"%1/%2/%3/%4"_s.arg(s.yearId).arg(s.specialtyId).arg(s.formId).arg(s.courseNo));
            if (found && s == *found)
                co_return AcademicCalendar{};
            co_return std::nullopt;
        };
        return runTask(findGroupCalendar(groupName, answerSelectors, load));
    }
};

TEST(FindGroupCalendarTest, TriesTheFirstTwoYearsWithEveryMatchingSpecialtyForTheGroupsFormAndCourse)
{
    struct Case {
        const char *what;
        QString groupName;
        CalendarSelectors selectors;
        std::optional<CalendarSelection> found;
        QStringList loads;
    };
    const QList<StudyForm> both{StudyForm::DAY, StudyForm::EVENING};
    // For 2бЭК1 with years 27, 26 and 25 the order is 27/52, 27/53, 26/52, 26/53: both specialties
    // of a year come before the next year, and 25 is not reached. A hit ends the search, so the
    // evening row stops at 27/52 although 53 matches too. A missing form or course falls back to
    // the first one offered, but an empty list leaves nothing to load.
    const Case cases[] = {
        {"found for the second year and the second specialty",
         u"2бЭК1"_s,
         offered({27, 26, 25}, both, {1, 2, 3}),
         CalendarSelection{2, 26, 1, 53, 2},
         {u"27/52/1/2"_s, u"27/53/1/2"_s, u"26/52/1/2"_s, u"26/53/1/2"_s}},
        {"never a third year",
         u"2бЭК1"_s,
         offered({27, 26, 25}, both, {1, 2, 3}),
         std::nullopt,
         {u"27/52/1/2"_s, u"27/53/1/2"_s, u"26/52/1/2"_s, u"26/53/1/2"_s}},
        {"a single year is tried alone",
         u"2бЭК1"_s,
         offered({27}, both, {1, 2, 3}),
         std::nullopt,
         {u"27/52/1/2"_s, u"27/53/1/2"_s}},
        {"the evening form",
         u"3ВбЭК1"_s,
         offered({27}, both, {3}),
         CalendarSelection{2, 27, 2, 52, 3},
         {u"27/52/2/3"_s}},
        {"a form not offered gives the first one offered",
         u"3ВбЭК1"_s,
         offered({27}, {StudyForm::DAY}, {3}),
         CalendarSelection{2, 27, 1, 52, 3},
         {u"27/52/1/3"_s}},
        {"a course not offered gives the first one offered",
         u"2бЭК1"_s,
         offered({27}, both, {3, 4}),
         CalendarSelection{2, 27, 1, 52, 3},
         {u"27/52/1/3"_s}},
        {"no courses", u"2бЭК1"_s, offered({27}, both, {}), std::nullopt, {}},
        {"no forms", u"2бЭК1"_s, offered({27}, {}, {2}), std::nullopt, {}},
        {"no years", u"2бЭК1"_s, offered({}, both, {2}), std::nullopt, {}},
        {"no specialty with the group's code", u"2бЮР1"_s, offered({27}, both, {2}), std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Search search{c.groupName, c.selectors, c.found};
        EXPECT_EQ(search.run(), c.found);
        EXPECT_EQ(search.loads, c.loads);
        // The options are asked for once per search, even when one of their lists is empty and no
        // load can follow.
        EXPECT_EQ(search.selectorRequests, 1);
    }
}

TEST(FindGroupCalendarTest, ANameThatDoesNotDecodeAsksForNothingAndAFailedOptionsRequestEndsTheSearch)
{
    // The name has no leading course number, so it fails to decode before a level is known to ask
    // options for.
    Search undecodable{u"Информатика"_s, offered({27}, {StudyForm::DAY}, {2}), std::nullopt};
    EXPECT_EQ(undecodable.run(), std::nullopt);
    EXPECT_EQ(undecodable.selectorRequests, 0);

    const CalendarSelectorsSource failing = [](qint32) -> platform::Task<CalendarSelectors> {
        throw platform::TransportFailure("connection refused");
        // Not reached, but a co_return is what makes this lambda a coroutine. Without one it would
        // be a plain function that throws at the call instead of through the task.
        co_return CalendarSelectors{};
    };
    const CalendarSource load = [](CalendarSelection) -> platform::Task<std::optional<AcademicCalendar>> {
        ADD_FAILURE() << "nothing is loaded without options";
        co_return std::nullopt;
    };
    EXPECT_THROW(runTask(findGroupCalendar(u"2бЭК1"_s, failing, load)), platform::TransportFailure);
}

class CalendarRepositoryTest : public test::DemoSiteFixture {
protected:
    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        velt = std::make_unique<VeltApi>(http, baseUrl());
        // The clock captures this and reads now at each call, so a test moves time for the backup
        // client and the repository alike by changing that one member.
        reserve = std::make_unique<ReserveApi>(http, baseUrl(), Clock([this] { return now; }));
        calendars = std::make_unique<CalendarRepository>(*velt, *store.store, reserve.get(),
                                                         Clock([this] { return now; }));
    }

    // Reads the store itself rather than asking the repository, so the tests see what was really
    // written.
    [[nodiscard]] std::optional<CachedCalendar> stored() const
    {
        return readStoredJson<CachedCalendar>(store.store->snapshot(), CalendarRepository::CACHED_CALENDAR);
    }

    [[nodiscard]] QList<demo::RecordedRequest> calendarRequests() const
    {
        // site() is not callable on a const object. The cast is valid because the fixture object
        // itself is not const.
        return const_cast<CalendarRepositoryTest *>(this)->site().requests(u"POST"_s, calendarPage);
    }

    qint64 now = 1'796'000'000'000;
    test::StoreFixture store;
    platform::HttpClient http;
    std::unique_ptr<VeltApi> velt;
    std::unique_ptr<ReserveApi> reserve;
    // Declared last and so destroyed first, before the clients, store and clock value that it was
    // built with.
    std::unique_ptr<CalendarRepository> calendars;
};

TEST_F(CalendarRepositoryTest, AFoundCalendarIsStoredWithItsSelectionAndTimeAndShownByTheStream)
{
    // Started before the load so that the empty state is recorded first; the stored calendar is
    // then the second value, which waitFor(2) waits for.
    FlowRecorder<std::optional<CachedCalendar>> recorder(calendars->cachedCalendarFlow());
    const std::optional<AcademicCalendar> calendar = runTask(calendars->loadCalendar(economics2));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->meta.course, 2);
    const CachedCalendar expected{economics2, *calendar, now};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(store.reopened().get(CalendarRepository::CACHED_CALENDAR),
              store.text(CalendarRepository::CACHED_CALENDAR));
    recorder.waitFor(2);
    EXPECT_EQ(recorder.values, (QList<std::optional<CachedCalendar>>{std::nullopt, expected}));
}

TEST_F(CalendarRepositoryTest, NoCalendarFoundOrAFailedLoadLeavesTheStoredOneInPlace)
{
    ASSERT_TRUE(runTask(calendars->loadCalendar(economics2)));
    const std::optional<CachedCalendar> before = stored();
    // Moves the clock so that a rewrite of the stored entry, even with the same calendar, would
    // show as a different cachedAt in the last comparison.
    now += 60'000;
    // The site says "информация не найдена" for the first year of this programme.
    EXPECT_EQ(runTask(calendars->loadCalendar(CalendarSelection{8, 27, 1, 84, 1})), std::nullopt);
    // The site knows no such combination at all: a refusal, which the backup does not answer.
    EXPECT_THROW(runTask(calendars->loadCalendar(CalendarSelection{2, 25, 1, 52, 2})), VeltApiException);
    EXPECT_EQ(stored(), before);
}

TEST_F(CalendarRepositoryTest, RefreshingLoadsTheStoredSelectionAgainAndAsksNothingWithoutOne)
{
    EXPECT_EQ(runTask(calendars->refreshCachedCalendar()), std::nullopt);
    // This text is valid JSON but lacks most of the selection and the calendar, so it must count
    // as nothing stored. The request check below covers both this refresh and the one on the empty
    // store.
    store.putText(CalendarRepository::CACHED_CALENDAR, R"({"selection":{"levelId":2},"cachedAt":1})");
    EXPECT_EQ(FlowRecorder(calendars->cachedCalendarFlow()).last(), std::nullopt);
    EXPECT_EQ(runTask(calendars->refreshCachedCalendar()), std::nullopt);
    EXPECT_TRUE(site().requests().isEmpty());

    ASSERT_TRUE(runTask(calendars->loadCalendar(economics2)));
    // Drops the first load's request so that the single one counted below is the refresh's own.
    site().clearRequests();
    now += 3'600'000;
    EXPECT_TRUE(runTask(calendars->refreshCachedCalendar()));
    EXPECT_EQ(stored()->cachedAt, now);
    const QList<demo::RecordedRequest> sent = calendarRequests();
    ASSERT_EQ(sent.size(), 1);
    for (const char *field : {"tp_year=27", "fo_id=1", "spec_id=52", "crs_no=2", "kvl_id=2"})
        EXPECT_TRUE(sent[0].body.contains(field)) << field;
}

TEST_F(CalendarRepositoryTest, ClearingRemovesTheStoredCalendarAndTheStreamShowsNone)
{
    ASSERT_TRUE(runTask(calendars->loadCalendar(economics2)));
    // Started after the load, so its first value is the stored calendar and its second is the
    // empty one left by the clear.
    FlowRecorder<std::optional<CachedCalendar>> recorder(calendars->cachedCalendarFlow());
    ASSERT_TRUE(recorder.last());
    runTask(calendars->clearCache());
    recorder.waitFor(2);
    EXPECT_EQ(recorder.last(), std::nullopt);
    EXPECT_FALSE(store.reopened().contains(CalendarRepository::CACHED_CALENDAR.name));
}

TEST_F(CalendarRepositoryTest, LevelsAndOptionsComeFromTheSiteOrWhenItIsDownFromTheBackend)
{
    const QList<EducationLevel> levels = runTask(calendars->getEducationLevels());
    const CalendarSelectors options = runTask(calendars->getSelectors(2));
    EXPECT_EQ(levels.size(), 4);
    EXPECT_EQ(options.years.size(), 3);
    EXPECT_TRUE(site().requests(u"GET"_s, u"/api/calendar/levels"_s).isEmpty());

    // The prefix covers the site's pages but not /api/, so the backend keeps answering from the
    // same server.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    EXPECT_EQ(runTask(calendars->getEducationLevels()), levels);
    EXPECT_EQ(runTask(calendars->getSelectors(2)), options);
    EXPECT_EQ(site().requests(u"GET"_s, u"/api/calendar/levels"_s).size(), 1);
    // Reading levels and options must not touch the stored calendar.
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(CalendarRepositoryTest, WithoutABackupClientTheSitesFailureReachesTheCallerAndNothingIsStored)
{
    // The null backup client leaves the repository nothing to fall back on, so the site's failure
    // must come out unchanged and no /api/ path may be asked.
    CalendarRepository siteOnly(*velt, *store.store, nullptr, Clock([this] { return now; }));
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    EXPECT_THROW(runTask(siteOnly.getSelectors(2)), VeltNetworkException);
    EXPECT_THROW(runTask(siteOnly.loadCalendar(economics2)), VeltNetworkException);
    EXPECT_EQ(stored(), std::nullopt);
    for (const demo::RecordedRequest &request : site().requests())
        EXPECT_FALSE(request.path.startsWith(u"/api/"_s)) << request.path.toStdString();
}

TEST_F(CalendarRepositoryTest, TheAutomaticSetUpStoresTheCalendarThatItsSearchFinds)
{
    struct Case {
        QString groupName;
        std::optional<CalendarSelection> stored;
        // Counts posts to the site's calendar page; loads answered by the backend do not show
        // here.
        qsizetype siteLoads;
    };
    // For 1мСТ1 the site is asked for year 27, then for 26, hence 2. For 5сТД1 the failed first
    // load moves the second year to the backend, so the site sees 1 post although two years were
    // tried.
    const Case cases[] = {
        {u"2бЭК1"_s, CalendarSelection{2, 27, 1, 52, 2}, 1},
        {u"2ВбЭК1"_s, CalendarSelection{2, 27, 2, 52, 2}, 1},
        // The first year's page says there is no calendar.
        {u"1мСТ1"_s, CalendarSelection{8, 26, 1, 84, 1}, 2},
        // The first year's load fails with the site and the backend down; the backend has the second.
        {u"5сТД1"_s, CalendarSelection{5, 26, 1, 70, 5}, 1},
        {u"1мЮР1"_s, std::nullopt, 0},
        {u"Информатика"_s, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groupName.toStdString());
        now += 600'000; // past the backup-first window of the row before
        // Without this a row that finds nothing would still see the calendar stored by the row
        // before.
        runTask(calendars->clearCache());
        site().clearRequests();
        EXPECT_EQ(runTask(calendars->tryAutoSetup(c.groupName)), c.stored.has_value());
        EXPECT_EQ(stored() ? std::optional(stored()->selection) : std::nullopt, c.stored);
        EXPECT_EQ(calendarRequests().size(), c.siteLoads);
    }
    // Requests are cleared at the start of each row, so this speaks for the last one: a name that
    // does not decode sends nothing at all. That row has to stay last.
    EXPECT_TRUE(site().requests().isEmpty());
}

TEST_F(CalendarRepositoryTest, AFailedOptionsRequestEndsTheAutomaticSetUpWithItsFailure)
{
    // Both sources of the options are down, so the backup cannot hide the failure. Unlike a failed
    // load, which the search passes over, this one ends the set-up.
    site().setFault({.prefix = selectorsPage, .status = 503});
    site().setFault({.prefix = u"/api/calendar/selectors"_s, .status = 503});
    EXPECT_THROW(runTask(calendars->tryAutoSetup(u"2бЭК1"_s)), VeltNetworkException);
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_TRUE(calendarRequests().isEmpty());
}

} // namespace
} // namespace vintari
