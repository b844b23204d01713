// Which form each date of the schedule's day pager takes and with what: a teaching day, a day without
// lessons, a status page, or an exam-session page; and the lesson count the week strip shows per date.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"
#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Zaoch.h"
#include "ui/schedule/DayListModel.h"
#include "ui/schedule/ExamPageRules.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>

namespace vintari {

class ScheduleViewModel;

// The pager page that shows today.
inline constexpr int TODAY_PAGE = 5000;

// One date's page. `form` is "day" (the lessons of `dayPage`), "emptyDay" (its day name, date and
// all-day entries above the events), "status" or "exam"; every form but "day" lists `events` below.
// `colorRole` and `subtitleStyle` name the theme's colour role and text style of a status page.
struct PageSpec {
    Q_GADGET
    Q_PROPERTY(QString form MEMBER form CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(QString dayName MEMBER dayName CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
    Q_PROPERTY(vintari::DayPageInput dayPage MEMBER dayPage CONSTANT)
    Q_PROPERTY(bool hasTitle MEMBER hasTitle CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool hasSubtitle MEMBER hasSubtitle CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString colorRole MEMBER colorRole CONSTANT)
    Q_PROPERTY(QString subtitleStyle MEMBER subtitleStyle CONSTANT)
    Q_PROPERTY(bool hasNext MEMBER hasNext CONSTANT)
    Q_PROPERTY(QString nextDate MEMBER nextDate CONSTANT)
    Q_PROPERTY(QString nextDateText MEMBER nextDateText CONSTANT)
    Q_PROPERTY(int nextPage MEMBER nextPage CONSTANT)
    Q_PROPERTY(vintari::ExamPageSpec exam MEMBER exam CONSTANT)
    Q_PROPERTY(QList<vintari::DayEvent> events MEMBER events CONSTANT)
    Q_PROPERTY(bool eventsRoutable MEMBER eventsRoutable CONSTANT)
public:
    QString form;
    QString date;
    QString dateText;
    QString dayName;
    bool isToday = false;
    // The date's parity (a page of an extramural group or a teacher hands its day page UNKNOWN instead).
    WeekType weekType = WeekType::UNKNOWN;
    DayPageInput dayPage;
    bool hasTitle = false;
    QString title;
    bool hasSubtitle = false;
    QString subtitle;
    QString colorRole;
    QString subtitleStyle = QStringLiteral("bodyMedium");
    // The next date with lessons (an empty day of an extramural group or a teacher).
    bool hasNext = false;
    QString nextDate;
    QString nextDateText;
    int nextPage = 0;
    ExamPageSpec exam;
    QList<DayEvent> events;
    bool eventsRoutable = false;

    friend bool operator==(const PageSpec &, const PageSpec &) = default;
};

// What the pages are built from: the screen's clock and navigator state and the state holder's values.
struct PageInputs {
    QDate today;
    QDateTime currentTime;
    bool navAvailable = false;
    std::optional<ScheduleSubject> selectedSubject;
    std::optional<WeekSchedule> schedule;
    WeekType weekType = WeekType::UNKNOWN;
    QList<WeekCalendarEntry> weekCalendar;
    std::optional<AcademicCalendar> calendar;
    std::optional<ExamScheduleState> examState;
    QList<LessonPin> lessonPins;
    QList<LessonNote> lessonNotes;
    QList<DayEvent> dayEvents;
    QList<ZaochLesson> zaochLessons;
    std::optional<TeacherSchedule> teacherWeek;
    QList<Exam> teacherExams;
    // The state holder's lessons of an extramural group or a teacher for a date.
    std::function<QList<Lesson>(QDate date, WeekType weekType, bool withTeacherWeek)> subjectLessonsForDate;
};

// Days the search for the next date with lessons looks ahead.
inline constexpr int NEXT_DATE_HORIZON = 400;

// Builds pages from one set of inputs and remembers, per date, the next date with lessons until an input
// that search reads changes.
class PageBuilder {
public:
    PageBuilder() = default;
    explicit PageBuilder(PageInputs inputs);

    void setInputs(PageInputs inputs);
    [[nodiscard]] const PageInputs &inputs() const { return inputs_; }

    [[nodiscard]] PageSpec page(QDate date, const Strings &strings);
    [[nodiscard]] qint32 lessonCount(QDate date) const;
    // The first of the 400 days after the date on which the followed extramural group or teacher has lessons.
    [[nodiscard]] std::optional<QDate> nextLessonDate(QDate date);

private:
    [[nodiscard]] bool nonGroupSubject() const;
    [[nodiscard]] QString noteOwner() const;
    [[nodiscard]] WeekType weekTypeOf(QDate date) const;
    [[nodiscard]] QList<Lesson> subjectLessons(QDate date) const;

    PageInputs inputs_;
    std::map<QDate, std::optional<QDate>> nextDates_;
};

// The pages for views: reads the state holder, is told the screen's clock and the navigator's state, and
// answers by page number. `revision` changes whenever any answer may have changed.
class SchedulePages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QDateTime currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(bool navAvailable READ navAvailable WRITE setNavAvailable NOTIFY navAvailableChanged)
    Q_PROPERTY(vintari::Strings strings READ strings WRITE setStrings NOTIFY stringsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit SchedulePages(QObject *parent = nullptr);

    [[nodiscard]] QObject *viewModel() const;
    void setViewModel(QObject *viewModel);
    [[nodiscard]] QDateTime currentTime() const { return builder_.inputs().currentTime; }
    void setCurrentTime(const QDateTime &currentTime);
    [[nodiscard]] bool navAvailable() const { return builder_.inputs().navAvailable; }
    void setNavAvailable(bool navAvailable);
    [[nodiscard]] Strings strings() const { return strings_; }
    void setStrings(const Strings &strings);
    [[nodiscard]] int revision() const { return revision_; }

    // The date of a pager page: today moved by the page's distance from today's page.
    Q_INVOKABLE [[nodiscard]] QString dateOfPage(int page) const;
    Q_INVOKABLE [[nodiscard]] vintari::PageSpec page(int page);
    Q_INVOKABLE [[nodiscard]] int lessonCount(int page) const;
    // Now by the state holder's clock, so that a screen's clock runs on the container's time; the
    // system's without a state holder.
    Q_INVOKABLE [[nodiscard]] QDateTime now() const;

signals:
    void viewModelChanged();
    void currentTimeChanged();
    void navAvailableChanged();
    void stringsChanged();
    void revisionChanged();

private:
    void readViewModel();
    void changed();

    QPointer<ScheduleViewModel> viewModel_;
    PageBuilder builder_;
    Strings strings_ = stringsRu();
    int revision_ = 0;
};

QDebug operator<<(QDebug debug, const PageSpec &value);

} // namespace vintari
