/*
 * Follows the repositories' streams into state flows whose changes are signalled to QML, and runs
 * the loads as tasks in one scope. At construction a task compares the followed group with the
 * owner of the stored exams and starts either the retakes alone or a full refresh. Refreshed exams
 * are not taken from the call's result but arrive through the stored schedule's stream, while
 * retakes are set directly. screen combines the current values on request.
 */
#include "ui/exams/ExamScheduleViewModel.h"

#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "di/AppDependencies.h"
#include "platform/failures/Failures.h"
#include "ui/StateHolderTasks.h"
#include "ui/exams/ExamScreenModel.h"

namespace vintari {

using platform::Task;

ExamScheduleViewModel::ExamScheduleViewModel(ScheduleRepository &repository, CalendarRepository &calendarRepository,
                                             Clock clock, QObject *parent)
    : QObject(parent), repository(repository), clock_(std::move(clock))
{
    // Today is read when the calendar changes, not every day the screen stays open.
    const auto sessionOf = [clock = clock_](const std::optional<CachedCalendar> &cached) -> std::optional<DateRange> {
        if (!cached)
            return std::nullopt;
        return examSession(cached->calendar, clock.today());
    };
    followIn(scope_, calendarRepository.cachedCalendarFlow().map(sessionOf), _session,
             [this] { emit sessionChanged(); });
    followIn(scope_, repository.selectedGroupFlow(), _selectedGroup, [this] { emit selectedGroupChanged(); });
    const auto shown = [](const std::optional<CachedExamSchedule> &stored,
                          const std::optional<Group> &group) -> std::optional<ExamScheduleState> {
        // Exams of another group are hidden at once when the followed group changes, before any
        // refresh has ended.
        if (stored && group && stored->groupId == group->id)
            return stored->state;
        return std::nullopt;
    };
    // Combines with the followed `_selectedGroup` rather than a second repository stream, so the
    // exams are matched against the group this object itself shows.
    followIn(scope_, platform::combine(repository.cachedExamScheduleFlow(), _selectedGroup.asFlow(), shown), _state,
             [this] { emit stateChanged(); });

    launchCatching(scope_, [this]() -> Task<void> {
        const std::optional<Group> group = co_await followedGroup();
        const std::optional<CachedExamSchedule> stored = co_await this->repository.getCachedExamSchedule();
        const std::optional<qint32> groupId = group ? std::optional(group->id) : std::nullopt;
        const std::optional<qint32> storedId = stored ? std::optional(stored->groupId) : std::nullopt;
        // Two absent ids are equal, so with no group and no store only loadRetakes runs, and it
        // ends without a group. Group 5 with exams stored for 7, or with none stored, refreshes.
        if (groupId == storedId)
            loadRetakes();
        else
            refresh();
    });
}

Task<std::optional<Group>> ExamScheduleViewModel::followedGroup() const
{
    // The predicate accepts any value, so this waits for the stream's first one, even an absent
    // group. Reading `_selectedGroup` instead could see its initial empty value.
    return repository.selectedGroupFlow().first([](const std::optional<Group> &) { return true; });
}

template <typename T>
void ExamScheduleViewModel::set(const platform::MutableStateFlow<T> &state, T value,
                                void (ExamScheduleViewModel::*changed)())
{
    // Signals only a real change, and stores the value first so that handlers read the new one.
    if (state.value() == value)
        return;
    state.setValue(std::move(value));
    emit(this->*changed)();
}

void ExamScheduleViewModel::refresh()
{
    // The two loads are separate tasks, so neither waits for the other.
    loadRetakes();
    launchCatching(scope_, [this] { return refreshExams(); });
}

Task<void> ExamScheduleViewModel::refreshExams()
{
    const std::optional<Group> group = co_await followedGroup();
    if (!group)
        co_return;
    set(_isLoading, true, &ExamScheduleViewModel::isLoadingChanged);
    // Kept local until the load ends; meanwhile `_loadFailed` still tells the previous outcome.
    bool failed = false;
    try {
        co_await repository.refreshExamSchedule(group->id);
    } catch (const platform::Cancelled &) {
        // Cancellation is passed on so that it isn't recorded as a failed load.
        throw;
    } catch (const std::exception &) {
        failed = true;
    }
    set(_loadFailed, failed, &ExamScheduleViewModel::loadFailedChanged);
    set(_isLoading, false, &ExamScheduleViewModel::isLoadingChanged);
}

void ExamScheduleViewModel::loadRetakes()
{
    launchCatching(scope_, [this]() -> Task<void> {
        const std::optional<Group> group = co_await followedGroup();
        if (!group)
            co_return;
        // Retakes are looked up by group name, not id; the earlier list stays until the new one
        // has arrived.
        QList<Retake> retakes = co_await AppDependencies::instance().retakes(group->name, std::nullopt);
        set(_retakes, std::move(retakes), &ExamScheduleViewModel::retakesChanged);
    });
}

QVariant ExamScheduleViewModel::screen(const Strings &strings) const
{
    // Takes today at the time of the call, whereas `_session` keeps the day its calendar value was
    // last mapped.
    return QVariant::fromValue(examScreen(_state.value(), _isLoading.value(), _loadFailed.value(), _session.value(),
                                          clock_.today(), strings));
}

} // namespace vintari
