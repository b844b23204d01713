// What a calendar date is for the followed group (a study day, Sunday, a holiday, a vacation, ...),
// worked out from its academic calendar; computed on demand, never stored.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/RecordSupport.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace vintari {

// The cases of DayStatus, spelt DayStatus::Regular and so on (moc takes no gadget nested in a class).
struct DayStatusRegular {
    friend bool operator==(const DayStatusRegular &, const DayStatusRegular &) = default;
};

struct DayStatusWeekend {
    friend bool operator==(const DayStatusWeekend &, const DayStatusWeekend &) = default;
};

// `rangeText` is the holiday's range: its ISO date, or both dates joined by " – ".
struct DayStatusHoliday {
    Q_GADGET
    Q_PROPERTY(QString rangeText MEMBER rangeText CONSTANT)
public:
    QString rangeText;

    friend bool operator==(const DayStatusHoliday &, const DayStatusHoliday &) = default;
};

struct DayStatusVacation {
    Q_GADGET
    Q_PROPERTY(QString rawTitle MEMBER rawTitle CONSTANT)
public:
    QString rawTitle;

    friend bool operator==(const DayStatusVacation &, const DayStatusVacation &) = default;
};

struct DayStatusInternship {
    Q_GADGET
    Q_PROPERTY(QString rawTitle MEMBER rawTitle CONSTANT)
public:
    QString rawTitle;

    friend bool operator==(const DayStatusInternship &, const DayStatusInternship &) = default;
};

struct DayStatusExamSession {
    friend bool operator==(const DayStatusExamSession &, const DayStatusExamSession &) = default;
};

struct DayStatusNotInSemester {
    friend bool operator==(const DayStatusNotInSemester &, const DayStatusNotInSemester &) = default;
};

// A closed family: std::visit, std::holds_alternative and std::get_if take it as the variant it is.
struct DayStatus : std::variant<DayStatusRegular, DayStatusWeekend, DayStatusHoliday, DayStatusVacation,
                                DayStatusInternship, DayStatusExamSession, DayStatusNotInSemester> {
    using Regular = DayStatusRegular;
    using Weekend = DayStatusWeekend;
    using Holiday = DayStatusHoliday;
    using Vacation = DayStatusVacation;
    using Internship = DayStatusInternship;
    using ExamSession = DayStatusExamSession;
    using NotInSemester = DayStatusNotInSemester;

    using variant::variant;
    DayStatus(variant value) : variant(std::move(value)) {}

    friend bool operator==(const DayStatus &, const DayStatus &) = default;
    // Cases have no order; without this, std::variant's unconstrained operator< misleads QMetaType.
    friend bool operator<(const DayStatus &, const DayStatus &) = delete;
};

namespace DayStatusResolver {

// Sunday first, then no calendar (Regular), a holiday range, the first dated row that covers the
// date, and last whether the date lies in a semester known only by its start.
[[nodiscard]] DayStatus resolve(QDate date, const AcademicCalendar &calendar);
[[nodiscard]] DayStatus resolve(QDate date, const std::optional<AcademicCalendar> &calendar);

// The starts of the SEMESTER_START rows and of the header's two semesters, each once, ascending.
[[nodiscard]] QList<QDate> semesterStarts(const AcademicCalendar &calendar);

// Whether the date lies in a semester (from its start to the next start, or a year after the first
// semester's start) in which no row with an end date begins.
[[nodiscard]] bool inSemesterWithoutRanges(QDate date, const AcademicCalendar &calendar);

} // namespace DayStatusResolver

size_t qHash(const DayStatus &value, size_t seed = 0);
QDebug operator<<(QDebug debug, const DayStatus &value);

} // namespace vintari
