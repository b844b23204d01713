/*
 * Adapts the calendar repository to the generic study picker: the base class receives three
 * functions that fetch the levels, the selectors of a level and the chosen calendar. Loading
 * reports only whether a calendar was found; the screen reads the calendar itself from the
 * followed cache flow, from which calendarList builds its rows.
 */
#include "ui/calendar/CalendarViewModel.h"

#include "data/repository/CalendarRepository.h"
#include "ui/calendar/CalendarRows.h"

namespace vintari {

namespace {

platform::Task<StudySelectors> calendarSelectors(CalendarRepository &repository, qint32 levelId)
{
    const CalendarSelectors offered = co_await repository.getSelectors(levelId);
    StudySelectors selectors{offered.years, offered.forms, offered.specialties, {}};
    // Courses are offered as bare numbers, so the number serves as both numeric fields and, as
    // text, as the label.
    for (const qint32 course : offered.courses)
        selectors.courses.append(StudyCourse{course, QString::number(course), course});
    co_return selectors;
}

// The state is taken by value, so the coroutine's frame owns it across the suspension.
platform::Task<bool> loadCalendar(CalendarRepository &repository, StudySetupState state)
{
    // Every choice must have been made by now: each optional is dereferenced here.
    const CalendarSelection selection{idOf(*state.selectedLevel), *state.selectedYearId,
                                      *state.selectedFormId, *state.selectedSpecialtyId,
                                      state.selectedCourse->id};
    const std::optional<AcademicCalendar> calendar = co_await repository.loadCalendar(selection);
    co_return calendar.has_value();
}

} // namespace

// The lambdas capture the constructor's parameter, not the member of the same name, which is not
// yet initialised while the base is built. The repository must outlive this object.
CalendarViewModel::CalendarViewModel(CalendarRepository &repository, Clock clock, QObject *parent)
    : StudySetupViewModel([&repository] { return repository.getEducationLevels(); },
                          [&repository](qint32 levelId) { return calendarSelectors(repository, levelId); },
                          [&repository](StudySetupState state) { return loadCalendar(repository, state); },
                          parent),
      repository(repository), clock_(std::move(clock))
{
    follow(repository.cachedCalendarFlow(), _cachedCalendar, [this] { emit cachedCalendarChanged(); });
}

void CalendarViewModel::refreshCachedCalendar()
{
    launchQuietly([this]() -> platform::Task<void> { co_await repository.refreshCachedCalendar(); });
}

QVariant CalendarViewModel::calendarList(const Strings &strings) const
{
    const std::optional<CachedCalendar> stored = _cachedCalendar.value();
    if (!stored)
        return {};
    // The date is read from the clock on each call, so a list built earlier keeps its old "today"
    // until it is asked for again.
    return QVariant::fromValue(buildCalendarList(stored->calendar, clock_.today(), strings));
}

} // namespace vintari
