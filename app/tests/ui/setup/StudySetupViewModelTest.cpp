/*
 * Drives the picker's state holder without a screen and checks the state it publishes. Its three
 * operations are held by StudySetupCalls, so a test decides when and in which order levels,
 * choices and loads are answered or failed. The usual path is answerLevels, chooseLevel, a
 * specialty and then an apply, each helper waiting until loading has begun before it answers and
 * until it has ended before it returns. Late answers, repeated choices and failures are tested by
 * answering the kept calls directly.
 */
#include "ui/setup/StudySetupViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "StudySetupCalls.h"
#include "platform/failures/Failures.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::Call;
using test::Pending;
using test::waitUntil;

// Lets answers already given reach the state.
void settle()
{
    // Meant for answers that should change nothing: there is no condition to wait for, so the
    // event loop simply gets 20 ms in which a wrong change could show up.
    test::runTask(
        []() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(20)); }());
}

StudyCourse course(qint32 number)
{
    // Equal numbers give equal courses, so a course from the lists can be compared with a newly
    // built one.
    return StudyCourse{number, QString::number(number), number};
}

// The order is that of the rows: choose(0, 1) takes the master level.
const QList<EducationLevel> offeredLevels{EducationLevel::BACHELOR, EducationLevel::MASTER};

// Evening precedes day and course 3 precedes course 1, so a preselected form 2 and course 3 prove
// that the first entry is taken and not the smallest.
const StudySelectors bachelorChoices{{{27, u"2025/2026"_s}, {26, u"2024/2025"_s}},
                                     {StudyForm::EVENING, StudyForm::DAY},
                                     {{52, u"38.03.01 - бЭК - Экономика"_s}, {45, u"09.03.01 - бИВТ"_s}},
                                     {course(3), course(1)}};
// The year 31 does not occur among the bachelor's choices, which shows whose answer reached the
// state.
const StudySelectors masterChoices{{{31, u"2025/2026"_s}}, {StudyForm::DAY}, {{84, u"м-ЭК"_s}}, {course(1)}};

// A picker whose three operations wait for the test to answer them.
class StudySetupViewModelTest : public ::testing::Test, protected test::StudySetupCalls {
protected:
    void SetUp() override
    {
        // Creation alone starts the fetch of the levels; no test asks for it.
        viewModel = makeViewModel();
    }

    // Returns a copy, so a state kept in a variable stays as it was while the state holder moves
    // on.
    [[nodiscard]] StudySetupState state() const { return viewModel->state(); }

    void answerLevels()
    {
        // The fetch starts asynchronously, so the call has to be awaited before it can be
        // answered.
        waitUntil([&] { return levelCalls.size() == 1; });
        levelCalls[0].pending->answer(offeredLevels);
        waitUntil([&] { return !state().isLoading; });
    }

    // The level is chosen and its choices have arrived.
    void chooseLevel(EducationLevel level, const StudySelectors &choices)
    {
        // Counted beforehand, so the helper also works for a second or third level in one test.
        const qsizetype calls = selectorCalls.size();
        viewModel->selectLevel(level);
        // Waiting for isLoading as well matters: without it the wait after the answer could pass
        // before loading had even begun.
        waitUntil([&] { return selectorCalls.size() == calls + 1 && state().isLoading; });
        selectorCalls.last().pending->answer(choices);
        waitUntil([&] { return !state().isLoading; });
    }

    // All five choices made.
    void chooseAll()
    {
        answerLevels();
        chooseLevel(EducationLevel::BACHELOR, bachelorChoices);
        // The specialty is the one choice that is not preselected, so this completes the set.
        viewModel->selectSpecialty(45);
    }

