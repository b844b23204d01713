// The schedule tab's state: the followed subject's week, exams, week parity and personal records, loaded
// from the repositories and kept as streams for the whole interface, and the feed of the reminder planner.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"
#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/VeltTime.h"
#include "data/model/YearTransition.h"
#include "data/model/Zaoch.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/json/JsonCodec.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace vintari {

class CalendarRepository;
class CurriculumRepository;
class NoteRepository;
class PinRepository;
class ScheduleRepository;
class SettingsRepository;
class TeacherRepository;
class ZaochRepository;

// What the state holder asks of the world outside the core; an empty callable does nothing.
struct ScheduleEffects {
    // Rebuilds the home-screen widget soon.
    std::function<void()> refreshWidget;
    // Sends an analytics event without a screen; `extra` is a JSON object.
    std::function<void(const QString &name, const platform::json::Json &extra)> track;
};

// Minutes after midnight at which a lesson's time text starts, only for ordering: the text before the
// first hyphen, en dash or em dash read as "h:m", a missing or unreadable part counting as 0.
[[nodiscard]] qint64 startMinutesOf(QStringView time);

// Made once by the tab shell and shared by the screens that need the followed group. Every stream is
// written on the main thread by tasks of the state holder's own scope, which ends with it. Optionals and
// closed families reach QML as a QVariant holding the value (a family's case), empty for none.
class ScheduleViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant schedule READ scheduleValue NOTIFY scheduleChanged)
    Q_PROPERTY(vintari::WeekType weekType READ weekTypeValue NOTIFY weekTypeChanged)
    Q_PROPERTY(QVariant selectedGroup READ selectedGroupValue NOTIFY selectedGroupChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariant error READ errorValue NOTIFY errorChanged)
    Q_PROPERTY(bool isReady READ isReadyValue NOTIFY isReadyChanged)
    Q_PROPERTY(QVariant selectedSubject READ selectedSubjectValue NOTIFY selectedSubjectChanged)
    Q_PROPERTY(QList<vintari::ZaochLesson> zaochLessons READ zaochLessonsValue NOTIFY zaochLessonsChanged)
    Q_PROPERTY(QVariant teacherWeek READ teacherWeekValue NOTIFY teacherWeekChanged)
    Q_PROPERTY(QList<vintari::Exam> teacherExams READ teacherExamsValue NOTIFY teacherExamsChanged)
    Q_PROPERTY(QVariant staleSince READ staleSinceValue NOTIFY staleSinceChanged)
    Q_PROPERTY(QList<vintari::WeekCalendarEntry> weekCalendar READ weekCalendarValue NOTIFY weekCalendarChanged)
    Q_PROPERTY(QVariant examState READ examStateValue NOTIFY examStateChanged)
    Q_PROPERTY(QList<vintari::LessonNote> lessonNotes READ lessonNotesValue NOTIFY lessonNotesChanged)
    Q_PROPERTY(QList<vintari::DayEvent> dayEvents READ dayEventsValue NOTIFY dayEventsChanged)
    Q_PROPERTY(QList<vintari::LessonPin> lessonPins READ lessonPinsValue NOTIFY lessonPinsChanged)
    Q_PROPERTY(QVariant academicCalendar READ academicCalendarValue NOTIFY academicCalendarChanged)
    Q_PROPERTY(QVariant yearTransitionPrompt READ yearTransitionPromptValue NOTIFY yearTransitionPromptChanged)

