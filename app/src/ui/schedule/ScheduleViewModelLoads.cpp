// Loading the followed subject's timetable: the full-time week from the cache or the network with the
// week parity, the automatic set-up of calendar and curriculum, and the extramural and teacher loads.
#include "ui/schedule/ScheduleViewModel.h"

#include "data/model/Rooms.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "ui/schedule/FallbackParity.h"

#include <algorithm>

namespace vintari {

using platform::Cancelled;
using platform::Task;

namespace {

// Turns a caught exception into the text shown as the error; the bytes of what() are read as
// UTF-8.
QString messageOf(const std::exception &failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace

// Gives the sort key used by subjectLessonsForDate. A time such as "09:00—10:30" is cut to "09:00"
// before slotStartMinute sees it; a text without an em dash is passed on whole, so that function's
// own handling of the other dashes still applies.
qint64 startMinutesOf(QStringView time)
{
    // The room slots' reading stops only at a hyphen or an en dash; a lesson's time may use an em dash.
    const qsizetype emDash = time.indexOf(u'—');
    return slotStartMinute(emDash < 0 ? time : time.first(emDash));
}

// Without a selected group nothing happens. The id is copied when the load is launched, so a later
// change of group does not redirect a load already running. The false leaves out the automatic
// set-up, which a refresh by hand does not need.
void ScheduleViewModel::refresh()
{
    const std::optional<Group> group = _selectedGroup.value();
    if (!group)
        return;
    scope.launch([this, groupId = group->id] { return refreshFromNetwork(groupId, false); });
}

// The cached week counts only if it belongs to this group and has at least one day; otherwise
// everything comes from the network. That path starts the automatic set-up itself, hence the true
// and the early return.
Task<void> ScheduleViewModel::loadFromCacheOrFetch(qint32 groupId)
{
    const std::optional<CachedSchedule> cached = co_await repository.getCachedSchedule();
    if (!cached || cached->group.id != groupId || cached->schedule.days.isEmpty()) {
        co_await refreshFromNetwork(groupId, true);
        co_return;
    }
    _schedule.setValue(cached->schedule);
    _error.setValue(std::nullopt);

    // Exams are cached separately from the week, so they carry their own group id and may be
    // missing while the week is there. Only then is the network asked, after the cached week is
    // already on show.
    const std::optional<CachedExamSchedule> cachedExams = co_await repository.getCachedExamSchedule();
    if (cachedExams && cachedExams->groupId == groupId) {
        _examState.setValue(cachedExams->state);
    } else {
        try {
            const ExamScheduleState fetched = co_await repository.refreshExamSchedule(groupId);
            _examState.setValue(fetched);
        } catch (const Cancelled &) {
            // Cancellation is passed on instead of being treated as a failed download. Handlers
            // are tried in order, so this one has to stand before the one for std::exception.
            throw;
        } catch (const std::exception &) {
            // The exams shown stay; the week is what the user came for.
        }
    }
    // Both calls only launch work, so the function ends without waiting for the parity or the
    // set-up.
    refreshWeekTypeInBackground();
    ensureAutoSetup(groupId);
}

// Runs the parity, week and exam downloads one after another, each with its own handler, so one
// that fails does not keep the next from being tried. Whatever fails falls back separately: parity
// to the calculated one, week and exams to the cache.
Task<void> ScheduleViewModel::refreshFromNetwork(qint32 groupId, bool autoSetupCalendar)
{
    _isLoading.setValue(true);
    _error.setValue(std::nullopt);

    try {
        const WeekType fetched = co_await repository.refreshWeekType();
        // An UNKNOWN answer must not overwrite a parity that is already known.
        if (fetched != WeekType::UNKNOWN)
            _weekType.setValue(fetched);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // The week calendar or the fallback below still give a parity.
    }
    // This comes after the request above so that a calendar entry for today wins over the fetched
    // week type. The calculated parity is used only if _weekType is still UNKNOWN after both; a
    // value left from an earlier load also keeps it out.
    co_await refreshWeekCalendar();
    if (_weekType.value() == WeekType::UNKNOWN)
        _weekType.setValue(fallbackWeekType(clock_.today()));

    // The failure is only noted here because co_await is not allowed inside a catch handler; the
    // cache is read further down, once the handler has ended. The flag for the exams exists for
    // the same reason.
    std::optional<QString> weekFailure;
    try {
        const WeekSchedule week = co_await repository.refreshSchedule(groupId);
        _schedule.setValue(week);
        // A fresh week has no age to show, so the mark left by an earlier failed refresh is
        // removed.
        _staleSince.setValue(std::nullopt);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        weekFailure = messageOf(failure);
    }

    bool examsFailed = false;
    try {
        const ExamScheduleState exams = co_await repository.refreshExamSchedule(groupId);
        _examState.setValue(exams);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
        examsFailed = true;
    }
    if (examsFailed) {
        const std::optional<CachedExamSchedule> stored = co_await repository.getCachedExamSchedule();
        // Stored exams are used only if they are this group's. Otherwise the value is emptied, so
        // that another group's exams do not stay beside this group's week.
        _examState.setValue(stored && stored->groupId == groupId ? std::optional(stored->state) : std::nullopt);
    }

    if (weekFailure) {
        // The stored week of this group is shown as it is, even without days, marked with its age.
        const std::optional<CachedSchedule> stored = co_await repository.getCachedSchedule();
        if (stored && stored->group.id == groupId) {
            _schedule.setValue(stored->schedule);
            _staleSince.setValue(stored->cachedAt);
        } else {
            // With nothing stored for this group, the week on show is removed and the failure
            // reported. The error is set only in this branch: when a stored week can be shown, its
            // age mark takes the place of the message.
            _schedule.setValue(std::nullopt);
            _error.setValue(weekFailure);
        }
    }
    // Loading ends only after the cache fallback, so the screen does not pass through an empty
    // state between the failed download and the stored week.
    _isLoading.setValue(false);
    askWidgetRefresh();
    if (autoSetupCalendar)
        ensureAutoSetup(groupId);
}

// Shared by the full refresh and the background one. Failures end here, so callers can go on
// without a handler of their own; only a cancellation gets through.
Task<void> ScheduleViewModel::refreshWeekCalendar()
{
    try {
        const QList<WeekCalendarEntry> entries = co_await repository.refreshWeekCalendar();
        _weekCalendar.setValue(entries);
        const QDate today = clock_.today();
        // UNKNOWN is handed in as the known parity, so a definite answer has to come from the
        // entries. If they give none for today, _weekType keeps its value, while the new entries
        // are stored all the same.
        const WeekType covering = weekTypeForDate(today, today, WeekType::UNKNOWN, entries);
        if (covering != WeekType::UNKNOWN)
            _weekType.setValue(covering);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // What was known stays.
    }
}

// Follows a week served from the cache and runs in its own coroutine, so neither the loading state
// nor the error is touched.
void ScheduleViewModel::refreshWeekTypeInBackground()
{
    scope.launch([this]() -> Task<void> {
        // No fallback here: an UNKNOWN answer shows the lessons of both parities until the user refreshes.
        try {
            const WeekType fetched = co_await repository.refreshWeekType();
            // Unlike in refreshFromNetwork, UNKNOWN is stored too and replaces an earlier parity.
            // The calendar is asked afterwards and can still supply a definite one.
            _weekType.setValue(fetched);
        } catch (const Cancelled &) {
            throw;
        } catch (const std::exception &) {
        }
        co_await refreshWeekCalendar();
        askWidgetRefresh();
    });
}

// The effect is optional. An exception must not leave this function: refreshFromNetwork calls it
// before ensureAutoSetup, which would then be skipped.
void ScheduleViewModel::askWidgetRefresh()
{
    if (!effects_.refreshWidget)
        return;
    try {
        effects_.refreshWidget();
    } catch (const std::exception &) {
        // The widget keeps its last picture.
    }
}

// Starts the set-up once per followed group. Only the last attempted id is remembered, so
// following groups 5, 5, 7, 5 starts it three times: the second call is dropped, the last one is
// not.
void ScheduleViewModel::ensureAutoSetup(qint32 groupId)
{
    if (autoSetupAttemptedForGroup.load(std::memory_order_acquire) == groupId)
        return;
    const std::optional<Group> group = _selectedGroup.value();
    if (!group)
        return;
    // The id is stored before the launch, so a second call made while the set-up is still running
    // returns at the check above. Without a selected group the function has already returned
    // unmarked, and a later call can try again.
    autoSetupAttemptedForGroup.store(groupId, std::memory_order_release);
    scope.launch([this, followed = *group] { return autoSetup(followed); });
}

Task<void> ScheduleViewModel::autoSetup(Group group)
{
    std::optional<QString> previous;
    try {
        previous = co_await settingsRepository.getAutoSetupGroup();
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
    }
    // An empty optional compares unequal to any string, so a group never recorded, or one that
    // could not be read, counts as changed and both parts are set up anew.
    const bool groupChanged = previous != group.name;
    // Both steps keep their failures to themselves, so the name is recorded even if nothing was
    // found. The next run then sees an unchanged group and repeats only a part that is missing,
    // empty or out of date.
    co_await setUpCalendar(group.name, groupChanged);
    co_await setUpCurriculum(group.name, groupChanged);
    try {
        co_await settingsRepository.setAutoSetupGroup(group.name);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // The next start sets both up again, which is harmless.
    }
}

Task<void> ScheduleViewModel::setUpCalendar(QString name, bool groupChanged)
{
    try {
        // The predicate accepts anything, so this takes the first value the flow gives, an empty
        // one included, and does not wait for a calendar to appear.
        const std::optional<CachedCalendar> cached =
            co_await calendarRepository.cachedCalendarFlow().first([](const auto &) { return true; });
        const std::optional<AcademicCalendar> calendar = cached ? std::optional(cached->calendar) : std::nullopt;
        // If the first semester began on 1 September 2024, the calendar still serves on 31 August
        // 2025 and is renewed from 1 September 2025. Without a start date this test is skipped and
        // only the other conditions decide.
        const QDate today = clock_.today();
        // A calendar serves one academic year: from a year after its first semester began it is renewed.
        const bool needed = groupChanged || !calendar ||
                            (calendar->semesters.isEmpty() && calendar->meta.standard.isEmpty()) ||
                            (calendar->meta.semester1Start && today >= calendar->meta.semester1Start->addYears(1));
        if (needed) {
            // Named first: GCC 12 destroys a capturing lambda made inside a co_await expression twice.
            const std::function<Task<void>()> clear = [this] { return calendarRepository.clearCache(); };
            const std::function<Task<bool>()> setUp = [this, name] { return calendarRepository.tryAutoSetup(name); };
            co_await setUpAgain(QStringLiteral("calendar"), cached.has_value(), clear, setUp);
        }
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
    }
}

// Works like setUpCalendar but without a test of age: a stored curriculum stays until the group
// changes or it turns out to have neither disciplines nor a standard.
Task<void> ScheduleViewModel::setUpCurriculum(QString name, bool groupChanged)
{
    try {
        const std::optional<CachedCurriculum> cached =
            co_await curriculumRepository.cachedCurriculumFlow().first([](const auto &) { return true; });
        const std::optional<Curriculum> curriculum = cached ? std::optional(cached->curriculum) : std::nullopt;
        const bool needed = groupChanged || !curriculum ||
                            (curriculum->disciplines.isEmpty() && curriculum->meta.standard.isEmpty());
        if (needed) {
            const std::function<Task<void>()> clear = [this] { return curriculumRepository.clearCache(); };
            const std::function<Task<bool>()> setUp = [this, name] { return curriculumRepository.tryAutoSetup(name); };
            co_await setUpAgain(QStringLiteral("curriculum"), cached.has_value(), clear, setUp);
        }
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
    }
}

// Clears first, so that data of the previous group does not remain when nothing is found for the
// new one. A failed clearing does not stop the set-up. The functions are taken by value because
// the coroutine still needs them after it has been suspended.
Task<void> ScheduleViewModel::setUpAgain(QString step, bool stored, std::function<Task<void>()> clear,
                                         std::function<Task<bool>()> setUp)
{
    if (stored) {
        try {
            co_await clear();
        } catch (const Cancelled &) {
            throw;
        } catch (const std::exception &) {
        }
    }
    // An exception from the set-up counts as not found: found stays false and is reported as
    // "failed".
    bool found = false;
    try {
        found = co_await setUp();
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &) {
    }
    reportAutoSetup(step, found);
}

void ScheduleViewModel::reportAutoSetup(const QString &step, bool ok)
{
    if (!effects_.track)
        return;
    platform::json::Json extra = platform::json::Json::object();
    extra["source"] = step.toStdString();
    extra["outcome"] = ok ? "ok" : "failed";
    try {
        effects_.track(QStringLiteral("auto_setup"), extra);
    } catch (const std::exception &) {
        // Analytics never interrupts the user.
    }
}

// On failure the lessons already shown are kept and the message is set beside them; only a
// successful answer replaces the list.
Task<void> ScheduleViewModel::loadZaoch(QStringList sections, QString key)
{
    _isLoading.setValue(true);
    _error.setValue(std::nullopt);
    try {
        const QList<ZaochLesson> lessons = co_await zaochRepository.getLessons(sections, key);
        _zaochLessons.setValue(lessons);
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        _error.setValue(messageOf(failure));
    }
    _isLoading.setValue(false);
}

// A teacher can have an extramural part, a full-time part or both. A part the teacher lacks is
// emptied, so that rows of the teacher followed before do not remain. Both parts share one
// handler: if the extramural request throws, the full-time one is not made.
Task<void> ScheduleViewModel::loadTeacherSubject(ScheduleSubject::Teacher teacher)
{
    _isLoading.setValue(true);
    _error.setValue(std::nullopt);
    try {
        if (teacher.extramuralKey) {
            const QList<ZaochLesson> lessons =
                co_await zaochRepository.getLessons(ZaochRepository::ZAOCH_TEACHER_SECTIONS, *teacher.extramuralKey);
            _zaochLessons.setValue(lessons);
        } else {
            _zaochLessons.setValue({});
        }
        if (teacher.fullTimeId && teacher.fullTimeName) {
            const std::optional<TeacherSchedule> week =
                co_await teacherRepository.getSchedule(*teacher.fullTimeId, *teacher.fullTimeName);
            _teacherWeek.setValue(week);
            const ExamScheduleState exams =
                co_await teacherRepository.getExamSchedule(*teacher.fullTimeId, *teacher.fullTimeName);
            // Only the Ready state carries exams; any other state becomes an empty list, not an
            // error.
            const auto *ready = std::get_if<ExamScheduleState::Ready>(&exams);
            _teacherExams.setValue(ready ? ready->exams : QList<Exam>());
        } else {
            _teacherWeek.setValue(std::nullopt);
            _teacherExams.setValue({});
        }
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        _error.setValue(messageOf(failure));
    }
    _isLoading.setValue(false);
}

// Merges the dated extramural rows, the teacher's exams and, if asked for, the teacher's weekly
// lessons into one day. The first two are matched by date alone; weekType affects only the weekly
// lessons.
QList<Lesson> ScheduleViewModel::subjectLessonsForDate(QDate date, WeekType weekType, bool withTeacherWeek) const
{
    QList<Lesson> lessons;
    for (const ZaochLesson &row : _zaochLessons.value()) {
        if (row.date == date)
            lessons.append(Lesson{.time = row.time,
                                  .subject = row.subject,
                                  .type = row.isExam ? LessonType::EXAM : LessonType::OTHER,
                                  .frequency = Frequency::WEEKLY,
                                  .room = row.room,
                                  .teacher = row.who});
    }
    // An exam's time is the university's wall-clock time as published: no zone applies.
    for (const Exam &exam : _teacherExams.value()) {
        if (exam.dateTime.date() == date)
            lessons.append(Lesson{.time = exam.dateTime.time().toString(QStringLiteral("HH:mm")),
                                  .subject = exam.subject,
                                  .type = LessonType::EXAM,
                                  .frequency = Frequency::WEEKLY,
                                  .room = exam.room,
                                  .teacher = exam.teacher});
    }
    const std::optional<TeacherSchedule> week = _teacherWeek.value();
    if (withTeacherWeek && week) {
        if (const std::optional<TeacherDaySchedule> day = firstDayFor(week->days, date)) {
            // The lesson's teacher field carries the groups here, since the teacher is the one
            // being followed: groups A and B become "A, B".
            for (const TeacherLesson &lesson : day->lessons) {
                if (occursIn(lesson.frequency, weekType))
                    lessons.append(Lesson{.time = lesson.time,
                                          .subject = lesson.subject,
                                          .type = lesson.type,
                                          .frequency = lesson.frequency,
                                          .room = lesson.room,
                                          .teacher = lesson.groups.join(QStringLiteral(", "))});
            }
        }
    }
    // The sort is stable, so entries that start at the same minute keep the order in which they
    // were added: extramural rows, then exams, then weekly lessons.
    std::stable_sort(lessons.begin(), lessons.end(), [](const Lesson &a, const Lesson &b) {
        return startMinutesOf(a.time) < startMinutesOf(b.time);
    });
    return lessons;
}

} // namespace vintari
