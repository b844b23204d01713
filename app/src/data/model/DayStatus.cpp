/*
 * Works out what one calendar date is by testing a fixed series of cases in which the first match
 * wins. Control runs from resolve through the calendar's holidays and its dated rows, which
 * statusOf turns into cases, and ends in inSemesterWithoutRanges, which builds on the sorted list
 * from semesterStarts. The functions keep no state between calls, so the same date and calendar
 * give the same answer.
 */
#include "data/model/DayStatus.h"

#include <algorithm>

namespace vintari {

namespace {

QString rangeText(const DateRange &range)
{
    const QString start = range.start.toString(Qt::ISODate);
    if (range.start == range.end) {
        return start;
    }
    return start + QString::fromUtf16(u" – ") + range.end.toString(Qt::ISODate);
}

// Theory, semester start and other rows leave the switch and count as ordinary study days.
DayStatus statusOf(const AcademicActivity &activity)
{
    switch (activity.type) {
    case ActivityType::EXAM_SESSION:
        return DayStatus::ExamSession{};
    case ActivityType::INTERNSHIP_PRODUCTION:
    case ActivityType::INTERNSHIP_ACADEMIC:
        return DayStatus::Internship{activity.rawTitle};
    case ActivityType::VACATION:
        return DayStatus::Vacation{activity.rawTitle};
    case ActivityType::SEMESTER_START:
    case ActivityType::THEORY:
    case ActivityType::OTHER:
        break;
    }
    return DayStatus::Regular{};
}

} // namespace

namespace DayStatusResolver {

DayStatus resolve(QDate date, const std::optional<AcademicCalendar> &calendar)
{
    // Tested before the calendar, so a Sunday is Weekend even when there is none. The other
    // overload repeats the test because it can be called directly.
    if (date.dayOfWeek() == Qt::Sunday) {
        return DayStatus::Weekend{};
    }
    if (!calendar) {
        return DayStatus::Regular{};
    }
    return resolve(date, *calendar);
}

DayStatus resolve(QDate date, const AcademicCalendar &calendar)
{
    if (date.dayOfWeek() == Qt::Sunday) {
        return DayStatus::Weekend{};
    }
    for (const DateRange &holiday : calendar.holidays) {
        if (holiday.start <= date && date <= holiday.end) {
            return DayStatus::Holiday{rangeText(holiday)};
        }
    }
    // Once the loops end without a match, this tells whether the calendar has a row with an end
    // date at all.
    bool anyDated = false;
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            if (!activity.end) {
                continue;
            }
            anyDated = true;
            // Both ends are inclusive. The first covering row settles the day even if it maps to
            // Regular, so the order of rows matters where they overlap.
            if (activity.start <= date && date <= *activity.end) {
                return statusOf(activity);
            }
        }
    }
    // With no dated rows there is nothing to place the date against, so it passes as Regular
    // rather than as outside a semester.
    if (!anyDated || inSemesterWithoutRanges(date, calendar)) {
        return DayStatus::Regular{};
    }
    return DayStatus::NotInSemester{};
}

QList<QDate> semesterStarts(const AcademicCalendar &calendar)
{
    QList<QDate> starts;
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            if (activity.type == ActivityType::SEMESTER_START) {
                starts.append(activity.start);
            }
        }
    }
    for (const std::optional<QDate> &start : {calendar.meta.semester1Start, calendar.meta.semester2Start}) {
        if (start) {
            starts.append(*start);
        }
    }
    // std::unique drops neighbouring equals only, so the sort must come first; the binary search
    // in inSemesterWithoutRanges needs the order too.
    std::ranges::sort(starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

bool inSemesterWithoutRanges(QDate date, const AcademicCalendar &calendar)
{
    const QList<QDate> starts = semesterStarts(calendar);
    // The first start strictly after the date, so a semester's opening day belongs to that
    // semester. An empty list also ends at the check below, which makes first() and std::prev
    // valid afterwards.
    const auto later = std::ranges::upper_bound(starts, date);
    if (later == starts.begin()) {
        return false;
    }
    const QDate semesterStart = *std::prev(later);
    const QDate anchor = calendar.meta.semester1Start.value_or(starts.first());
    // With starts 2024-09-01 and 2025-02-10 and no semester1Start, the date 2025-03-01 has no
    // later start, so its semester runs from 2025-02-10 up to, not including, 2025-09-01.
    const QDate semesterEnd = later != starts.end() ? *later : anchor.addYears(1);
    if (date >= semesterEnd) {
        return false;
    }
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            // Rows are judged by their start alone: one that began in an earlier semester and
            // reaches into this one does not count.
            if (activity.end && activity.start >= semesterStart && activity.start < semesterEnd) {
                return false;
            }
        }
    }
    return true;
}

} // namespace DayStatusResolver

size_t qHash(const DayStatus &value, size_t seed)
{
    // The case index goes in first, so a vacation and an internship with the same title continue
    // from different seeds.
    seed = qHashMulti(seed, value.index());
    if (const auto *holiday = std::get_if<DayStatus::Holiday>(&value)) {
        return qHash(holiday->rangeText, seed);
    }
    if (const auto *vacation = std::get_if<DayStatus::Vacation>(&value)) {
        return qHash(vacation->rawTitle, seed);
    }
    if (const auto *internship = std::get_if<DayStatus::Internship>(&value)) {
        return qHash(internship->rawTitle, seed);
    }
    return seed;
}

QDebug operator<<(QDebug debug, const DayStatus &value)
{
    // Indexed by the variant's index(), so the names must stay in the order of the alternatives in
    // DayStatus, and a new case needs its name at the same position.
    static constexpr const char *names[] = {
        "DayStatus.Regular",    "DayStatus.Weekend",     "DayStatus.Holiday",      "DayStatus.Vacation",
        "DayStatus.Internship", "DayStatus.ExamSession", "DayStatus.NotInSemester"};
    const char *name = names[value.index()];
    return std::visit(
        [&](const auto &status) -> QDebug {
            using Case = std::remove_cvref_t<decltype(status)>;
            // Cases declared with Q_GADGET have a staticMetaObject and print as records; the
            // others carry no data, and their name says everything.
            if constexpr (requires { Case::staticMetaObject; }) {
                return debugRecord(debug, status, name);
            } else {
                QDebugStateSaver saver(debug);
                debug.noquote().nospace() << name;
                return debug;
            }
        },
        value);
}

} // namespace vintari
