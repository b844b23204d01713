// A group's model week as the timetable site publishes it, the week parity, and the rules that pick
// the lessons of a date and the parity of any date.
#pragma once

#include "data/model/RecordSupport.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vintari {

// The parity of a week. In an UNKNOWN week lessons of both parities take place.
enum class WeekType { NUMERATOR, DENOMINATOR, UNKNOWN };

// How a lesson recurs. The monthly kinds are taken as every week of their parity.
enum class Frequency { WEEKLY, NUMERATOR, DENOMINATOR, NUMERATOR_MONTHLY, DENOMINATOR_MONTHLY, OTHER };

enum class LessonType { LECTURE, PRACTICE, LAB, OTHER, EXAM };

template <> struct EnumNames<WeekType> {
    static constexpr const char *typeName = "WeekType";
    static constexpr std::array<std::string_view, 3> names{"NUMERATOR", "DENOMINATOR", "UNKNOWN"};
};

template <> struct EnumNames<Frequency> {
    static constexpr const char *typeName = "Frequency";
    static constexpr std::array<std::string_view, 6> names{
        "WEEKLY", "NUMERATOR", "DENOMINATOR", "NUMERATOR_MONTHLY", "DENOMINATOR_MONTHLY", "OTHER"};
};

template <> struct EnumNames<LessonType> {
    static constexpr const char *typeName = "LessonType";
    static constexpr std::array<std::string_view, 5> names{"LECTURE", "PRACTICE", "LAB", "OTHER", "EXAM"};
};

// A full-time study group as the site lists it; `id` is the site's group id.
struct Group {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    qint32 id = 0;
    QString name;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &Group::id), required("name", &Group::name));
    }

    friend bool operator==(const Group &, const Group &) = default;
};

// One lesson of a timetable day; `time` is two clock times joined by a dash (see lessonMinutes).
struct Lesson {
    Q_GADGET
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(vintari::LessonType type MEMBER type CONSTANT)
    Q_PROPERTY(vintari::Frequency frequency MEMBER frequency CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QString teacher MEMBER teacher CONSTANT)
public:
    QString time;
    QString subject;
    LessonType type = LessonType::LECTURE;
    Frequency frequency = Frequency::WEEKLY;
    QString room;
    QString teacher;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("time", &Lesson::time), required("subject", &Lesson::subject),
                      required("type", &Lesson::type), required("frequency", &Lesson::frequency),
                      required("room", &Lesson::room), required("teacher", &Lesson::teacher));
    }

    friend bool operator==(const Lesson &, const Lesson &) = default;
};

// An activity that fills a whole day instead of lessons at set times.
struct AllDayActivity {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(vintari::Frequency frequency MEMBER frequency CONSTANT)
public:
    QString title;
    Frequency frequency = Frequency::WEEKLY;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("title", &AllDayActivity::title),
                      required("frequency", &AllDayActivity::frequency));
    }

    friend bool operator==(const AllDayActivity &, const AllDayActivity &) = default;
};

// One timetable day; `dayOfWeek` is the site's heading, which names the weekday in Russian.
struct DaySchedule {
    Q_GADGET
    Q_PROPERTY(QString dayOfWeek MEMBER dayOfWeek CONSTANT)
    Q_PROPERTY(QList<vintari::Lesson> lessons MEMBER lessons CONSTANT)
    Q_PROPERTY(QList<vintari::AllDayActivity> allDay MEMBER allDay CONSTANT)
public:
    QString dayOfWeek;
    QList<Lesson> lessons;
    QList<AllDayActivity> allDay;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("dayOfWeek", &DaySchedule::dayOfWeek),
                      required("lessons", &DaySchedule::lessons), defaulted("allDay", &DaySchedule::allDay));
    }

    friend bool operator==(const DaySchedule &, const DaySchedule &) = default;
};

// One group's model week: the days in the producer's order; a weekday without a day has no lessons.
struct WeekSchedule {
    Q_GADGET
    Q_PROPERTY(QList<vintari::DaySchedule> days MEMBER days CONSTANT)
public:
    QList<DaySchedule> days;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("days", &WeekSchedule::days));
    }

    friend bool operator==(const WeekSchedule &, const WeekSchedule &) = default;
};

// The stored snapshot of one group's week ("cached_schedule").
struct CachedSchedule {
    Q_GADGET
    Q_PROPERTY(vintari::Group group MEMBER group CONSTANT)
    Q_PROPERTY(vintari::WeekSchedule schedule MEMBER schedule CONSTANT)
    Q_PROPERTY(qint64 cachedAt MEMBER cachedAt CONSTANT)
public:
    Group group;
    WeekSchedule schedule;
    qint64 cachedAt = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("group", &CachedSchedule::group),
                      required("schedule", &CachedSchedule::schedule),
                      required("cachedAt", &CachedSchedule::cachedAt));
    }

    friend bool operator==(const CachedSchedule &, const CachedSchedule &) = default;
};

