// A study programme's academic calendar (holidays, semesters and their dated rows), the options it is
// picked from, and the rules that name the period of study and the exam session of a date.
#pragma once

#include "data/model/RecordSupport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string_view>

namespace vintari {

// What a dated row of the calendar is. The order is relied on by the period texts.
enum class ActivityType {
    SEMESTER_START,
    THEORY,
    EXAM_SESSION,
    INTERNSHIP_PRODUCTION,
    INTERNSHIP_ACADEMIC,
    VACATION,
    OTHER
};

// Education levels and study forms, each with the id of the site's selector (idOf).
enum class EducationLevel { BACHELOR, SPECIALIST, MASTER, SECONDARY };
enum class StudyForm { DAY, EVENING };

template <> struct EnumNames<ActivityType> {
    static constexpr const char *typeName = "ActivityType";
    static constexpr std::array<std::string_view, 7> names{
        "SEMESTER_START",      "THEORY",   "EXAM_SESSION", "INTERNSHIP_PRODUCTION",
        "INTERNSHIP_ACADEMIC", "VACATION", "OTHER"};
};

template <> struct EnumNames<EducationLevel> {
    static constexpr const char *typeName = "EducationLevel";
    static constexpr std::array<std::string_view, 4> names{"BACHELOR", "SPECIALIST", "MASTER", "SECONDARY"};
};

template <> struct EnumNames<StudyForm> {
    static constexpr const char *typeName = "StudyForm";
    static constexpr std::array<std::string_view, 2> names{"DAY", "EVENING"};
};

[[nodiscard]] qint32 idOf(EducationLevel level);
[[nodiscard]] qint32 idOf(StudyForm form);

// The first entry, in declaration order, with that site id; absent when none has it.
[[nodiscard]] std::optional<EducationLevel> educationLevelFromId(qint32 id);
[[nodiscard]] std::optional<StudyForm> studyFormFromId(qint32 id);

// An inclusive range of days; a one-day range has equal ends.
struct DateRange {
    Q_GADGET
    Q_PROPERTY(QDate start MEMBER start CONSTANT)
    Q_PROPERTY(QDate end MEMBER end CONSTANT)
public:
    QDate start;
    QDate end;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("start", &DateRange::start), required("end", &DateRange::end));
    }

    friend bool operator==(const DateRange &, const DateRange &) = default;
};

// One dated row of a semester; `end` is inclusive and absent when the row gives none.
struct AcademicActivity {
    Q_GADGET
    Q_PROPERTY(QDate start MEMBER start CONSTANT)
    Q_PROPERTY(QVariant end READ endValue CONSTANT)
    Q_PROPERTY(vintari::ActivityType type MEMBER type CONSTANT)
    Q_PROPERTY(QString rawTitle MEMBER rawTitle CONSTANT)
public:
    QDate start;
    std::optional<QDate> end;
    ActivityType type = ActivityType::OTHER;
    QString rawTitle;

    [[nodiscard]] QVariant endValue() const { return variantOf(end); }

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("start", &AcademicActivity::start), required("end", &AcademicActivity::end),
                      required("type", &AcademicActivity::type),
                      required("rawTitle", &AcademicActivity::rawTitle));
    }

    friend bool operator==(const AcademicActivity &, const AcademicActivity &) = default;
};

struct SemesterSchedule {
    Q_GADGET
    Q_PROPERTY(qint32 number MEMBER number CONSTANT)
    Q_PROPERTY(QList<vintari::AcademicActivity> activities MEMBER activities CONSTANT)
public:
    qint32 number = 0;
    QList<AcademicActivity> activities;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("number", &SemesterSchedule::number),
                      required("activities", &SemesterSchedule::activities));
    }

    friend bool operator==(const SemesterSchedule &, const SemesterSchedule &) = default;
};