    // Applies and answers the load with `answer` (a value or a failure).
    void applyAnswering(const std::function<void(Pending<bool> &)> &answer)
    {
        const qsizetype calls = loadCalls.size();
        viewModel->apply();
        waitUntil([&] { return loadCalls.size() == calls + 1 && state().isLoading; });
        // Checked between the start of the load and its answer, the only moment when clearing can
        // be told from the outcome.
        EXPECT_EQ(state().error, std::nullopt) << "an apply clears the error when it starts";
        // The answer may be a value or a failure; in both cases loading must end, or the wait
        // below does not return.
        answer(*loadCalls.last().pending);
        waitUntil([&] { return !state().isLoading; });
    }

    // Members are destroyed before base classes, so the state holder goes while the pending calls
    // in StudySetupCalls still exist.
    std::unique_ptr<StudySetupViewModel> viewModel;
};

TEST_F(StudySetupViewModelTest, TheLevelsAreFetchedOnceAtCreationWhileTheStateShowsLoading)
{
    // Loading is checked while the call is open, before there is any answer to show.
    waitUntil([&] { return levelCalls.size() == 1; });
    EXPECT_TRUE(state().isLoading);
    EXPECT_TRUE(state().levels.isEmpty());
    levelCalls[0].pending->answer(offeredLevels);
    waitUntil([&] { return !state().isLoading; });
    EXPECT_EQ(state().levels, offeredLevels);
    EXPECT_EQ(state().error, std::nullopt);
    // Counted at the end, so a second fetch set off by the answer would be noticed.
    EXPECT_EQ(levelCalls.size(), 1);
}

TEST_F(StudySetupViewModelTest, AFailedFetchKeepsItsMessageUnchangedAndOneWithoutAMessageLeavesNoError)
{
    const QString refusal = u"Сайт ответил: 400 Bad Request"_s;
    waitUntil([&] { return levelCalls.size() == 1; });
    levelCalls[0].pending->fail(std::make_exception_ptr(platform::TransportFailure(refusal)));
    waitUntil([&] { return !state().isLoading; });
    EXPECT_EQ(state().error, refusal);
    EXPECT_TRUE(state().levels.isEmpty());

    // A level can be chosen even though the list failed to load, and choosing it clears the
    // earlier error.
    viewModel->selectLevel(EducationLevel::MASTER);
    waitUntil([&] { return selectorCalls.size() == 1 && state().isLoading; });
    EXPECT_EQ(state().error, std::nullopt);
    selectorCalls[0].pending->fail(std::make_exception_ptr(platform::IllegalState("")));
    waitUntil([&] { return !state().isLoading; });
    EXPECT_EQ(state().error, std::nullopt);
    // The failure ends loading and leaves the level chosen without its choices.
    EXPECT_EQ(state().selectors, std::nullopt);
    EXPECT_EQ(state().selectedLevel, EducationLevel::MASTER);
}

// Covers both halves of a level choice: the immediate clearing and the later preselection from the
// arrived lists.
TEST_F(StudySetupViewModelTest,
       ALevelClearsTheLaterChoicesAtOnceEveryTimeAndItsChoicesPreselectAllButTheSpecialty)
{
    answerLevels();
    chooseLevel(EducationLevel::BACHELOR, bachelorChoices);
    // The operation receives the level's id, which is 2 for bachelor.
    EXPECT_EQ(selectorCalls[0].argument, 2);
    EXPECT_EQ(state().selectors, bachelorChoices);
    EXPECT_EQ(state().selectedYearId, 27);
    // 2 is the evening form, the first in the list.
    EXPECT_EQ(state().selectedFormId, 2);
    EXPECT_EQ(state().selectedCourse, course(3));
    EXPECT_EQ(state().selectedSpecialtyId, std::nullopt);
    EXPECT_FALSE(state().canApply());

    viewModel->selectSpecialty(45);
    // Moves the year off its preselected value, so the clearing below removes a person's choices
    // and not just defaults.
    viewModel->selectYear(26);
    EXPECT_TRUE(state().canApply());

    // The same level again: cleared before anything is fetched, then fetched again.
    viewModel->selectLevel(EducationLevel::BACHELOR);
    // Taken without letting the event loop run, so the clearing must have happened inside
    // selectLevel itself.
    const StudySetupState cleared = state();
    EXPECT_EQ(cleared.selectedLevel, EducationLevel::BACHELOR);
    EXPECT_EQ(cleared.selectors, std::nullopt);
    EXPECT_EQ(cleared.selectedYearId, std::nullopt);
    EXPECT_EQ(cleared.selectedFormId, std::nullopt);
    EXPECT_EQ(cleared.selectedSpecialtyId, std::nullopt);
    EXPECT_EQ(cleared.selectedCourse, std::nullopt);
    EXPECT_EQ(cleared.levels, offeredLevels);
    // A repeated level is not short-circuited: the second call appears although the level did not
    // change.
    waitUntil([&] { return selectorCalls.size() == 2; });
}