public:
    // Starts the reminder feed, then the start-up, without waiting for either. The repositories must
    // outlive the state holder; the clock gives today at the university and the instant of records.
    ScheduleViewModel(ScheduleRepository &repository, CalendarRepository &calendarRepository,
                      SettingsRepository &settingsRepository, CurriculumRepository &curriculumRepository,
                      PinRepository &pinRepository, NoteRepository &noteRepository,
                      ZaochRepository &zaochRepository, TeacherRepository &teacherRepository,
                      Clock clock = Clock(), ScheduleEffects effects = {}, QObject *parent = nullptr);
    // Ends every task of the state holder; a planning call already running completes first.
    ~ScheduleViewModel() override;

    [[nodiscard]] platform::StateFlow<std::optional<WeekSchedule>> schedule() const { return _schedule.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<WeekType> weekType() const { return _weekType.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<Group>> selectedGroup() const { return _selectedGroup.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<QString>> error() const { return _error.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isReady() const { return _isReady.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<ScheduleSubject>> selectedSubject() const
    {
        return _selectedSubject.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<QList<ZaochLesson>> zaochLessons() const { return _zaochLessons.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<TeacherSchedule>> teacherWeek() const { return _teacherWeek.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<Exam>> teacherExams() const { return _teacherExams.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<qint64>> staleSince() const { return _staleSince.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<WeekCalendarEntry>> weekCalendar() const { return _weekCalendar.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<ExamScheduleState>> examState() const { return _examState.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<LessonNote>> lessonNotes() const { return _lessonNotes.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<DayEvent>> dayEvents() const { return _dayEvents.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<LessonPin>> lessonPins() const { return _lessonPins.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<AcademicCalendar>> academicCalendar() const
    {
        return _academicCalendar.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<std::optional<YearTransitionPrompt>> yearTransitionPrompt() const
    {
        return _yearTransitionPrompt.asStateFlow();
    }

    // The clock the state holder reads, for the screen's own notion of now.
    [[nodiscard]] const Clock &clock() const { return clock_; }

    // The lessons of an extramural group or a teacher on `date`: the extramural rows, the teacher's
    // exams and, when asked, the teacher's week for that parity, ordered by start with ties in that order.
    [[nodiscard]] QList<Lesson> subjectLessonsForDate(QDate date, WeekType weekType, bool withTeacherWeek) const;

    // Fetches the followed full-time group's week again; nothing for any other subject.
    Q_INVOKABLE void refresh();

    // Each operation below returns at once; its write reaches the streams through the stores.
    void saveNote(QString subject, QDate date, QString text, bool everyWeek, std::optional<LessonNote> replacing);
    void deleteNote(LessonNote note);
    // A new event when `editing` is none; an edited one keeps its id and owner.
    void saveEvent(QDate date, QString time, QString text, QString room, std::optional<DayEvent> editing);
    void deleteEvent(DayEvent event);
    // The pin is stored under the subject followed when the write runs.
    void pinLesson(LessonPin pin);
    void unpinLesson(qint32 weekStartEpochDays, qint32 dayOfWeekIso, QString timeSlot);
    // Stores the answered year, then follows the next course's group.
    void acceptYearTransition(YearTransitionPrompt::NextCourse prompt);
    void dismissYearTransition(YearTransitionPrompt prompt);

    [[nodiscard]] QVariant scheduleValue() const;
    [[nodiscard]] WeekType weekTypeValue() const { return _weekType.value(); }
    [[nodiscard]] QVariant selectedGroupValue() const;
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] QVariant errorValue() const;
    [[nodiscard]] bool isReadyValue() const { return _isReady.value(); }
    [[nodiscard]] QVariant selectedSubjectValue() const;
    [[nodiscard]] QList<ZaochLesson> zaochLessonsValue() const { return _zaochLessons.value(); }
    [[nodiscard]] QVariant teacherWeekValue() const;
    [[nodiscard]] QList<Exam> teacherExamsValue() const { return _teacherExams.value(); }
    [[nodiscard]] QVariant staleSinceValue() const;
    [[nodiscard]] QList<WeekCalendarEntry> weekCalendarValue() const { return _weekCalendar.value(); }
    [[nodiscard]] QVariant examStateValue() const;
    [[nodiscard]] QList<LessonNote> lessonNotesValue() const { return _lessonNotes.value(); }
    [[nodiscard]] QList<DayEvent> dayEventsValue() const { return _dayEvents.value(); }
    [[nodiscard]] QList<LessonPin> lessonPinsValue() const { return _lessonPins.value(); }
    [[nodiscard]] QVariant academicCalendarValue() const;
    [[nodiscard]] QVariant yearTransitionPromptValue() const;

signals:
    void scheduleChanged();
    void weekTypeChanged();
    void selectedGroupChanged();
    void isLoadingChanged();
    void errorChanged();
    void isReadyChanged();
    void selectedSubjectChanged();
    void zaochLessonsChanged();
    void teacherWeekChanged();
    void teacherExamsChanged();
    void staleSinceChanged();
    void weekCalendarChanged();
    void examStateChanged();
    void lessonNotesChanged();
    void dayEventsChanged();
    void lessonPinsChanged();
    void academicCalendarChanged();
    void yearTransitionPromptChanged();

private:
    // The marker's value while no set-up was started: no group id reaches it.
    static constexpr qint64 NO_GROUP = std::numeric_limits<qint64>::min();

    void signalChanges();
    // Emits at once the change signal of every value that differs from what its signal last told;
    // the relayed changes still on their way then find nothing new to tell.
    void announceChanges();
    void startDerivedStreams();
    void startReminderFeed();
    platform::Task<void> startUp();
    platform::Task<void> handleSubject(std::optional<ScheduleSubject> subject);
    platform::Task<void> claimRecords(QString owner);

    platform::Task<void> loadFromCacheOrFetch(qint32 groupId);
    platform::Task<void> refreshFromNetwork(qint32 groupId, bool autoSetupCalendar);
    platform::Task<void> refreshWeekCalendar();
    void refreshWeekTypeInBackground();
    void ensureAutoSetup(qint32 groupId);
    platform::Task<void> autoSetup(Group group);
    platform::Task<void> setUpCalendar(QString name, bool groupChanged);
    platform::Task<void> setUpCurriculum(QString name, bool groupChanged);
    // Clears what is stored (when something is), sets it up for the group and reports the outcome.
    platform::Task<void> setUpAgain(QString step, bool stored, std::function<platform::Task<void>()> clear,
                                    std::function<platform::Task<bool>()> setUp);
    void reportAutoSetup(const QString &step, bool ok);
    void askWidgetRefresh();

    platform::Task<void> loadZaoch(QStringList sections, QString key);
    platform::Task<void> loadTeacherSubject(ScheduleSubject::Teacher teacher);

    // The key of the followed subject's records; empty while none is followed.
    [[nodiscard]] QString ownerKey() const;
    // Runs a write of the user's records; a failed store leaves the state holder going.
    void launchWrite(std::function<platform::Task<void>()> write);

    ScheduleRepository &repository;
    CalendarRepository &calendarRepository;
    SettingsRepository &settingsRepository;
    CurriculumRepository &curriculumRepository;
    PinRepository &pinRepository;
    NoteRepository &noteRepository;
    ZaochRepository &zaochRepository;
    TeacherRepository &teacherRepository;
    Clock clock_;
    ScheduleEffects effects_;

    platform::MutableStateFlow<std::optional<WeekSchedule>> _schedule;
    platform::MutableStateFlow<WeekType> _weekType{WeekType::UNKNOWN};
    platform::MutableStateFlow<std::optional<Group>> _selectedGroup;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<std::optional<QString>> _error;
    platform::MutableStateFlow<bool> _isReady{false};
    platform::MutableStateFlow<std::optional<ScheduleSubject>> _selectedSubject;
    platform::MutableStateFlow<QList<ZaochLesson>> _zaochLessons;
    platform::MutableStateFlow<std::optional<TeacherSchedule>> _teacherWeek;
    platform::MutableStateFlow<QList<Exam>> _teacherExams;
    platform::MutableStateFlow<std::optional<qint64>> _staleSince;
    platform::MutableStateFlow<QList<WeekCalendarEntry>> _weekCalendar;
    platform::MutableStateFlow<std::optional<ExamScheduleState>> _examState;
    platform::MutableStateFlow<QList<LessonNote>> _lessonNotes;
    platform::MutableStateFlow<QList<DayEvent>> _dayEvents;
    platform::MutableStateFlow<QList<LessonPin>> _lessonPins;
    platform::MutableStateFlow<std::optional<AcademicCalendar>> _academicCalendar;
    platform::MutableStateFlow<std::optional<YearTransitionPrompt>> _yearTransitionPrompt;
    platform::MutableStateFlow<QList<Group>> _allGroups;
    // Each value's announcement, in the order of signalChanges.
    std::vector<std::function<void()>> announcers_;

    // The group whose set-up task was started last; written by the main thread only.
    std::atomic<qint64> autoSetupAttemptedForGroup{NO_GROUP};

    // Last, so that it ends first: no task outlives the members it uses.
    platform::Scope scope;
};

} // namespace vintari
