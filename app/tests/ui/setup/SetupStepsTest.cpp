/*
 * Checks the plain functions that turn a picker state into what the screen shows: setupSteps
 * builds the five steps, canNext decides whether a step may be left, and setupPage adds heading,
 * chips and error text for one step. No state holder, QML or event loop takes part, as states are
 * built by hand and passed in. Most tests start from chosenBachelor, change the fields in question
 * and compare the drawn labels, where a trailing star stands for a selected row.
 */
#include "ui/setup/SetupSteps.h"

#include "../../data/model/ModelTestSupport.h"
#include "data/model/Curriculum.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Expected texts come from the same table that is handed to setupSteps, so a reworded label breaks
// no test. The heading "Step 3 of 5. " is spelled out below and does depend on the English table.
const Strings en = stringsEn();

// The two semesters have different ids here; the test with a shared id builds its own pair.
const CourseSemesterOption autumn2{7, u"2 Курс, Осенний семестр"_s, 2, true};
const CourseSemesterOption spring2{8, u"2 Курс, Весенний семестр"_s, 2, false};

StudyCourse calendarCourse(qint32 number)
{
    // The number serves as id, label and payload alike, so a calendar course shows as "3" and has
    // the key 3.
    return StudyCourse{number, QString::number(number), number};
}

StudyCourse curriculumCourse(const CourseSemesterOption &option)
{
    // The whole option travels as payload, which keeps two semesters distinguishable even when
    // their ids are equal.
    return StudyCourse{option.id, option.displayName, QVariant::fromValue(option)};
}

// Levels offered, the bachelor level chosen and its choices arrived, with the first year, form and
// course preselected.
StudySetupState chosenBachelor(QList<StudyCourse> courses)
{
    // The bachelor level stands second in the list, so a step that simply marked its first row
    // would be caught.
    StudySetupState state;
    state.levels = {EducationLevel::MASTER, EducationLevel::BACHELOR};
    state.selectedLevel = EducationLevel::BACHELOR;
    state.selectors = StudySelectors{{{27, u"2025/2026"_s}, {26, u"2024/2025"_s}},
                                     {StudyForm::DAY, StudyForm::EVENING},
                                     {{52, u"Экономика"_s}},
                                     courses};
    // These ids must match the first entries above: 27 is the first year and 1 is the day form.
    // The specialty stays unset, as it does after a real level choice.
    state.selectedYearId = 27;
    state.selectedFormId = 1;
    // Needs a non-empty list, since first() has nothing to return otherwise.
    state.selectedCourse = courses.first();
    return state;
}

QStringList labels(const SetupStep &step)
{
    // Folds the label and the selected flag into one text, so a single list comparison covers
    // order, wording and marking: a chosen year reads "2025/2026 *".
    QStringList texts;
    for (const StepOption &option : step.options)
        texts.append(option.label + (option.selected ? u" *"_s : QString()));
    return texts;
}

TEST(SetupStepsTest, TheFiveStepsOfferTheStatesListsInOrderAndNameWhatIsPicked)
{
    // Index i in the three expected lists below belongs to step i, so all of them must keep the
    // order level, year, form, course, specialty.
    const QList<SetupStep> steps =
        setupSteps(chosenBachelor({calendarCourse(1), calendarCourse(2)}), en, en.stepCourse);
    ASSERT_EQ(steps.size(), SETUP_STEP_COUNT);
    const QStringList titles{en.stepEducationLevel, en.stepYear, en.stepForm, en.stepCourse,
                             en.stepSpecialty};
    // The specialty has no pick, which is nullopt and not an empty text.
    const QList<std::optional<QString>> picked{en.educationLevelBachelor, u"2025/2026"_s, en.studyFormDay,
                                               u"1"_s, std::nullopt};
    const QList<QStringList> options{{en.educationLevelMaster, en.educationLevelBachelor + u" *"_s},
                                     {u"2025/2026 *"_s, u"2024/2025"_s},
                                     {en.studyFormDay + u" *"_s, en.studyFormEvening},
                                     {u"1 *"_s, u"2"_s},
                                     {u"Экономика"_s}};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].title, titles[i]);
        EXPECT_EQ(steps[i].picked, picked[i]);
        EXPECT_EQ(labels(steps[i]), options[i]);
    }
    // Keys are the ids of the values, not row indexes: the bachelor level in row 1 has the key 2,
    // and so has the evening form.
    EXPECT_EQ(steps[0].options[1].key, 2);
    EXPECT_EQ(steps[2].options[1].key, 2);
}

