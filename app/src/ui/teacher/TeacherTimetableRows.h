// What the teacher timetable shows below its tabs: which content wins, the week switch, the weekdays
// dated in the week shown, the extramural dates, and the details line of a retake.
#pragma once

#include "data/model/Exams.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Zaoch.h"
#include "ui/components/ParitySwitch.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vintari {

struct Strings;

// The state holder's values the body depends on.
struct TeacherTimetableState {
    std::optional<TeacherSchedule> schedule;
    QList<ZaochLesson> zaochLessons;
    bool isLoading = false;
    std::optional<QString> error;
    bool notPublished = false;
    bool showExams = false;
    WeekType weekType = WeekType::UNKNOWN;
    WeekType currentWeekType = WeekType::UNKNOWN;
};

struct TeacherDayItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString dayName MEMBER dayName CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QList<vintari::TeacherLesson> lessons MEMBER lessons CONSTANT)
public:
    QString key;
    QString dayName;
    // Day and month; empty for a day that names no weekday.
    QString date;
    QList<TeacherLesson> lessons;

    friend bool operator==(const TeacherDayItem &, const TeacherDayItem &) = default;
};

struct ZaochDateItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QList<vintari::ZaochLesson> lessons MEMBER lessons CONSTANT)
public:
    QString key;
    QString date;
    // By time text, ascending.
    QList<ZaochLesson> lessons;

    friend bool operator==(const ZaochDateItem &, const ZaochDateItem &) = default;
};

struct TeacherTimetableBody {
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString errorText MEMBER errorText CONSTANT)
    Q_PROPERTY(bool hasWeek MEMBER hasWeek CONSTANT)
    Q_PROPERTY(vintari::ParitySwitch weekSwitch MEMBER weekSwitch CONSTANT)
    Q_PROPERTY(QList<vintari::TeacherDayItem> days MEMBER days CONSTANT)
    Q_PROPERTY(QList<vintari::ZaochDateItem> zaochDates MEMBER zaochDates CONSTANT)
public:
    // "loading", "notPublished", "error", "nothing", "exams" or "lessons".
    QString content;
    QString errorText;
    // The week switch shows (a full-time week is present).
    bool hasWeek = false;
    ParitySwitch weekSwitch;
    QList<TeacherDayItem> days;
    // The extramural header shows when this is not empty.
    QList<ZaochDateItem> zaochDates;

    friend bool operator==(const TeacherTimetableBody &, const TeacherTimetableBody &) = default;
};

// What the exams tab shows below the retakes: the exam list, or a centred notice.
struct TeacherExamsView {
    Q_GADGET
    Q_PROPERTY(bool isList MEMBER isList CONSTANT)
    Q_PROPERTY(QString notice MEMBER notice CONSTANT)
    Q_PROPERTY(QList<vintari::Exam> exams MEMBER exams CONSTANT)
public:
    bool isList = false;
    QString notice;
    QList<Exam> exams;

    friend bool operator==(const TeacherExamsView &, const TeacherExamsView &) = default;
};

// The list once published (also an empty one), the date it is published from, or the session notice
// while there is no answer (still loading, failed) or no data.
[[nodiscard]] TeacherExamsView teacherExamsView(const std::optional<ExamScheduleState> &state,
                                                const Strings &strings);

// The Monday of the week shown: today's week, or the next one when another parity than the current
// is shown.
[[nodiscard]] QDate shownMonday(QDate today, WeekType weekType, WeekType currentWeekType);

[[nodiscard]] TeacherTimetableBody teacherTimetableBody(const TeacherTimetableState &state, QDate today,
                                                        const Strings &strings);

// The dates (readable ISO dates only, day and month), the time, the teacher or the groups, and the
// room; blank parts left out, the rest joined with " · ".
[[nodiscard]] QString retakeDetails(const Retake &retake, bool showTeacher, const Strings &strings);

QDebug operator<<(QDebug debug, const TeacherDayItem &value);
QDebug operator<<(QDebug debug, const ZaochDateItem &value);
QDebug operator<<(QDebug debug, const TeacherTimetableBody &value);
QDebug operator<<(QDebug debug, const TeacherExamsView &value);

} // namespace vintari
