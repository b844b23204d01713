/*
 * Translates between the picker's state and what the screen shows. setupPage builds the five steps
 * afresh from a state, then the chips, heading and Next flag from those steps; chooseOption goes
 * back from a tapped row to the matching select call on the view model. Both directions rely on
 * the same two orders, the step numbers and the positions in the state's lists, so a change to
 * either order has to be made on both sides.
 */
#include "ui/setup/SetupSteps.h"

#include "ui/strings/Strings.h"

#include <algorithm>

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

// These are positions in the list setupSteps returns, from 0 for the level to 4 for the specialty.
// The enum is unscoped, so its names compare directly with a qsizetype step.
enum StepIndex : qsizetype { LEVEL_STEP, YEAR_STEP, FORM_STEP, COURSE_STEP, SPECIALTY_STEP };

// One option per entry, and the label of the first entry whose id is the chosen one.
template <typename Entry, typename Id, typename Label>
SetupStep stepOf(QString title, const QList<Entry> &entries, const std::optional<qint32> &chosen, Id id,
                 Label label)
{
    SetupStep step{std::move(title), std::nullopt, {}};
    for (const Entry &entry : entries) {
        const qint32 key = id(entry);
        const bool selected = chosen && *chosen == key;
        // If ids repeat, each matching row is selected but the first gives the label: ids 3, 5, 5
        // with 5 chosen mark two rows. A chosen id that is not in the list leaves picked empty,
        // which keeps Next disabled.
        if (selected && !step.picked)
            step.picked = label(entry);
        step.options.append(StepOption{key, label(entry), selected});
    }
    return step;
}

} // namespace

QString levelLabel(EducationLevel level, const Strings &strings)
{
    switch (level) {
    case EducationLevel::BACHELOR:
        return strings.educationLevelBachelor;
    case EducationLevel::SPECIALIST:
        return strings.educationLevelSpecialist;
    case EducationLevel::MASTER:
        return strings.educationLevelMaster;
    case EducationLevel::SECONDARY:
        return strings.educationLevelSecondary;
    }
    return {};
}

QString formLabel(StudyForm form, const Strings &strings)
{
    return form == StudyForm::DAY ? strings.studyFormDay : strings.studyFormEvening;
}

QList<SetupStep> setupSteps(const StudySetupState &state, const Strings &strings, const QString &courseTitle)
{
    // Until a level's choices arrive the other steps are built from these empty lists, so the page
    // still has five steps.
    const StudySelectors none;
    const StudySelectors &selectors = state.selectors ? *state.selectors : none;
    const auto displayName = [](const auto &entry) { return entry.displayName; };
    const auto entryId = [](const auto &entry) { return entry.id; };

    SetupStep level{strings.stepEducationLevel, std::nullopt, {}};
    if (state.selectedLevel)
        level.picked = levelLabel(*state.selectedLevel, strings);
    for (const EducationLevel entry : state.levels)
        level.options.append(
            StepOption{idOf(entry), levelLabel(entry, strings), entry == state.selectedLevel});

    const auto formId = [](StudyForm form) { return idOf(form); };
    const auto formText = [&](StudyForm form) { return formLabel(form, strings); };

    // The site may give two courses the same id (the two semesters of one course): a row is the chosen
    // one when it is the chosen course in every field, so that one tap marks one row.
    SetupStep course{courseTitle, std::nullopt, {}};
    for (const StudyCourse &entry : selectors.courses)
        course.options.append(StepOption{entry.id, entry.label, entry == state.selectedCourse});
    // Taken from the chosen course itself, not looked up in the list above.
    course.picked = state.selectedCourse ? std::optional(state.selectedCourse->label) : std::nullopt;

    return {level, stepOf(strings.stepYear, selectors.years, state.selectedYearId, entryId, displayName),
            stepOf(strings.stepForm, selectors.forms, state.selectedFormId, formId, formText), course,
            stepOf(strings.stepSpecialty, selectors.specialties, state.selectedSpecialtyId, entryId,
                   displayName)};
}

bool canNext(const StudySetupState &state, const SetupStep &current, qsizetype step)
{
    // A level whose choices failed to load has a pick and no loading, yet selectors is empty, so
    // step 0 gives false.
    return current.picked && !state.isLoading && (state.selectors || step > LEVEL_STEP);
}

SetupPage setupPage(const StudySetupState &state, const Strings &strings, const QString &courseTitle,
                    qsizetype step)
{
    SetupPage page;
    page.steps = setupSteps(state, strings, courseTitle);
    // The list has five steps, so -1 becomes 0 and 7 becomes 4, and the indexing below stays in
    // range.
    page.step = static_cast<qint32>(std::clamp<qsizetype>(step, 0, page.steps.size() - 1));
    for (qsizetype i = 0; i < page.step; ++i)
        page.chips.append(page.steps[i].title + u": "_s + page.steps[i].picked.value_or(QString()));
    const SetupStep &current = page.steps[page.step];
    // The number shown counts from 1: step 2 fills {n} with 3 and {total} with 5.
    page.heading = strings.text(QStringLiteral("stepOf"))
                       .replace(QLatin1String("{n}"), QString::number(page.step + 1))
                       .replace(QLatin1String("{total}"), QString::number(page.steps.size())) +
                   u". "_s + current.title;
    page.canNext = canNext(state, current, page.step);
    page.isLoading = state.isLoading;
    // NO_DATA_ERROR is the marker apply() stores when a load finds nothing; other errors go
    // through resolveErrorText.
    if (state.error)
        page.errorText = *state.error == NO_DATA_ERROR ? strings.noDataForSelection
                                                       : strings.resolveErrorText(*state.error);
    return page;
}

void chooseOption(StudySetupViewModel &viewModel, qsizetype step, qsizetype index)
{
    // A copy, because selectLevel clears the holder's selectors while the lists referred to here
    // must stay valid.
    const StudySetupState state = viewModel.state();
    const StudySelectors none;
    const StudySelectors &selectors = state.selectors ? *state.selectors : none;
    const auto within = [index](const auto &list) { return index >= 0 && index < list.size(); };
    switch (step) {
    case LEVEL_STEP:
        if (within(state.levels))
            viewModel.selectLevel(state.levels[index]);
        break;
    case YEAR_STEP:
        if (within(selectors.years))
            viewModel.selectYear(selectors.years[index].id);
        break;
    case FORM_STEP:
        if (within(selectors.forms))
            viewModel.selectForm(idOf(selectors.forms[index]));
        break;
    // The whole course is passed, since its id may be shared with another course.
    case COURSE_STEP:
        if (within(selectors.courses))
            viewModel.selectCourse(selectors.courses[index]);
        break;
    case SPECIALTY_STEP:
        if (within(selectors.specialties))
            viewModel.selectSpecialty(selectors.specialties[index].id);
        break;
    default:
        break;
    }
}

QDebug operator<<(QDebug debug, const StepOption &value)
{
    return debugGadget(debug, StepOption::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const SetupStep &value)
{
    return debugGadget(debug, SetupStep::staticMetaObject, &value);
}

} // namespace vintari
