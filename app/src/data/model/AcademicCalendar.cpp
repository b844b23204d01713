/*
 * Maps education levels and study forms to and from selector ids, and works out from a calendar's
 * dated rows which study period or exam session belongs to a date. The id lookups run idOf
 * backwards, so its two switch statements are the only table of ids. currentPeriod takes its
 * candidates from periodRows and turns to DayStatusResolver for semesters known only by their
 * start, while examSession scans the rows itself. The rest is hashing and debug output of the
 * records. Nothing is kept between calls.
 */
#include "data/model/AcademicCalendar.h"

#include "data/model/DayStatus.h"

#include <algorithm>

namespace vintari {

qint32 idOf(EducationLevel level)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // level added without an id.
    switch (level) {
    case EducationLevel::BACHELOR:
        return 2;
    case EducationLevel::SPECIALIST:
        return 5;
    case EducationLevel::MASTER:
        return 8;
    case EducationLevel::SECONDARY:
        return 3;
    }
    // Reached only by a value outside the enumerators. No level has id 0, so the result cannot be
    // taken for one.
    return 0;
}

qint32 idOf(StudyForm form)
{
    switch (form) {
    case StudyForm::DAY:
        return 1;
    case StudyForm::EVENING:
        return 2;
    }
    return 0;
}

namespace {

template <ModelEnum E> std::optional<E> entryWithId(qint32 id)
{
    // Tries the entries one by one: id 3 passes over BACHELOR (2), SPECIALIST (5) and MASTER (8)
    // and gives SECONDARY. New entries need an id of their own, since a later duplicate would
    // never be found.
    for (E entry : enumEntries<E>()) {
        if (idOf(entry) == id) {
            return entry;
        }
    }
    return std::nullopt;
}

// The candidates of a period: rows of a period type that have an end, in semester and row order.
QList<const AcademicActivity *> periodRows(const AcademicCalendar &calendar)
{
    // The pointers lead into `calendar`, so the list must not outlive it or a change to its rows.
    QList<const AcademicActivity *> rows;
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            // Rows without an end are dropped here, which is what lets currentPeriod read
            // `*row->end` unchecked.
            if (activity.end && std::ranges::find(PERIOD_TYPES, activity.type) != PERIOD_TYPES.end()) {
                rows.append(&activity);
            }
        }
    }
    return rows;
}

} // namespace

std::optional<EducationLevel> educationLevelFromId(qint32 id)
{
    return entryWithId<EducationLevel>(id);
}

std::optional<StudyForm> studyFormFromId(qint32 id)
{
    return entryWithId<StudyForm>(id);
}

std::optional<AcademicPeriod> currentPeriod(const AcademicCalendar &calendar, QDate date)
{
    const QList<const AcademicActivity *> rows = periodRows(calendar);
    for (const AcademicActivity *row : rows) {
        if (row->start <= date && date <= *row->end) {
            return AcademicPeriod{*row, true};
        }
    }
    // Must come after the row check, since a row containing the date wins, and before the search
    // below, which would otherwise announce a later period to someone already in a semester.
    if (DayStatusResolver::inSemesterWithoutRanges(date, calendar)) {
        return std::nullopt;
    }
    const AcademicActivity *next = nullptr;
    for (const AcademicActivity *row : rows) {
        // The strict comparison keeps the first of several rows with the same start.
        if (row->start > date && (next == nullptr || row->start < next->start)) {
            next = row;
        }
    }
    for (QDate start : DayStatusResolver::semesterStarts(calendar)) {
        if (start > date && DayStatusResolver::inSemesterWithoutRanges(start, calendar)) {
            // On equal starts the real row wins, as it has an end and a title. With a semester
            // start on 9 February, a next row on 9 February is kept, but one on 1 June gives way
            // to the made-up period.
            if (next == nullptr || start < next->start) {
                return AcademicPeriod{AcademicActivity{start, std::nullopt, ActivityType::THEORY, QString()},
                                      false};
            }
            // Only the first matching start is weighed against the row, whatever the outcome.
            break;
        }
    }
    if (next != nullptr) {
        return AcademicPeriod{*next, false};
    }
    return std::nullopt;
}

std::optional<DateRange> examSession(const AcademicCalendar &calendar, QDate date)
{
    const AcademicActivity *found = nullptr;
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            // The end is tested for presence before it is read. With sessions of 10–25 January and
            // 1–20 June, 15 January gives the January one by its earlier start, and 26 January
            // gives the June one.
            if (activity.type == ActivityType::EXAM_SESSION && activity.end && *activity.end >= date &&
                (found == nullptr || activity.start < found->start)) {
                found = &activity;
            }
        }
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    return DateRange{found->start, *found->end};
}

size_t qHash(const DateRange &value, size_t seed)
{
    // Mixes the same fields that operator== compares, so equal values hash alike.
    return qHashMulti(seed, value.start, value.end);
}

size_t qHash(const AcademicActivity &value, size_t seed)
{
    return qHashMulti(seed, value.start, hashOf(value.end), value.type, value.rawTitle);
}

size_t qHash(const SemesterSchedule &value, size_t seed)
{
    return qHashMulti(seed, value.number, value.activities);
}

size_t qHash(const CalendarMeta &value, size_t seed)
{
    return qHashMulti(seed, value.standard, value.level, value.year, value.form, value.course,
                      hashOf(value.semester1Start), hashOf(value.semester2Start));
}

size_t qHash(const AcademicCalendar &value, size_t seed)
{
    return qHashMulti(seed, value.meta, value.holidays, value.semesters);
}

size_t qHash(const CalendarSelection &value, size_t seed)
{
    return qHashMulti(seed, value.levelId, value.yearId, value.formId, value.specialtyId, value.courseNo);
}

size_t qHash(const AcademicYearOption &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.displayName);
}

size_t qHash(const SpecialtyOption &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.displayName);
}

size_t qHash(const CalendarSelectors &value, size_t seed)
{
    return qHashMulti(seed, value.years, value.forms, value.specialties, value.courses);
}

size_t qHash(const CachedCalendar &value, size_t seed)
{
    // The time is part of the hash and of equality, so the same calendar stored at two times
    // counts as two values.
    return qHashMulti(seed, value.selection, value.calendar, value.cachedAt);
}

size_t qHash(const AcademicPeriod &value, size_t seed)
{
    return qHashMulti(seed, value.activity, value.isNow);
}

QDebug operator<<(QDebug debug, const DateRange &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AcademicActivity &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const SemesterSchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CalendarMeta &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AcademicCalendar &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CalendarSelection &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AcademicYearOption &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const SpecialtyOption &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CalendarSelectors &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CachedCalendar &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AcademicPeriod &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
