/*
 * Loads the state behind the schedule tab and turns changes of its streams into Qt signals.
 * Construction attaches the signal relays, then the derived streams that mirror and combine the
 * stores, and then launches a start-up coroutine that restores cached values before it follows the
 * selected subject. Each subject passes through handleSubject, which empties the streams of the
 * other kinds of subject and awaits the load of its own. The first subject handled, even none,
 * marks the holder ready. The variant getters at the end read the same streams for QML.
 */
#include "ui/schedule/ScheduleViewModel.h"

#include "data/model/RecordSupport.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "data/repository/ZaochRepository.h"
#include "ui/schedule/FallbackParity.h"

#include <tuple>
#include <variant>

namespace vintari {

using platform::Task;

namespace {

// The one mapping from subject to record key, shared by ownerKey and the pin filter so that both
// agree on whose records are meant.
QString ownerOf(const std::optional<ScheduleSubject> &subject)
{
    return subject ? subject->noteOwner() : QString();
}

} // namespace

ScheduleViewModel::ScheduleViewModel(ScheduleRepository &repository, CalendarRepository &calendarRepository,
                                     SettingsRepository &settingsRepository,
                                     CurriculumRepository &curriculumRepository, PinRepository &pinRepository,
                                     NoteRepository &noteRepository, ZaochRepository &zaochRepository,
                                     TeacherRepository &teacherRepository, Clock clock, ScheduleEffects effects,
                                     QObject *parent)
    : QObject(parent), repository(repository), calendarRepository(calendarRepository),
      settingsRepository(settingsRepository), curriculumRepository(curriculumRepository),
      pinRepository(pinRepository), noteRepository(noteRepository), zaochRepository(zaochRepository),
      teacherRepository(teacherRepository), clock_(std::move(clock)), effects_(std::move(effects))
{
    // The relays come first: each takes its stream's value at that moment as already told, so the
    // writes of the later steps count as changes and are signalled.
    signalChanges();
    startDerivedStreams();
    startReminderFeed();
    scope.launch([this] { return startUp(); });
}

ScheduleViewModel::~ScheduleViewModel() = default;

void ScheduleViewModel::signalChanges()
{
    // A change is told once: by its relay, or earlier by announceChanges, whichever comes first.
    const auto relay = [this](const auto &flow, void (ScheduleViewModel::*changed)()) {
        using Value = std::decay_t<decltype(flow.value())>;
        // Shared rather than captured by value, because the std::function below is copied into the
        // relay and kept in announcers_, and both copies must compare against the same last told
        // value.
        auto told = std::make_shared<Value>(flow.value());
        std::function<void()> announce = [this, flow = flow.asStateFlow(), told, changed] {
            // The current value is read here, not the one that triggered the call, so several
            // quick writes can end in one signal. If isLoading goes from false to true and back
            // before its relay runs, now equals told and nothing is emitted.
            Value now = flow.value();
            // The new value is stored before the signal goes out, so a slot that leads back into
            // this announcement finds nothing left to tell.
            if (now == *told)
                return;
            *told = std::move(now);
            (this->*changed)();
        };
        flow.collectIn(scope, [announce](const auto &) { announce(); });
        // Moved only after the relay has captured its own copy; moving earlier would leave the
        // relay with an unusable callable.
        announcers_.push_back(std::move(announce));
    };
    relay(_schedule, &ScheduleViewModel::scheduleChanged);
    relay(_weekType, &ScheduleViewModel::weekTypeChanged);
    relay(_selectedGroup, &ScheduleViewModel::selectedGroupChanged);
    relay(_isLoading, &ScheduleViewModel::isLoadingChanged);
    relay(_error, &ScheduleViewModel::errorChanged);
    relay(_selectedSubject, &ScheduleViewModel::selectedSubjectChanged);
    relay(_zaochLessons, &ScheduleViewModel::zaochLessonsChanged);
    relay(_teacherWeek, &ScheduleViewModel::teacherWeekChanged);
    relay(_teacherExams, &ScheduleViewModel::teacherExamsChanged);
    relay(_staleSince, &ScheduleViewModel::staleSinceChanged);
    relay(_weekCalendar, &ScheduleViewModel::weekCalendarChanged);
    relay(_examState, &ScheduleViewModel::examStateChanged);
    relay(_lessonNotes, &ScheduleViewModel::lessonNotesChanged);
    relay(_dayEvents, &ScheduleViewModel::dayEventsChanged);
    relay(_lessonPins, &ScheduleViewModel::lessonPinsChanged);
    relay(_academicCalendar, &ScheduleViewModel::academicCalendarChanged);
    relay(_yearTransitionPrompt, &ScheduleViewModel::yearTransitionPromptChanged);
    // Last: the screens made when the state holder becomes ready find every other value told already.
    relay(_isReady, &ScheduleViewModel::isReadyChanged);
}

void ScheduleViewModel::announceChanges()
{
    for (const std::function<void()> &announce : announcers_)
        announce();
}

void ScheduleViewModel::startDerivedStreams()
{
    // Notes and events are mirrored as the store gives them, without the owner filter that the
    // pins get below.
    noteRepository.notesFlow.collectIn(scope, [this](QList<LessonNote> notes) { _lessonNotes.setValue(notes); });
    noteRepository.eventsFlow.collectIn(scope, [this](QList<DayEvent> events) { _dayEvents.setValue(events); });
    // Combined with the subject so that following another one filters the pins again, without
    // waiting for a write to the pin store.
    platform::combine(pinRepository.pinsFlow, _selectedSubject.asFlow(),
                      [](const QList<LessonPin> &pins, const std::optional<ScheduleSubject> &subject) {
                          return ownedBy(pins, ownerOf(subject));
                      })
        .collectIn(scope, [this](QList<LessonPin> pins) { _lessonPins.setValue(pins); });
    calendarRepository.cachedCalendarFlow().collectIn(scope, [this](std::optional<CachedCalendar> cached) {
        // A missing cache entry clears the calendar instead of leaving the previous one standing.
        _academicCalendar.setValue(cached ? std::optional(cached->calendar) : std::nullopt);
    });

    // The detector needs four streams, so they are paired two by two and the pairs combined; a
    // change in any of the four runs it again.
    const auto groupAndCalendar = platform::combine(
        _selectedGroup.asFlow(), _academicCalendar.asFlow(),
        [](const std::optional<Group> &group, const std::optional<AcademicCalendar> &calendar) {
            return std::pair(group, calendar);
        });
    const auto groupsAndSeenYear = platform::combine(
        _allGroups.asFlow(), settingsRepository.yearTransitionSeenFlow,
        [](const QList<Group> &groups, const std::optional<QString> &seen) { return std::pair(groups, seen); });
    platform::combine(groupAndCalendar, groupsAndSeenYear,
                      [this](const auto &first, const auto &second) {
                          // Today is read on each run. A run may also see the still empty group
                          // list, before startUp has filled it.
                          return YearTransitionDetector::detect(clock_.today(), first.first, first.second,
                                                                second.first, second.second);
                      })
        .collectIn(scope,
                   [this](std::optional<YearTransitionPrompt> prompt) { _yearTransitionPrompt.setValue(prompt); });
}

Task<void> ScheduleViewModel::startUp()
{
    const WeekType cachedWeekType = co_await repository.getCachedWeekType();
    _weekType.setValue(cachedWeekType);
    // The entries must be in place before the parity is worked out below, which reads them back
    // from the stream.
    const std::optional<QList<WeekCalendarEntry>> cachedCalendar = co_await repository.getCachedWeekCalendar();
    _weekCalendar.setValue(cachedCalendar.value_or(QList<WeekCalendarEntry>()));

    const QDate today = clock_.today();
    if (!_weekCalendar.value().isEmpty()) {
        // A parity found in the calendar replaces the cached one, while UNKNOWN leaves the cached
        // one standing.
        const WeekType covering = weekTypeForDate(today, today, WeekType::UNKNOWN, _weekCalendar.value());
        if (covering != WeekType::UNKNOWN)
            _weekType.setValue(covering);
    }
    // Last resort: the computed parity is used only when neither the cache nor the calendar gave
    // one.
    if (_weekType.value() == WeekType::UNKNOWN)
        _weekType.setValue(fallbackWeekType(today));

    const std::optional<QList<Group>> groups = co_await repository.getCachedGroups();
    _allGroups.setValue(groups.value_or(QList<Group>()));
    // Shown whatever its group: the full-time load replaces another group's exams.
    const std::optional<CachedExamSchedule> exams = co_await repository.getCachedExamSchedule();
    if (exams)
        _examState.setValue(exams->state);

    // One subject at a time: the next value is taken once this one's load has ended.
    const auto handle = [this](std::optional<ScheduleSubject> subject) { return handleSubject(std::move(subject)); };
    // This comes last because the collection goes on for as long as subjects arrive. Parity,
    // calendar, groups and exams are therefore restored before the first subject can make the
    // holder ready.
    co_await repository.selectedSubjectFlow().collect(handle);
}

// The subject is taken by value, so the coroutine owns it and the pointers from get_if stay valid
// across the awaits.
Task<void> ScheduleViewModel::handleSubject(std::optional<ScheduleSubject> subject)
{
    // Set before any load, so ownerKey and the pin filter already refer to the new subject while
    // its data is still being fetched.
    _selectedSubject.setValue(subject);
    if (subject)
        co_await claimRecords(subject->noteOwner());

    if (!subject) {
        _selectedGroup.setValue(std::nullopt);
        _schedule.setValue(std::nullopt);
        _zaochLessons.setValue({});
        _teacherWeek.setValue(std::nullopt);
        _teacherExams.setValue({});
    } else if (const auto *group = std::get_if<ScheduleSubject::FullTimeGroup>(&*subject)) {
        // This branch does not clear the week itself; replacing it is left to the load, and the
        // same holds for the extramural rows and the teacher's streams in their own branches.
        const Group followed{.id = group->id, .name = group->name};
        _zaochLessons.setValue({});
        _teacherWeek.setValue(std::nullopt);
        _teacherExams.setValue({});
        _selectedGroup.setValue(followed);
        co_await loadFromCacheOrFetch(followed.id);
    } else if (const auto *extramural = std::get_if<ScheduleSubject::ExtramuralGroup>(&*subject)) {
        const QString name = extramural->name;
        _selectedGroup.setValue(std::nullopt);
        _schedule.setValue(std::nullopt);
        _teacherWeek.setValue(std::nullopt);
        _teacherExams.setValue({});
        co_await loadZaoch(ZaochRepository::ZAOCH_GROUP_SECTIONS, name);
    } else {
        // Reached by elimination. A new kind of subject needs its own branch above, since std::get
        // throws when the variant holds another alternative.
        const ScheduleSubject::Teacher teacher = std::get<ScheduleSubject::Teacher>(*subject);
        _selectedGroup.setValue(std::nullopt);
        _schedule.setValue(std::nullopt);
        co_await loadTeacherSubject(teacher);
    }
    // Runs once, after the first subject's load; later subjects leave the flag set.
    if (!_isReady.value()) {
        // Told at once, with the values it comes with, so that a shell waiting for it shows the first
        // page in the frame to come rather than after it.
        _isReady.setValue(true);
        announceChanges();
    }
}

QString ScheduleViewModel::ownerKey() const
{
    // Read at the moment of the call, so a write that asks late gets the key of the subject
    // followed by then.
    return ownerOf(_selectedSubject.value());
}

QVariant ScheduleViewModel::scheduleValue() const
{
    // Like the getters below, it reads the stream itself and not the last told value, so it can be
    // ahead of its change signal.
    return variantOf(_schedule.value());
}

QVariant ScheduleViewModel::selectedGroupValue() const
{
    return variantOf(_selectedGroup.value());
}

QVariant ScheduleViewModel::errorValue() const
{
    return variantOf(_error.value());
}

QVariant ScheduleViewModel::selectedSubjectValue() const
{
    // Hands over the alternative held, such as a Teacher, rather than the ScheduleSubject around
    // it; examState and yearTransitionPrompt do the same.
    return caseOf(_selectedSubject.value());
}

QVariant ScheduleViewModel::teacherWeekValue() const
{
    return variantOf(_teacherWeek.value());
}

QVariant ScheduleViewModel::staleSinceValue() const
{
    return variantOf(_staleSince.value());
}

QVariant ScheduleViewModel::examStateValue() const
{
    return caseOf(_examState.value());
}

QVariant ScheduleViewModel::academicCalendarValue() const
{
    return variantOf(_academicCalendar.value());
}

QVariant ScheduleViewModel::yearTransitionPromptValue() const
{
    return caseOf(_yearTransitionPrompt.value());
}

} // namespace vintari