// The header of the calendar page, texts as the page writes them.
struct CalendarMeta {
    Q_GADGET
    Q_PROPERTY(QString standard MEMBER standard CONSTANT)
    Q_PROPERTY(QString level MEMBER level CONSTANT)
    Q_PROPERTY(QString year MEMBER year CONSTANT)
    Q_PROPERTY(QString form MEMBER form CONSTANT)
    Q_PROPERTY(qint32 course MEMBER course CONSTANT)
    Q_PROPERTY(QVariant semester1Start READ semester1StartValue CONSTANT)
    Q_PROPERTY(QVariant semester2Start READ semester2StartValue CONSTANT)
public:
    QString standard;
    QString level;
    QString year;
    QString form;
    qint32 course = 0;
    std::optional<QDate> semester1Start;
    std::optional<QDate> semester2Start;

    [[nodiscard]] QVariant semester1StartValue() const { return variantOf(semester1Start); }
    [[nodiscard]] QVariant semester2StartValue() const { return variantOf(semester2Start); }

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("standard", &CalendarMeta::standard), required("level", &CalendarMeta::level),
                      required("year", &CalendarMeta::year), required("form", &CalendarMeta::form),
                      required("course", &CalendarMeta::course),
                      required("semester1Start", &CalendarMeta::semester1Start),
                      required("semester2Start", &CalendarMeta::semester2Start));
    }

    friend bool operator==(const CalendarMeta &, const CalendarMeta &) = default;
};

struct AcademicCalendar {
    Q_GADGET
    Q_PROPERTY(vintari::CalendarMeta meta MEMBER meta CONSTANT)
    Q_PROPERTY(QList<vintari::DateRange> holidays MEMBER holidays CONSTANT)
    Q_PROPERTY(QList<vintari::SemesterSchedule> semesters MEMBER semesters CONSTANT)
public:
    CalendarMeta meta;
    QList<DateRange> holidays;
    QList<SemesterSchedule> semesters;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("meta", &AcademicCalendar::meta),
                      required("holidays", &AcademicCalendar::holidays),
                      required("semesters", &AcademicCalendar::semesters));
    }

    friend bool operator==(const AcademicCalendar &, const AcademicCalendar &) = default;
};

// The programme a calendar is fetched for, as the ids of the site's selector form.
struct CalendarSelection {
    Q_GADGET
    Q_PROPERTY(qint32 levelId MEMBER levelId CONSTANT)
    Q_PROPERTY(qint32 yearId MEMBER yearId CONSTANT)
    Q_PROPERTY(qint32 formId MEMBER formId CONSTANT)
    Q_PROPERTY(qint32 specialtyId MEMBER specialtyId CONSTANT)
    Q_PROPERTY(qint32 courseNo MEMBER courseNo CONSTANT)
public:
    qint32 levelId = 0;
    qint32 yearId = 0;
    qint32 formId = 0;
    qint32 specialtyId = 0;
    qint32 courseNo = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("levelId", &CalendarSelection::levelId),
                      required("yearId", &CalendarSelection::yearId),
                      required("formId", &CalendarSelection::formId),
                      required("specialtyId", &CalendarSelection::specialtyId),
                      required("courseNo", &CalendarSelection::courseNo));
    }

    friend bool operator==(const CalendarSelection &, const CalendarSelection &) = default;
};

struct AcademicYearOption {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
public:
    qint32 id = 0;
    QString displayName;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &AcademicYearOption::id),
                      required("displayName", &AcademicYearOption::displayName));
    }

    friend bool operator==(const AcademicYearOption &, const AcademicYearOption &) = default;
};

struct SpecialtyOption {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
public:
    qint32 id = 0;
    QString displayName;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &SpecialtyOption::id),
                      required("displayName", &SpecialtyOption::displayName));
    }

    friend bool operator==(const SpecialtyOption &, const SpecialtyOption &) = default;
};

// The options the site offers for one education level.
struct CalendarSelectors {
    Q_GADGET
    Q_PROPERTY(QList<vintari::AcademicYearOption> years MEMBER years CONSTANT)
    Q_PROPERTY(QList<vintari::StudyForm> forms MEMBER forms CONSTANT)
    Q_PROPERTY(QList<vintari::SpecialtyOption> specialties MEMBER specialties CONSTANT)
    Q_PROPERTY(QList<qint32> courses MEMBER courses CONSTANT)
public:
    QList<AcademicYearOption> years;
    QList<StudyForm> forms;
    QList<SpecialtyOption> specialties;
    QList<qint32> courses;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("years", &CalendarSelectors::years),
                      required("forms", &CalendarSelectors::forms),
                      required("specialties", &CalendarSelectors::specialties),
                      required("courses", &CalendarSelectors::courses));
    }

    friend bool operator==(const CalendarSelectors &, const CalendarSelectors &) = default;
};