// The term the site's teacher pages mark as current (form values tp_year and sem_no).
struct AcademicTerm {
    Q_GADGET
    Q_PROPERTY(qint32 yearId MEMBER yearId CONSTANT)
    Q_PROPERTY(qint32 semNo MEMBER semNo CONSTANT)
public:
    qint32 yearId = 0;
    qint32 semNo = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("yearId", &AcademicTerm::yearId), required("semNo", &AcademicTerm::semNo));
    }

    friend bool operator==(const AcademicTerm &, const AcademicTerm &) = default;
};

// Days of every year whose parity the week calendar states; an entry whose end month comes before
// its start month spans the turn of the year.
struct WeekCalendarEntry {
    Q_GADGET
    Q_PROPERTY(qint32 startDay MEMBER startDay CONSTANT)
    Q_PROPERTY(qint32 startMonth MEMBER startMonth CONSTANT)
    Q_PROPERTY(qint32 endDay MEMBER endDay CONSTANT)
    Q_PROPERTY(qint32 endMonth MEMBER endMonth CONSTANT)
    Q_PROPERTY(vintari::WeekType type MEMBER type CONSTANT)
public:
    qint32 startDay = 0;
    qint32 startMonth = 0;
    qint32 endDay = 0;
    qint32 endMonth = 0;
    WeekType type = WeekType::UNKNOWN;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("startDay", &WeekCalendarEntry::startDay),
                      required("startMonth", &WeekCalendarEntry::startMonth),
                      required("endDay", &WeekCalendarEntry::endDay),
                      required("endMonth", &WeekCalendarEntry::endMonth),
                      required("type", &WeekCalendarEntry::type));
    }

    friend bool operator==(const WeekCalendarEntry &, const WeekCalendarEntry &) = default;
};

// The lower-case Russian weekday names, Monday first, that identify a timetable day; Sunday has none.
inline constexpr std::array<std::u16string_view, 6> WEEKDAY_NAMES{u"понедельник", u"вторник", u"среда",
                                                                  u"четверг",     u"пятница", u"суббота"};

// Whether a lesson of this frequency takes place in a week of that parity.
[[nodiscard]] bool occursIn(Frequency frequency, WeekType weekType);

// Whether a day's heading names the date's weekday; never on Sundays.
[[nodiscard]] bool headingNamesWeekdayOf(const QString &heading, QDate date);

// The first of the days (a group's or a teacher's) whose lower-cased heading contains the date's weekday
// name; absent on Sundays.
template <class Day> [[nodiscard]] std::optional<Day> firstDayFor(const QList<Day> &days, QDate date)
{
    for (const Day &day : days) {
        if (headingNamesWeekdayOf(day.dayOfWeek, date)) {
            return day;
        }
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<DaySchedule> dayFor(const WeekSchedule &week, QDate date);

// The lessons (all-day activities) of the date's day that take place in a week of that parity.
[[nodiscard]] QList<Lesson> lessonsOn(const WeekSchedule &week, QDate date, WeekType weekType);
[[nodiscard]] QList<AllDayActivity> allDayOn(const WeekSchedule &week, QDate date, WeekType weekType);

// Start and end of a lesson's time text in minutes after midnight, as written (no range checks);
// absent when the text is not two "h:mm" clock times joined by a hyphen, en dash or em dash.
[[nodiscard]] std::optional<std::pair<qint32, qint32>> lessonMinutes(QStringView time);

// The parity of `date`: the first calendar entry that covers its day and month; else, with a known
// anchor parity, that parity flipped once for every week between the anchor's week and the date's.
[[nodiscard]] WeekType weekTypeForDate(QDate anchorDate, QDate date, WeekType anchorType,
                                       const QList<WeekCalendarEntry> &weekCalendar);

size_t qHash(const Group &value, size_t seed = 0);
size_t qHash(const Lesson &value, size_t seed = 0);
size_t qHash(const AllDayActivity &value, size_t seed = 0);
size_t qHash(const DaySchedule &value, size_t seed = 0);
size_t qHash(const WeekSchedule &value, size_t seed = 0);
size_t qHash(const CachedSchedule &value, size_t seed = 0);
size_t qHash(const AcademicTerm &value, size_t seed = 0);
size_t qHash(const WeekCalendarEntry &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const Group &value);
QDebug operator<<(QDebug debug, const Lesson &value);
QDebug operator<<(QDebug debug, const AllDayActivity &value);
QDebug operator<<(QDebug debug, const DaySchedule &value);
QDebug operator<<(QDebug debug, const WeekSchedule &value);
QDebug operator<<(QDebug debug, const CachedSchedule &value);
QDebug operator<<(QDebug debug, const AcademicTerm &value);
QDebug operator<<(QDebug debug, const WeekCalendarEntry &value);

} // namespace vintari