TEST_F(StudySetupViewModelTest, EmptyListsOfChoicesLeaveTheirChoiceNone)
{
    answerLevels();
    StudySelectors noYears = bachelorChoices;
    noYears.years.clear();
    StudySelectors noForms = bachelorChoices;
    noForms.forms.clear();
    StudySelectors noCourses = bachelorChoices;
    noCourses.courses.clear();

    // Each round empties one list and checks that its choice is unset; the first two also check
    // that a neighbouring choice is still preselected.
    chooseLevel(EducationLevel::BACHELOR, noYears);
    EXPECT_EQ(state().selectedYearId, std::nullopt);
    EXPECT_EQ(state().selectedFormId, 2);
    chooseLevel(EducationLevel::BACHELOR, noForms);
    EXPECT_EQ(state().selectedFormId, std::nullopt);
    EXPECT_EQ(state().selectedYearId, 27);
    chooseLevel(EducationLevel::BACHELOR, noCourses);
    EXPECT_EQ(state().selectedCourse, std::nullopt);
    // With the specialty set, the missing course is all that keeps canApply false.
    viewModel->selectSpecialty(52);
    EXPECT_FALSE(state().canApply());
}

TEST_F(StudySetupViewModelTest, TheAnswerForALevelNoLongerChosenIsDroppedWhenEverItComes)
{
    answerLevels();
    // The second choice comes before the first is answered, so both fetches are open at once: call
    // 0 for bachelor, call 1 for master.
    viewModel->selectLevel(EducationLevel::BACHELOR);
    viewModel->selectLevel(EducationLevel::MASTER);
    waitUntil([&] { return selectorCalls.size() == 2; });

    // The earlier level answers first: the newer one is still loading.
    selectorCalls[0].pending->answer(bachelorChoices);
    settle();
    // The outdated answer must neither fill in its choices nor end the loading that belongs to the
    // newer level.
    EXPECT_TRUE(state().isLoading);
    EXPECT_EQ(state().selectors, std::nullopt);
    selectorCalls[1].pending->answer(masterChoices);
    waitUntil([&] { return !state().isLoading; });
    EXPECT_EQ(state().selectors, masterChoices);
    EXPECT_EQ(state().selectedYearId, 31);

    // The earlier level answers last, or fails last.
    viewModel->selectLevel(EducationLevel::BACHELOR);
    viewModel->selectLevel(EducationLevel::MASTER);
    waitUntil([&] { return selectorCalls.size() == 4; });
    // Calls 2 and 3 are the second pair. The newer one is answered first, so the older one fails
    // when nothing is loading any more.
    selectorCalls[3].pending->answer(masterChoices);
    waitUntil([&] { return !state().isLoading; });
    selectorCalls[2].pending->fail(std::make_exception_ptr(platform::TransportFailure("late")));
    settle();
    EXPECT_EQ(state().selectedLevel, EducationLevel::MASTER);
    EXPECT_EQ(state().selectors, masterChoices);
    // An outdated failure is dropped just like an outdated value, so no error appears for a level
    // that nobody sees.
    EXPECT_EQ(state().error, std::nullopt);
}