TEST(SetupStepsTest, TheCourseStepShowsCourseNumbersForTheCalendarAndSemesterNamesForTheCurriculum)
{
    // Index 3 is the course step. The title is passed in by the caller, which is how one step
    // serves both the calendar and the curriculum.
    const SetupStep calendar =
        setupSteps(chosenBachelor({calendarCourse(3), calendarCourse(4)}), en, en.stepCourse)[3];
    EXPECT_EQ(labels(calendar), (QStringList{u"3 *"_s, u"4"_s}));
    EXPECT_EQ(calendar.options[1].key, 4);

    StudySetupState state = chosenBachelor({curriculumCourse(autumn2), curriculumCourse(spring2)});
    // chosenBachelor picked the autumn row, so moving the choice to spring shows that the mark
    // follows the state and not the first row.
    state.selectedCourse = curriculumCourse(spring2);
    const SetupStep curriculum = setupSteps(state, en, en.stepCourseSemester)[3];
    EXPECT_EQ(curriculum.title, en.stepCourseSemester);
    EXPECT_EQ(labels(curriculum), (QStringList{autumn2.displayName, spring2.displayName + u" *"_s}));
    // The key is the semester's id, 7, and not its position or its course number.
    EXPECT_EQ(curriculum.options[0].key, 7);
    EXPECT_EQ(curriculum.picked, spring2.displayName);
}

TEST(SetupStepsTest, TwoSemestersThatTheSiteGivesOneIdAreMarkedOneAtATime)
{
    // Both have the id 5 and differ in name and in the autumn flag, so a comparison by id alone
    // would star both rows.
    const CourseSemesterOption autumn{5, u"1 Курс, Осенний семестр"_s, 1, true};
    const CourseSemesterOption spring{5, u"1 Курс, Весенний семестр"_s, 1, false};
    StudySetupState state = chosenBachelor({curriculumCourse(autumn), curriculumCourse(spring)});
    // Each semester is chosen in turn; with autumn chosen the labels must be the starred autumn
    // and the plain spring, then the other way round.
    for (const CourseSemesterOption &chosen : {autumn, spring}) {
        state.selectedCourse = curriculumCourse(chosen);
        const SetupStep course = setupSteps(state, en, en.stepCourseSemester)[3];
        EXPECT_EQ(labels(course), (QStringList{autumn.displayName + (chosen.isAutumn ? u" *"_s : QString()),
                                               spring.displayName + (chosen.isAutumn ? QString() : u" *"_s)}));
        EXPECT_EQ(course.picked, chosen.displayName);
    }
    // A chosen course the list no longer holds marks no row.
    state.selectedCourse = StudyCourse{5, u"как выбрано"_s, {}};
    // The id 5 still matches both rows, but name and payload match neither, so no star may appear.
    EXPECT_EQ(labels(setupSteps(state, en, en.stepCourseSemester)[3]),
              (QStringList{autumn.displayName, spring.displayName}));
}

