// The user's records of the followed subject (notes, day events, pins), the answers to the year-transition
// prompt, and the feed that hands the timetable to the reminder planner whenever it settles.
#include "ui/schedule/ScheduleViewModel.h"

#include "data/model/TextRules.h"
#include "data/notification/NotificationPlanner.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"

#include <QLoggingCategory>

#include <chrono>
#include <variant>

namespace vintari {

using platform::Cancelled;
using platform::Task;

namespace {

Q_LOGGING_CATEGORY(lcSchedule, "vintari.schedule")

// One complete set of the reminder planner's inputs.
struct Inputs {
    std::optional<WeekSchedule> schedule;
    WeekType weekType = WeekType::UNKNOWN;
    QList<WeekCalendarEntry> weekCalendar;
    std::optional<AcademicCalendar> calendar;
    NotificationSettings settings;
    std::optional<Group> group;

    friend bool operator==(const Inputs &, const Inputs &) = default;
};

// Carries the three calendar-related values through the nested combine calls of startReminderFeed,
// each of which joins two flows.
struct Parity {
    WeekType weekType = WeekType::UNKNOWN;
    QList<WeekCalendarEntry> weekCalendar;
    std::optional<AcademicCalendar> calendar;
};

// Changes that follow each other within this time lead to a single planning run: with changes at
// 0, 200 and 400 ms, planning starts at about 900 ms with the last values.
constexpr std::chrono::milliseconds settleTime(500);

// Does the planning away from the main thread and then returns to it. Inputs and clock are taken
// by value, so the work uses its own copies while the view model goes on changing.
Task<void> plan(Inputs inputs, Clock clock)
{
    co_await platform::onBackground();
    try {
        NotificationPlanner::reschedule(inputs.schedule, inputs.weekType, inputs.weekCalendar, inputs.calendar,
                                        inputs.settings, inputs.group, clock);
    } catch (...) {
        // The next settled inputs plan again.
    }
    // The handler above lets nothing out, so this switch back is reached after a failed planning
    // too, and the feed is not ended by an exception.
    co_await platform::onMain();
}

} // namespace

// Joins six sources pairwise into one Inputs value, so that a change in any of them plans the
// reminders again from a complete set. In the final step first holds settings and schedule, second
// holds the parity data and the group.
void ScheduleViewModel::startReminderFeed()
{
    const auto parity = platform::combine(
        platform::combine(_weekType.asFlow(), _weekCalendar.asFlow(),
                          [](WeekType weekType, const QList<WeekCalendarEntry> &weekCalendar) {
                              return std::pair(weekType, weekCalendar);
                          }),
        _academicCalendar.asFlow(), [](const auto &known, const std::optional<AcademicCalendar> &calendar) {
            return Parity{.weekType = known.first, .weekCalendar = known.second, .calendar = calendar};
        });
    const auto settingsAndWeek = platform::combine(
        settingsRepository.notificationSettingsFlow, _schedule.asFlow(),
        [](const NotificationSettings &settings, const std::optional<WeekSchedule> &schedule) {
            return std::pair(settings, schedule);
        });
    const auto parityAndGroup = platform::combine(
        parity, _selectedGroup.asFlow(),
        [](const Parity &known, const std::optional<Group> &group) { return std::pair(known, group); });
    // Every settled value is planned, even one equal to the last: the planner replaces all reminders.
    platform::combine(settingsAndWeek, parityAndGroup,
                      [](const auto &first, const auto &second) {
                          return Inputs{.schedule = first.second,
                                        .weekType = second.first.weekType,
                                        .weekCalendar = second.first.weekCalendar,
                                        .calendar = second.first.calendar,
                                        .settings = first.first,
                                        .group = second.second};
                      })
        .debounce(settleTime)
        .collectIn(scope, [this](Inputs inputs) { return plan(std::move(inputs), clock_); });
}

// Common path of the writes the user starts. The caller gets no result: a failed write appears
// only in the log, while a cancellation is passed on.
void ScheduleViewModel::launchWrite(std::function<Task<void>()> write)
{
    scope.launch([write = std::move(write)]() -> Task<void> {
        try {
            co_await write();
        } catch (const Cancelled &) {
            throw;
        } catch (const std::exception &failure) {
            qCWarning(lcSchedule) << "A record could not be stored:" << failure.what();
        }
    });
}

Task<void> ScheduleViewModel::claimRecords(QString owner)
{
    // The claims are independent writes: a store that refuses one still gets the other, and the subject
    // is followed either way.
    try {
        co_await noteRepository.claimLegacyNotes(owner);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        qCWarning(lcSchedule) << "Notes without an owner could not be claimed:" << failure.what();
    }
    try {
        co_await pinRepository.claimLegacyPins(owner);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        qCWarning(lcSchedule) << "Pins without an owner could not be claimed:" << failure.what();
    }
}

// The weekday is always taken from the date, and the date itself is kept only for a single day.
// For Monday 2 September 2024 a note has dayOfWeek 1 and date "2024-09-02"; with everyWeek the
// date is an empty string.
void ScheduleViewModel::saveNote(QString subject, QDate date, QString text, bool everyWeek,
                                 std::optional<LessonNote> replacing)
{
    const LessonNote note{.subject = subject,
                          .dayOfWeek = date.dayOfWeek(),
                          .text = text,
                          .updatedAt = clock_.nowMillis(),
                          .owner = ownerKey(),
                          .date = everyWeek ? QString() : date.toString(Qt::ISODate)};
    // The note is complete before the launch, so its owner and time are those of the moment of
    // saving, even if the write runs later.
    launchWrite([this, note, replacing] { return noteRepository.saveNote(note, replacing); });
}

void ScheduleViewModel::deleteNote(LessonNote note)
{
    launchWrite([this, note] { return noteRepository.deleteNote(note); });
}

// An edited event keeps its id and its owner, so it remains the same record even if another
// subject is followed by now. A new one takes the current time in milliseconds as its id. Text and
// room are trimmed; the time is stored as given.
void ScheduleViewModel::saveEvent(QDate date, QString time, QString text, QString room,
                                  std::optional<DayEvent> editing)
{
    const DayEvent event{.id = editing ? editing->id : clock_.nowMillis(),
                         .owner = editing ? editing->owner : ownerKey(),
                         .date = date.toString(Qt::ISODate),
                         .time = time,
                         .text = trimText(text),
                         .room = trimText(room)};
    launchWrite([this, event] { return noteRepository.saveEvent(event); });
}

void ScheduleViewModel::deleteEvent(DayEvent event)
{
    launchWrite([this, event] { return noteRepository.deleteEvent(event); });
}

// Whatever owner the caller put into the pin is replaced by the current one. The key is read
// inside the write, not before the launch as in saveNote.
void ScheduleViewModel::pinLesson(LessonPin pin)
{
    launchWrite([this, pin] {
        LessonPin owned = pin;
        owned.owner = ownerKey();
        return pinRepository.pinLesson(owned);
    });
}

// A pin is addressed by week, weekday, time slot and owner together, so removing it needs the same
// four values, with the owner again taken from the followed subject.
void ScheduleViewModel::unpinLesson(qint32 weekStartEpochDays, qint32 dayOfWeekIso, QString timeSlot)
{
    launchWrite([this, weekStartEpochDays, dayOfWeekIso, timeSlot] {
        return pinRepository.unpinLesson(weekStartEpochDays, dayOfWeekIso, timeSlot, ownerKey());
    });
}

// The order matters: if marking the year throws, the group is not saved and launchWrite logs the
// failure. The group changes only after the prompt has been recorded as answered.
void ScheduleViewModel::acceptYearTransition(YearTransitionPrompt::NextCourse prompt)
{
    launchWrite([this, prompt]() -> Task<void> {
        co_await settingsRepository.markYearTransitionSeen(prompt.academicYear);
        co_await repository.saveSelectedGroup(prompt.nextGroup);
    });
}

// Only the year is recorded; the selected group stays. The generic lambda requires an academicYear
// in each case of the prompt, so a new case without one will not compile. The cast hands
// std::visit the variant that the prompt type is built on.
void ScheduleViewModel::dismissYearTransition(YearTransitionPrompt prompt)
{
    const QString year = std::visit([](const auto &known) { return known.academicYear; },
                                    static_cast<const YearTransitionPrompt::Cases &>(prompt));
    launchWrite([this, year] { return settingsRepository.markYearTransitionSeen(year); });
}

} // namespace vintari