TEST_F(StudySetupViewModelTest, ApplyWithAMissingChoiceDoesNothing)
{
    answerLevels();
    // Everything but the specialty is preselected, so that is the missing choice.
    chooseLevel(EducationLevel::BACHELOR, bachelorChoices);
    const StudySetupState before = state();
    viewModel->apply();
    // Gives queued work a turn, so a load started later than the call to apply would show up too.
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(loadCalls.isEmpty());
}

TEST_F(StudySetupViewModelTest, ApplyLoadsTheChoicesAsTheyWereBeforeLoadingAndFinishesUntilCleared)
{
    chooseAll();
    const StudySetupState beforeApply = state();
    applyAnswering([](Pending<bool> &load) { load.answer(true); });
    // The load gets the state from before the apply, with isLoading still false, and not the one
    // published while it runs.
    EXPECT_EQ(loadCalls[0].argument, beforeApply);
    EXPECT_FALSE(loadCalls[0].argument.isLoading);
    EXPECT_TRUE(state().finished);
    EXPECT_EQ(state().error, std::nullopt);

    // A changed choice does not lower the finished flag; only clearFinished does so here, and it
    // leaves the new year in place.
    viewModel->selectYear(26);
    EXPECT_TRUE(state().finished);
    viewModel->clearFinished();
    EXPECT_FALSE(state().finished);
    EXPECT_EQ(state().selectedYearId, 26);
}

TEST_F(StudySetupViewModelTest, NoDataOrAFailedLoadKeepsEveryChoiceAndTheErrorStaysThroughTheSetters)
{
    chooseAll();
    const StudySetupState choices = state();
    applyAnswering([](Pending<bool> &load) { load.answer(false); });
    EXPECT_EQ(state().error, NO_DATA_ERROR);
    EXPECT_FALSE(state().finished);
    StudySetupState expected = choices;
    expected.error = NO_DATA_ERROR;
    // Comparing whole states proves that the error is the only thing an apply without data
    // changes.
    EXPECT_EQ(state(), expected);

    const QString refused = u"@@velt_network_unavailable@@"_s;
    // The second apply starts with the no-data error set, so the helper's check sees it cleared
    // before the new one arrives.
    applyAnswering([&](Pending<bool> &load) {
        load.fail(std::make_exception_ptr(platform::TransportFailure(refused)));
    });
    EXPECT_EQ(state().error, refused);

    // The four setters leave the error standing, unlike a level choice or an apply, which clear it
    // when they start.
    viewModel->selectYear(26);
    viewModel->selectForm(1);
    viewModel->selectSpecialty(52);
    viewModel->selectCourse(course(1));
    EXPECT_EQ(state().error, refused);
}

TEST_F(StudySetupViewModelTest, ATapOnARowChoosesThatRowsValueOfItsStep)
{
    answerLevels();
    // The arguments are step and row, both counted from 0: step 0, row 1 is the master level, and
    // it starts a fetch as selectLevel does.
    viewModel->choose(0, 1);
    EXPECT_EQ(state().selectedLevel, EducationLevel::MASTER);
    waitUntil([&] { return selectorCalls.size() == 1; });
    // The bachelor's lists are used although master is chosen, because they have a second row in
    // every step.
    selectorCalls[0].pending->answer(bachelorChoices);
    waitUntil([&] { return !state().isLoading; });

    // Row 1 gives the year 26, the day form with the id 1, and course 1, each different from the
    // preselected row 0.
    viewModel->choose(1, 1);
    viewModel->choose(2, 1);
    viewModel->choose(3, 1);
    viewModel->choose(4, 0);
    // There are only two specialties, so row 2 does not exist, and neither does step 7 below. Both
    // are ignored and the specialty stays 52 from row 0.
    viewModel->choose(4, 2);
    viewModel->choose(7, 0);
    EXPECT_EQ(state().selectedYearId, 26);
    EXPECT_EQ(state().selectedFormId, 1);
    EXPECT_EQ(state().selectedCourse, course(1));
    EXPECT_EQ(state().selectedSpecialtyId, 52);
}

} // namespace
} // namespace vintari