TEST(SetupStepsTest, NextNeedsAPickAndNothingLoadingAndOnTheLevelStepTheLevelsChoices)
{
    // The level is picked but selectors is still empty, which is what tells a waiting or failed
    // level step from one that can be left.
    StudySetupState choicesLoading;
    choicesLoading.levels = {EducationLevel::BACHELOR};
    choicesLoading.selectedLevel = EducationLevel::BACHELOR;
    choicesLoading.isLoading = true;
    StudySetupState choicesFailed = choicesLoading;
    choicesFailed.isLoading = false;
    choicesFailed.error = u"boom"_s;
    const StudySetupState arrived = chosenBachelor({calendarCourse(1)});
    StudySetupState emptyYears = arrived;
    // List and chosen id are emptied together, as the state holder leaves the choice unset when a
    // list arrives empty.
    emptyYears.selectors->years.clear();
    emptyYears.selectedYearId.reset();
    StudySetupState applying = arrived;
    // 52 is the one specialty that chosenBachelor offers, so only isLoading separates this state
    // from specialtyPicked.
    applying.selectedSpecialtyId = 52;
    applying.isLoading = true;
    StudySetupState specialtyPicked = applying;
    specialtyPicked.isLoading = false;

    struct Case {
        const char *what;
        StudySetupState state;
        qsizetype step;
        bool canNext;
    };
    // Each false row lacks one thing: the level's choices, a pick, or an end to loading. The last
    // two rows differ in loading alone.
    const Case cases[] = {
        {"level chosen, its choices loading", choicesLoading, 0, false},
        {"level chosen, its choices failed", choicesFailed, 0, false},
        {"level chosen, its choices arrived", arrived, 0, true},
        {"preselected year", arrived, 1, true},
        {"an empty list of years", emptyYears, 1, false},
        {"preselected course", arrived, 3, true},
        {"no specialty yet", arrived, 4, false},
        {"specialty picked", specialtyPicked, 4, true},
        {"specialty picked, applying", applying, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<SetupStep> steps = setupSteps(c.state, en, en.stepCourse);
        // canNext gets the state, the built step and its index, since the level step has a
        // condition of its own.
        EXPECT_EQ(canNext(c.state, steps[c.step], c.step), c.canNext);
    }
    // The step remains in the list with no rows, so the indexes of the later steps do not shift.
    EXPECT_TRUE(setupSteps(emptyYears, en, en.stepCourse)[1].options.isEmpty());
}

TEST(SetupStepsTest, ThePageHeadsItsStepSummarisesTheEarlierOnesAndWordsTheError)
{
    StudySetupState state = chosenBachelor({calendarCourse(2)});
    // Step indexes count from 0 while the heading counts from 1, so index 2 is headed "Step 3 of
    // 5". Its chips cover steps 0 and 1 only.
    const SetupPage form = setupPage(state, en, en.stepCourse, 2);
    EXPECT_EQ(form.heading, u"Step 3 of 5. "_s + en.stepForm);
    EXPECT_EQ(form.chips, (QStringList{en.stepEducationLevel + u": "_s + en.educationLevelBachelor,
                                       en.stepYear + u": 2025/2026"_s}));
    EXPECT_FALSE(form.last());
    EXPECT_EQ(form.errorText, std::nullopt);

    // An index past the end is clamped to the last step: 9 becomes 4.
    const SetupPage specialty = setupPage(state, en, en.stepCourse, 9);
    EXPECT_EQ(specialty.step, 4);
    EXPECT_TRUE(specialty.last());
    EXPECT_EQ(specialty.chips.last(), en.stepCourse + u": 2"_s);

    // The first two errors are marker values that get a worded message from the string table; any
    // other text, such as the site's own, is shown unchanged.
    for (const auto &[error, text] : {std::pair{u"no_data"_s, en.noDataForSelection},
                                      std::pair{u"@@velt_network_unavailable@@"_s, en.networkErrorMessage},
                                      std::pair{u"Ошибка сайта"_s, u"Ошибка сайта"_s}}) {
        state.error = error;
        EXPECT_EQ(setupPage(state, en, en.stepCourse, 0).errorText, text);
    }
    // No year has the id 99. The chip keeps its place with an empty value, so chip numbers still
    // match step numbers.
    state.selectedYearId = 99;
    EXPECT_EQ(setupPage(state, en, en.stepCourse, 3).chips[1], en.stepYear + u": "_s);
}

} // namespace
} // namespace vintari
