/*
 * Checks the curriculum view model over the fixture's repositories, where a choice applied in one
 * view model has to reach another through the repository they share. The first test walks the
 * picker from level to course and reads the result in a second view model. The second loads a plan
 * straight through the repository, then refreshes with the network down.
 */
#include "ui/curriculum/CurriculumViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "../StudyRepositoriesFixture.h"
#include "ui/curriculum/CurriculumRows.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

class CurriculumViewModelTest : public test::StudyRepositoriesFixture {
protected:
    // Returns only once the first load has ended, so a test never reads a half-loaded state. Each
    // call makes a separate view model over the same repository.
    [[nodiscard]] std::unique_ptr<CurriculumViewModel> screen()
    {
        auto viewModel = std::make_unique<CurriculumViewModel>(*curricula);
        waitUntil([&] { return !viewModel->state().isLoading; });
        return viewModel;
    }
};

TEST_F(CurriculumViewModelTest,
       ThePickersCourseOptionGivesBothCourseAndSemesterAndTheScreenShowsTheStoredPlan)
{
    const auto curriculumScreen = screen();
    const auto picker = screen();
    picker->selectLevel(EducationLevel::BACHELOR);
    waitUntil([&] { return picker->state().selectors && !picker->state().isLoading; });
    // A copy, because the iterator found in it is still used after later picks have changed the
    // picker's state.
    const QList<StudyCourse> courses = picker->state().selectors->courses;
    const auto autumn2 = std::find_if(courses.begin(), courses.end(), [](const StudyCourse &c) {
        return c.label == u"2 Курс, Осенний семестр"_s;
    });
    ASSERT_NE(autumn2, courses.end());
    picker->selectYear(27);
    picker->selectForm(1);
    picker->selectSpecialty(52);
    picker->selectCourse(*autumn2);
    picker->apply();
    waitUntil([&] { return picker->state().finished; });

    // This view model was never told of the choice; the plan comes to it through the shared
    // repository.
    waitUntil([&] { return curriculumScreen->cachedCurriculum().value().has_value(); });
    const CurriculumSelection expected{2, 27, 1, 52, autumn2->id, u"2 Курс, Осенний семестр"_s};
    EXPECT_EQ(curriculumScreen->cachedCurriculum().value()->selection, expected);
    const auto list =
        curriculumScreen->curriculumList(stringsEn(), int(ControlFilter::EXAM)).value<CurriculumList>();
    EXPECT_EQ(list.title, curriculumScreen->cachedCurriculum().value()->curriculum.meta.courseSemester);
    EXPECT_TRUE(list.chips.first().label.startsWith(u"All  "_s));
}

TEST_F(CurriculumViewModelTest, ARefreshWithNothingStoredOrWithoutNetworkChangesAndReportsNothing)
{
    const auto viewModel = screen();
    viewModel->refreshCachedCurriculum();
    settle();
    EXPECT_EQ(viewModel->cachedCurriculum().value(), std::nullopt);
    EXPECT_FALSE(viewModel->curriculumList(stringsEn(), 0).isValid());

    const CurriculumSelection economics2Autumn{2, 27, 1, 52, 2, u"2 Курс, Осенний семестр"_s};
    ASSERT_TRUE(runTask(curricula->loadCurriculum(economics2Autumn)));
    waitUntil([&] { return viewModel->cachedCurriculum().value().has_value(); });
    const std::optional<CachedCurriculum> stored = viewModel->cachedCurriculum().value();
    // Compared whole after the failed refresh, so a loading flag left set or a reported error
    // would fail the test.
    const StudySetupState state = viewModel->state();

    networkDown();
    now += 3'600'000;
    viewModel->refreshCachedCurriculum();
    settle();
    EXPECT_EQ(viewModel->cachedCurriculum().value(), stored);
    EXPECT_EQ(viewModel->state(), state);
}

} // namespace
} // namespace vintari