// The stored calendar ("cached_calendar").
struct CachedCalendar {
    Q_GADGET
    Q_PROPERTY(vintari::CalendarSelection selection MEMBER selection CONSTANT)
    Q_PROPERTY(vintari::AcademicCalendar calendar MEMBER calendar CONSTANT)
    Q_PROPERTY(qint64 cachedAt MEMBER cachedAt CONSTANT)
public:
    CalendarSelection selection;
    AcademicCalendar calendar;
    qint64 cachedAt = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("selection", &CachedCalendar::selection),
                      required("calendar", &CachedCalendar::calendar),
                      required("cachedAt", &CachedCalendar::cachedAt));
    }

    friend bool operator==(const CachedCalendar &, const CachedCalendar &) = default;
};

// The period of study a date lies in (isNow) or the next one; never stored. A current period's
// activity always has an end.
struct AcademicPeriod {
    Q_GADGET
    Q_PROPERTY(vintari::AcademicActivity activity MEMBER activity CONSTANT)
    Q_PROPERTY(bool isNow MEMBER isNow CONSTANT)
public:
    AcademicActivity activity;
    bool isNow = false;

    friend bool operator==(const AcademicPeriod &, const AcademicPeriod &) = default;
};

// The row types that can make a period.
inline constexpr std::array<ActivityType, 5> PERIOD_TYPES{
    ActivityType::THEORY, ActivityType::EXAM_SESSION, ActivityType::VACATION,
    ActivityType::INTERNSHIP_PRODUCTION, ActivityType::INTERNSHIP_ACADEMIC};

// The period row containing the date (the first in semester and row order); else nothing inside a
// semester known only by its start; else the next period, or a made-up THEORY period (no end, empty
// title) when a semester known only by its start begins strictly before the next row.
[[nodiscard]] std::optional<AcademicPeriod> currentPeriod(const AcademicCalendar &calendar, QDate date);

// The exam session under way on the date or the next one: of the EXAM_SESSION rows ending on or after
// it, the earliest start (the first in order on equal starts).
[[nodiscard]] std::optional<DateRange> examSession(const AcademicCalendar &calendar, QDate date);

size_t qHash(const DateRange &value, size_t seed = 0);
size_t qHash(const AcademicActivity &value, size_t seed = 0);
size_t qHash(const SemesterSchedule &value, size_t seed = 0);
size_t qHash(const CalendarMeta &value, size_t seed = 0);
size_t qHash(const AcademicCalendar &value, size_t seed = 0);
size_t qHash(const CalendarSelection &value, size_t seed = 0);
size_t qHash(const AcademicYearOption &value, size_t seed = 0);
size_t qHash(const SpecialtyOption &value, size_t seed = 0);
size_t qHash(const CalendarSelectors &value, size_t seed = 0);
size_t qHash(const CachedCalendar &value, size_t seed = 0);
size_t qHash(const AcademicPeriod &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const DateRange &value);
QDebug operator<<(QDebug debug, const AcademicActivity &value);
QDebug operator<<(QDebug debug, const SemesterSchedule &value);
QDebug operator<<(QDebug debug, const CalendarMeta &value);
QDebug operator<<(QDebug debug, const AcademicCalendar &value);
QDebug operator<<(QDebug debug, const CalendarSelection &value);
QDebug operator<<(QDebug debug, const AcademicYearOption &value);
QDebug operator<<(QDebug debug, const SpecialtyOption &value);
QDebug operator<<(QDebug debug, const CalendarSelectors &value);
QDebug operator<<(QDebug debug, const CachedCalendar &value);
QDebug operator<<(QDebug debug, const AcademicPeriod &value);

} // namespace vintari
