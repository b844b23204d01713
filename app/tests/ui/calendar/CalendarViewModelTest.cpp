/*
 * Drives CalendarViewModel against the fixture's site and calendar repository and checks what ends
 * up as the stored calendar: nothing without a selection, the old value after a failed refresh, a
 * newer one after a good refresh or the picker's apply. screen() hands out a view model whose
 * first loading has ended, and choose() takes it through one selection. View models made over the
 * same repository share its stored calendar, so one shows what another applied. Time is the
 * fixture's now, which the tests move forward by hand.
 */
#include "ui/calendar/CalendarViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "../StudyRepositoriesFixture.h"
#include "ui/calendar/CalendarRows.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

const CalendarSelection economics2{2, 27, 1, 52, 2};

class CalendarViewModelTest : public test::StudyRepositoriesFixture {
protected:
    // Returns only once isLoading has dropped, so a test's later waits cannot mistake the opening
    // load for the work it started itself.
    [[nodiscard]] std::unique_ptr<CalendarViewModel> screen()
    {
        auto viewModel = std::make_unique<CalendarViewModel>(*calendars, clock());
        waitUntil([&] { return !viewModel->state().isLoading; });
        return viewModel;
    }

    // The count covers the whole test, loadCalendar's own requests included, so a test that loads
    // first has to compare with a count taken beforehand.
    [[nodiscard]] qsizetype calendarRequests()
    {
        return site().requests(u"POST"_s, u"/tplan/tasks/tableFiller.php"_s).size();
    }
};

// Chooses the level and, once its choices are there, the other four of the selection.
void choose(CalendarViewModel &picker, const CalendarSelection &selection)
{
    picker.selectLevel(*educationLevelFromId(selection.levelId));
    // The later choices need the selectors of this level, and the course lookup below dereferences
    // them.
    waitUntil([&] { return picker.state().selectors && !picker.state().isLoading; });
    picker.selectYear(selection.yearId);
    picker.selectForm(selection.formId);
    picker.selectSpecialty(selection.specialtyId);
    const QList<StudyCourse> courses = picker.state().selectors->courses;
    const auto course = std::find_if(courses.begin(), courses.end(),
                                     [&](const StudyCourse &c) { return c.id == selection.courseNo; });
    ASSERT_NE(course, courses.end());
    EXPECT_EQ(course->label, QString::number(selection.courseNo));
    picker.selectCourse(*course);
}

TEST_F(CalendarViewModelTest, WithNothingStoredTheCalendarIsNoneAndARefreshAsksNothing)
{
    const auto viewModel = screen();
    settle();
    EXPECT_EQ(viewModel->cachedCalendar().value(), std::nullopt);
    EXPECT_FALSE(viewModel->calendarList(stringsEn()).isValid());
    viewModel->refreshCachedCalendar();
    settle();
    EXPECT_EQ(viewModel->cachedCalendar().value(), std::nullopt);
    EXPECT_EQ(calendarRequests(), 0);
}

TEST_F(CalendarViewModelTest, TheStoredCalendarShowsWithoutNetworkAndAFailedRefreshLeavesItAndReportsNothing)
{
    const std::optional<AcademicCalendar> calendar = runTask(calendars->loadCalendar(economics2));
    ASSERT_TRUE(calendar);
    // cachedAt is expected to equal now, so the clock must not move between the load and this
    // line.
    const CachedCalendar stored{economics2, *calendar, now};
    networkDown();

    const auto viewModel = std::make_unique<CalendarViewModel>(*calendars, clock());
    waitUntil([&] { return viewModel->cachedCalendar().value() == stored; });
    waitUntil([&] { return !viewModel->state().isLoading; });
    const StudySetupState afterLevels = viewModel->state();
    EXPECT_TRUE(afterLevels.error) << "the failed levels request stays in the picker's state";

    // An hour passes so that a calendar stored anew would differ from the old one in cachedAt.
    now += 3'600'000;
    const qsizetype before = calendarRequests();
    viewModel->refreshCachedCalendar();
    // Without waiting for the attempt to go out, the comparisons below would pass before the
    // refresh had done anything.
    waitUntil([&] { return calendarRequests() > before; });
    settle();
    EXPECT_EQ(viewModel->cachedCalendar().value(), stored);
    EXPECT_EQ(viewModel->state(), afterLevels);
}

TEST_F(CalendarViewModelTest, ARefreshStoresTheCalendarAgainForTheSameSelection)
{
    ASSERT_TRUE(runTask(calendars->loadCalendar(economics2)));
    const auto viewModel = screen();
    waitUntil([&] { return viewModel->cachedCalendar().value().has_value(); });
    int changes = 0;
    // Connected after the stored calendar has arrived, so the count holds the refresh's change
    // alone.
    QObject::connect(viewModel.get(), &CalendarViewModel::cachedCalendarChanged, [&] { ++changes; });

    now += 3'600'000;
    viewModel->refreshCachedCalendar();
    waitUntil([&] { return viewModel->cachedCalendar().value()->cachedAt == now; });
    EXPECT_EQ(viewModel->cachedCalendar().value()->selection, economics2);
    EXPECT_EQ(changes, 1);
}

TEST_F(CalendarViewModelTest, ThePickersApplyStoresTheCalendarThatTheScreensInstanceThenShows)
{
    // Made before the picker applies, so it has to pick up the new calendar while already open.
    const auto calendarScreen = screen();
    const auto picker = screen();
    choose(*picker, economics2);
    picker->apply();
    waitUntil([&] { return picker->state().finished; });
    EXPECT_EQ(picker->state().error, std::nullopt);

    waitUntil([&] { return calendarScreen->cachedCalendar().value().has_value(); });
    EXPECT_EQ(calendarScreen->cachedCalendar().value()->selection, economics2);
    EXPECT_EQ(calendarScreen->cachedCalendar().value()->cachedAt, now);
    const auto list = calendarScreen->calendarList(stringsEn()).value<CalendarList>();
    EXPECT_EQ(list.items.first().kind, u"now"_s) << "1 October lies in the stored autumn semester";
}

TEST_F(CalendarViewModelTest, ASelectionWithNoCalendarAnywhereGivesNoDataAndStoresNothing)
{
    const auto picker = screen();
    // The lists do offer this selection, as choose() finds its course; only the calendar itself is
    // absent.
    choose(*picker, CalendarSelection{8, 27, 1, 84, 1});
    picker->apply();
    waitUntil([&] { return picker->state().error.has_value(); });
    EXPECT_EQ(picker->state().error, NO_DATA_ERROR);
    EXPECT_FALSE(picker->state().finished);
    EXPECT_FALSE(store.text(CalendarRepository::CACHED_CALENDAR));
}

} // namespace
} // namespace vintari
