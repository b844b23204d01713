/*
 * Checks what the schedule state holder shows at start-up and after a refresh, depending on what
 * the store holds and which sources answer. Each test first seeds the store and the site's faults,
 * then starts the holder and waits for it to be ready or for the widget refresh count to rise, and
 * only then compares its values with the store and the recorded requests. The store, the site with
 * its faults and the widget count outlive a holder, so tests that start several reset the holder
 * in between and seed again what the next one must find.
 */
#include "ScheduleViewModelFixture.h"

using namespace vintari;
using namespace vintari::test;

namespace {

// A fault on this prefix covers every page of the timetable site and leaves the backend's paths
// under /api/ answering.
const QString sitePages = QStringLiteral("/tplan/");

// Day comes before month and there is no year: range(12, 10, 18, 10, type) runs from 12 to 18
// October and so covers the fixed clock's 14 October.
WeekCalendarEntry range(qint32 startDay, qint32 startMonth, qint32 endDay, qint32 endMonth, WeekType type)
{
    return WeekCalendarEntry{startDay, startMonth, endDay, endMonth, type};
}

// The order of precedence is a calendar range covering today, then a readable stored parity, then
// the numerator fallback. With no subject followed, all of it comes from the store.
TEST_F(ScheduleViewModelTest, WithoutSubjectTheStoredParityIsCorrectedByTheCalendarOrTheFallbackWithoutRequests)
{
    // Where two sources compete, the rows make them disagree, so the expected value names the
    // winner. In the UNKNOWN row the range says denominator but lies in September, and the
    // numerator expected shows that it was not used.
    const struct {
        const char *name;
        const char *cachedType; // null: nothing stored
        QList<WeekCalendarEntry> calendar;
        WeekType expected;
    } rows[] = {
        {"nothing stored: the fallback", nullptr, {}, WeekType::NUMERATOR},
        {"stored parity", "DENOMINATOR", {}, WeekType::DENOMINATOR},
        {"a covering range wins", "NUMERATOR", {range(12, 10, 18, 10, WeekType::DENOMINATOR)},
         WeekType::DENOMINATOR},
        {"a range elsewhere leaves it", "DENOMINATOR", {range(1, 9, 6, 9, WeekType::NUMERATOR)},
         WeekType::DENOMINATOR},
        {"UNKNOWN and no covering range: the fallback", "UNKNOWN", {range(1, 9, 6, 9, WeekType::DENOMINATOR)},
         WeekType::NUMERATOR},
        {"an unreadable name: the fallback", "numerator", {}, WeekType::NUMERATOR},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // One edit sets both keys for the row. The parity is removed first, so a row with null
        // finds no key at all, whatever the row before it stored.
        store.store->edit([&](platform::MutablePreferences &contents) {
            contents.remove(ScheduleRepository::CACHED_WEEK_TYPE);
            if (row.cachedType)
                contents.set(ScheduleRepository::CACHED_WEEK_TYPE, QString::fromUtf8(row.cachedType));
            contents.set(ScheduleRepository::CACHED_WEEK_CALENDAR, repoJson.encode(row.calendar));
        });
        ScheduleViewModel &model = start();
        waitFor([&] { return model.isReady().value(); });
        EXPECT_EQ(model.weekType().value(), row.expected);
        // The calendar is kept whole, including ranges that do not cover today.
        EXPECT_EQ(model.weekCalendar().value(), row.calendar);
        EXPECT_EQ(model.selectedSubject().value(), std::nullopt);
        viewModel.reset();
    }
    // The requests are not cleared between rows, so this speaks for all of them.
    EXPECT_TRUE(site().requests().isEmpty());
}

// A usable stored week makes the holder ready by itself; the parity and the calendar follow later.
TEST_F(ScheduleViewModelTest, CachedWeekOfTheGroupShowsWithoutWeekRequestThenParityAndWidgetRefreshInTheBackground)
{
    const ExamScheduleState storedExams = ExamScheduleState::NotYet{.availableFrom = QDate(2026, 12, 1)};
    cacheWeek(ivt1, storedWeek());
    cacheExams(ivt1.id, storedExams);
    store.put(ScheduleRepository::CACHED_WEEK_TYPE, QStringLiteral("UNKNOWN"));
    follow(fullTime(ivt1));

    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    EXPECT_EQ(model.schedule().value(), storedWeek());
    EXPECT_EQ(model.examState().value(), storedExams);
    EXPECT_EQ(model.selectedGroup().value(), ivt1);
    EXPECT_EQ(model.error().value(), std::nullopt);

    // The site's parity (a denominator week) is corrected by its week calendar (a numerator week).
    waitFor([&] { return widgetRefreshes == 1; });
    EXPECT_EQ(model.weekType().value(), WeekType::NUMERATOR);
    // No calendar was stored for this test, so a filled one was fetched.
    EXPECT_FALSE(model.weekCalendar().value().isEmpty());
    // Counts both the form posts to the site and the calls to the backend.
    EXPECT_EQ(weekRequests(ivt1.id), 0);
    EXPECT_EQ(requestsTo(QStringLiteral("/api/groups/1187/exams")), 0);
    EXPECT_FALSE(model.isLoading().value());
    EXPECT_EQ(model.staleSince().value(), std::nullopt);
}

// A stored week serves at start-up only if it has days and belongs to the followed group; each row
// breaks one of the two conditions.
TEST_F(ScheduleViewModelTest, UnusableCachedWeekIsFetchedBeforeTheStateHolderIsReady)
{
    const struct {
        const char *name;
        Group cachedGroup;
        WeekSchedule cachedWeek;
    } rows[] = {
        {"a week without days", ivt1, WeekSchedule{}},
        {"another group's week", ivt2, storedWeek()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Stored again for each row, because the fetch in the row before has left a good week of
        // the followed group in the store.
        cacheWeek(row.cachedGroup, row.cachedWeek);
        follow(fullTime(ivt1));
        // Without this the second row would count the first row's week request as well and find
        // two.
        site().clearRequests();
        ScheduleViewModel &model = start();
        waitFor([&] { return model.isReady().value(); });
        // Ready only once the fetched week is there.
        const std::optional<CachedSchedule> fetched = runTask(schedules->getCachedSchedule());
        ASSERT_TRUE(fetched);
        EXPECT_EQ(fetched->group, ivt1);
        EXPECT_EQ(model.schedule().value(), fetched->schedule);
        EXPECT_FALSE(fetched->schedule.days.isEmpty());
        EXPECT_EQ(model.examState().value(), runTask(schedules->getCachedExamSchedule())->state);
        EXPECT_FALSE(model.isLoading().value());
        // One request in total over both sources: once one has given a week, the other is not
        // asked.
        EXPECT_EQ(weekRequests(ivt1.id), 1);
        viewModel.reset();
    }
}

// The same double failure is met twice, first with only another group's week stored, then with one
// of the followed group.
TEST_F(ScheduleViewModelTest, FailedWeekFetchShowsTheStoredWeekMarkedStaleElseTheMessage)
{
    const ExamScheduleState storedExams = ExamScheduleState::NoData{};
    cacheExams(ivt1.id, storedExams);
    follow(fullTime(ivt1));
    site().setFault({.prefix = sitePages, .status = 503});
    // The week needs both sources down to fail. This prefix leaves the backend's exams path
    // working, which the exam checks below rely on.
    site().setFault({.prefix = QStringLiteral("/api/groups/1187/schedule"), .status = 503});

    // No stored week of the group: the message as the loader gave it, no week.
    cacheWeek(ivt2, storedWeek());
    ScheduleViewModel &first = start();
    waitFor([&] { return first.isReady().value(); });
    EXPECT_EQ(first.schedule().value(), std::nullopt);
    EXPECT_EQ(first.error().value(), QStringLiteral("@@velt_network_unavailable@@"));
    EXPECT_EQ(first.staleSince().value(), std::nullopt);
    EXPECT_FALSE(first.isLoading().value());
    // The exams are still asked for, and the backend has them.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/groups/1187/exams")), 1);
    // The store held NoData for this group, so Ready can only be the fetched answer.
    EXPECT_TRUE(std::holds_alternative<ExamScheduleState::Ready>(*first.examState().value()));
    viewModel.reset();

    // A stored week of the group, even one without days, is shown with the time it was stored.
    cacheWeek(ivt1, WeekSchedule{}, 1234);
    // The faults still hold. A week without days is not good enough to skip the fetch, as the test
    // above shows, but once the fetch fails it is preferred to an error.
    ScheduleViewModel &second = start();
    waitFor([&] { return second.isReady().value(); });
    EXPECT_EQ(second.schedule().value(), WeekSchedule{});
    EXPECT_EQ(second.staleSince().value(), 1234);
    EXPECT_EQ(second.error().value(), std::nullopt);
}

TEST_F(ScheduleViewModelTest, UserRefreshOverAGoodCachedWeekKeepsItStaleWhenTheSiteAnswersAnEmptyWeek)
{
    cacheWeek(ivt1, storedWeek(), 777);
    follow(fullTime(ivt1));
    ScheduleViewModel &model = start();
    // Waiting for the first widget refresh lets the start-up work finish, so that counts 2 and 3
    // below belong to the two user refreshes.
    waitFor([&] { return model.isReady().value() && widgetRefreshes == 1; });

    // Both sources answer an empty week: the repository refuses to replace the stored one.
    site().setFault({.prefix = sitePages, .status = 503});
    site().setFault({.prefix = QStringLiteral("/api/groups/1187/schedule"), .body = QByteArray(R"({"days":[]})")});
    model.refresh();
    waitFor([&] { return widgetRefreshes == 2; });
    EXPECT_EQ(model.schedule().value(), storedWeek());
    // 777 is the time the week was stored with: the mark tells how old the shown week is, not when
    // the refresh failed.
    EXPECT_EQ(model.staleSince().value(), 777);
    EXPECT_EQ(model.error().value(), std::nullopt);
    EXPECT_FALSE(model.isLoading().value());

    site().clearFaults();
    model.refresh();
    waitFor([&] { return widgetRefreshes == 3; });
    EXPECT_NE(model.schedule().value(), storedWeek());
    // A successful refresh replaces the week and takes the stale mark away.
    EXPECT_EQ(model.staleSince().value(), std::nullopt);
}

TEST_F(ScheduleViewModelTest, ExamsOfTheFollowedGroupComeFromTheStoreOrTheSiteAndSurviveTheirFailures)
{
    const ExamScheduleState otherGroupsExams = ExamScheduleState::NotYet{.availableFrom = QDate(2026, 12, 1)};

    // Cached-week path, another group's exams stored: they are fetched; a failure keeps the start-up value.
    cacheWeek(ivt1, storedWeek());
    cacheExams(ivt2.id, otherGroupsExams);
    follow(fullTime(ivt1));
    site().setFault({.prefix = sitePages, .status = 503});
    site().setFault({.prefix = QStringLiteral("/api/groups/1187/exams"), .status = 503});
    ScheduleViewModel &cachedPath = start();
    waitFor([&] { return cachedPath.isReady().value(); });
    // At start-up the stored exams are shown even though they belong to another group, and the
    // failed fetch does not clear them.
    EXPECT_EQ(cachedPath.examState().value(), otherGroupsExams);
    viewModel.reset();

    // Network path: an exam failure after a good week falls back to this group's stored exams, else none.
    cacheWeek(ivt2, storedWeek());
    for (const bool storedForThisGroup : {false, true}) {
        SCOPED_TRACE(storedForThisGroup);
        const ExamScheduleState stored = ExamScheduleState::NoData{};
        // The same value is stored under one group id or the other, so the id alone decides
        // whether it is shown or nothing is.
        cacheExams(storedForThisGroup ? ivt1.id : ivt2.id, stored);
        ScheduleViewModel &model = start();
        waitFor([&] { return model.isReady().value(); });
        EXPECT_TRUE(model.schedule().value().has_value());
        EXPECT_EQ(model.staleSince().value(), std::nullopt);
        EXPECT_EQ(model.examState().value(),
                  storedForThisGroup ? std::optional<ExamScheduleState>(stored) : std::nullopt);
        viewModel.reset();
    }

    // Cached-week path without failures: another group's exams are replaced by the fetched ones.
    site().clearFaults();
    cacheWeek(ivt1, storedWeek());
    cacheExams(ivt2.id, otherGroupsExams);
    ScheduleViewModel &fetched = start();
    waitFor([&] { return fetched.isReady().value(); });
    EXPECT_EQ(fetched.examState().value(), runTask(schedules->getCachedExamSchedule())->state);
    // The comparison with the store would also hold if nothing had been fetched and both still had
    // the other group's exams; this rules that out.
    EXPECT_NE(fetched.examState().value(), otherGroupsExams);
}

TEST_F(ScheduleViewModelTest, RefreshDoesNothingForAnExtramuralGroupOrATeacher)
{
    const ScheduleSubject subjects[] = {
        ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("2зЭК1")},
        ScheduleSubject::Teacher{.displayName = QStringLiteral("Иванова Н.П."),
                                 .extramuralKey = QStringLiteral("Иванова Н.П. (кафедра экономики)")},
    };
    for (const ScheduleSubject &subject : subjects) {
        follow(subject);
        ScheduleViewModel &model = start();
        waitFor([&] { return model.isReady().value(); });
        // Drops whatever start-up asked for, so that only requests made from the refresh onwards
        // are counted.
        site().clearRequests();
        model.refresh();
        // There is no event to wait for when nothing should happen, so the tasks get a fixed while
        // to run in.
        settle();
        EXPECT_TRUE(site().requests().isEmpty());
        // The count is not reset between subjects, so it also covers both start-ups.
        EXPECT_EQ(widgetRefreshes, 0);
        viewModel.reset();
    }
}

} // namespace
