/*
 * Keeps the whole picker in one state value and changes it through update(), which signals real
 * changes. Levels are fetched on construction, the choices below a level when it is selected, and
 * apply() passes the selection to the load callback. These three run in scope_ through
 * whileLoading, which raises isLoading, clears the old error and records a failure; on success the
 * work itself has to lower isLoading. levelGeneration keeps a late answer for an earlier level
 * from overwriting the current one.
 */
#include "ui/setup/StudySetupViewModel.h"

#include "platform/failures/Failures.h"
#include "ui/setup/SetupSteps.h"

#include <exception>

namespace vintari {

StudySetupViewModel::StudySetupViewModel(FetchLevels fetchLevels, FetchSelectors fetchSelectors, Load load,
                                         QObject *parent)
    : QObject(parent), fetchLevels(std::move(fetchLevels)), fetchSelectors(std::move(fetchSelectors)),
      load(std::move(load))
{
    scope_.launch([this]() -> platform::Task<void> {
        const Work fetch = [this]() -> platform::Task<void> {
            QList<EducationLevel> levels = co_await this->fetchLevels();
            update([&](StudySetupState &state) {
                state.levels = std::move(levels);
                state.isLoading = false;
            });
        };
        co_await whileLoading(fetch);
    });
}

template <typename Change> void StudySetupViewModel::update(Change change)
{
    // Kept to compare with the result, so choosing the year that is already chosen emits no
    // signal.
    const StudySetupState before = _setupState.value();
    _setupState.update([&](const StudySetupState &current) {
        StudySetupState next = current;
        change(next);
        return next;
    });
    if (!(_setupState.value() == before))
        emit setupStateChanged();
}

platform::Task<void> StudySetupViewModel::whileLoading(Work work, std::function<bool()> stale)
{
    update([](StudySetupState &state) {
        state.isLoading = true;
        state.error.reset();
    });
    // The outer optional says that the work failed, the inner one carries the message, if there is
    // one. A failure without a message thus still ends the loading.
    std::optional<std::optional<QString>> failed;
    try {
        co_await work();
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        failed = failureMessage(failure);
    }
    // A failure of outdated work is dropped, because isLoading and error now belong to the newer
    // request.
    if (failed && !(stale && stale())) {
        update([&](StudySetupState &state) {
            state.isLoading = false;
            state.error = *failed;
        });
    }
}

void StudySetupViewModel::selectLevel(EducationLevel level)
{
    // Each selection takes the next number. If one level got 1 and another then got 2, a later
    // answer for the first finds 1 != 2 and is ignored.
    const std::uint64_t generation = ++levelGeneration;
    // What was chosen under the former level is cleared before the fetch starts; with selectors
    // empty, canNext stays false on the level step.
    update([&](StudySetupState &state) {
        state.selectedLevel = level;
        state.selectors.reset();
        state.selectedYearId.reset();
        state.selectedFormId.reset();
        state.selectedSpecialtyId.reset();
        state.selectedCourse.reset();
    });
    const auto stale = [this, generation] { return generation != levelGeneration; };
    scope_.launch([this, level, stale]() -> platform::Task<void> {
        const Work fetch = [this, level, stale]() -> platform::Task<void> {
            StudySelectors selectors = co_await fetchSelectors(idOf(level));
            // Checked after the wait, as another level may have been selected meanwhile. isLoading
            // is left raised for the newer request to lower.
            if (stale())
                co_return;
            update([&](StudySetupState &state) {
                // Year, form and course start at their first entry, or empty if the list is; the
                // specialty is left for the user to choose. The move into the state comes after
                // these lines because they still read selectors.
                state.selectedYearId =
                    selectors.years.isEmpty() ? std::nullopt : std::optional(selectors.years.first().id);
                state.selectedFormId =
                    selectors.forms.isEmpty() ? std::nullopt : std::optional(idOf(selectors.forms.first()));
                state.selectedCourse =
                    selectors.courses.isEmpty() ? std::nullopt : std::optional(selectors.courses.first());
                state.selectors = std::move(selectors);
                state.isLoading = false;
            });
        };
        co_await whileLoading(fetch, stale);
    });
}

void StudySetupViewModel::selectYear(qint32 yearId)
{
    update([&](StudySetupState &state) { state.selectedYearId = yearId; });
}

void StudySetupViewModel::selectForm(qint32 formId)
{
    update([&](StudySetupState &state) { state.selectedFormId = formId; });
}

void StudySetupViewModel::selectSpecialty(qint32 specialtyId)
{
    update([&](StudySetupState &state) { state.selectedSpecialtyId = specialtyId; });
}

void StudySetupViewModel::selectCourse(const StudyCourse &course)
{
    update([&](StudySetupState &state) { state.selectedCourse = course; });
}

void StudySetupViewModel::clearFinished()
{
    // apply() raises finished on success, and choosing another option does not lower it.
    update([](StudySetupState &state) { state.finished = false; });
}

void StudySetupViewModel::apply()
{
    // The load works on the choices as they were at this call, even if the user changes one while
    // it runs.
    StudySetupState snapshot = _setupState.value();
    if (!snapshot.canApply())
        return;
    scope_.launch([this, snapshot = std::move(snapshot)]() -> platform::Task<void> {
        const Work applying = [this, &snapshot]() -> platform::Task<void> {
            // Finding nothing is a normal result, not an exception, so its error is set here and
            // not in whileLoading.
            const bool found = co_await load(snapshot);
            update([&](StudySetupState &state) {
                state.isLoading = false;
                if (found)
                    state.finished = true;
                else
                    state.error = NO_DATA_ERROR;
            });
        };
        co_await whileLoading(applying);
    });
}

void StudySetupViewModel::launchQuietly(std::function<platform::Task<void>()> work)
{
    launchCatching(scope_, std::move(work));
}

QVariant StudySetupViewModel::page(const Strings &strings, const QString &courseTitle, int step) const
{
    return QVariant::fromValue(setupPage(state(), strings, courseTitle, step));
}

void StudySetupViewModel::choose(int step, int index)
{
    chooseOption(*this, step, index);
}

QDebug operator<<(QDebug debug, const StudyCourse &value)
{
    return debugGadget(debug, StudyCourse::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const StudySelectors &value)
{
    // Restores the caller's spacing on return, which nospace() below would otherwise leave
    // changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "StudySelectors(years=" << value.years << ", forms=" << value.forms
                    << ", specialties=" << value.specialties << ", courses=" << value.courses << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const StudySetupState &value)
{
    QDebugStateSaver saver(debug);
    // Writes its own leading separator, so a year id of 7 gives ", selectedYearId=7" and a missing
    // one ", selectedYearId=none".
    const auto optional = [&debug](const char *name, const auto &field) {
        debug << ", " << name << '=';
        if (field)
            debug << *field;
        else
            debug << "none";
    };
    debug.nospace() << "StudySetupState(levels=" << value.levels;
    optional("selectedLevel", value.selectedLevel);
    optional("selectors", value.selectors);
    optional("selectedYearId", value.selectedYearId);
    optional("selectedFormId", value.selectedFormId);
    optional("selectedSpecialtyId", value.selectedSpecialtyId);
    optional("selectedCourse", value.selectedCourse);
    debug << ", isLoading=" << value.isLoading;
    optional("error", value.error);
    debug << ", finished=" << value.finished << ')';
    return debug;
}

} // namespace vintari
