/*
 * Picks the lessons and all-day activities of a date out of a model week, reads lesson times and
 * works out the parity of a week. A date is first matched to a day by the weekday name in its
 * heading, and the entries of that day are then filtered by a parity the caller passes in, such as
 * the one weekTypeForDate returns. The functions keep no state, and text that cannot be read as a
 * time gives an absent value instead of an error.
 */
#include "data/model/Schedule.h"

#include "data/model/TextRules.h"

#include <limits>

namespace vintari {

// Each parity is tested against its opposite, not for equality with itself, so that an UNKNOWN
// week lets both through. OTHER is treated like WEEKLY and is never filtered out.
bool occursIn(Frequency frequency, WeekType weekType)
{
    switch (frequency) {
    case Frequency::NUMERATOR:
    case Frequency::NUMERATOR_MONTHLY:
        return weekType != WeekType::DENOMINATOR;
    case Frequency::DENOMINATOR:
    case Frequency::DENOMINATOR_MONTHLY:
        return weekType != WeekType::NUMERATOR;
    case Frequency::WEEKLY:
    case Frequency::OTHER:
        break;
    }
    return true;
}

bool headingNamesWeekdayOf(const QString &heading, QDate date)
{
    // QDate counts Monday as 1 and gives 0 for an invalid date, so an invalid date yields -1 and
    // Sunday 6; both fall outside the table and are rejected.
    const int index = date.dayOfWeek() - 1;
    if (index < 0 || index >= static_cast<int>(WEEKDAY_NAMES.size())) {
        return false;
    }
    return lowerText(heading).contains(QStringView(WEEKDAY_NAMES[static_cast<std::size_t>(index)]));
}

std::optional<DaySchedule> dayFor(const WeekSchedule &week, QDate date)
{
    return firstDayFor(week.days, date);
}

QList<Lesson> lessonsOn(const WeekSchedule &week, QDate date, WeekType weekType)
{
    QList<Lesson> lessons;
    // Only the first matching day is used; a second day with the same weekday in its heading adds
    // nothing.
    if (const std::optional<DaySchedule> day = dayFor(week, date)) {
        for (const Lesson &lesson : day->lessons) {
            if (occursIn(lesson.frequency, weekType)) {
                lessons.append(lesson);
            }
        }
    }
    return lessons;
}

QList<AllDayActivity> allDayOn(const WeekSchedule &week, QDate date, WeekType weekType)
{
    QList<AllDayActivity> activities;
    if (const std::optional<DaySchedule> day = dayFor(week, date)) {
        for (const AllDayActivity &activity : day->allDay) {
            if (occursIn(activity.frequency, weekType)) {
                activities.append(activity);
            }
        }
    }
    return activities;
}

namespace {

// Where the one separator of a text of two pieces stands; -1 with none or more than one. Read in place: a
// timetable gives hundreds of times to read.
template <class Separator> qsizetype onlySeparator(QStringView text, Separator isSeparator)
{
    qsizetype found = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isSeparator(text[at])) {
            // A second separator ends the search at once, so "8:30:00" is not taken for a clock
            // time.
            if (found >= 0) {
                return -1;
            }
            found = at;
        }
    }
    return found;
}

// "8:30" gives 8 * 60 + 30 = 510. Spaces around either number are trimmed, and both numbers must
// be readable.
std::optional<qint32> clockMinutes(QStringView text)
{
    const qsizetype colon = onlySeparator(text, [](QChar c) { return c == u':'; });
    if (colon < 0) {
        return std::nullopt;
    }
    const std::optional<qint32> hours = readInt32(trimView(text.first(colon)));
    const std::optional<qint32> minutes = readInt32(trimView(text.sliced(colon + 1)));
    if (!hours || !minutes) {
        return std::nullopt;
    }
    // Any value counts as written, but one whose minutes leave the 32-bit range is unreadable
    // rather than wrapped round.
    const qint64 total = qint64(*hours) * 60 + *minutes;
    if (total < std::numeric_limits<qint32>::min() || total > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(total);
}

bool covers(const WeekCalendarEntry &entry, int month, int day)
{
    // Within one month both bounds must hold together. Across two months either half is enough:
    // for 30 December to 5 January, 3 January matches through the end month, with no need to
    // compare years.
    if (entry.startMonth == entry.endMonth) {
        return month == entry.startMonth && day >= entry.startDay && day <= entry.endDay;
    }
    return (month == entry.startMonth && day >= entry.startDay) ||
           (month == entry.endMonth && day <= entry.endDay);
}

QDate mondayOf(QDate date)
{
    // Monday moves by 0 days and Sunday by -6, so Sunday belongs to the week that began six days
    // earlier.
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace

// "8:30-10:05" gives 510 and 605. All three dashes count as the same separator, so a second dash
// of any kind makes the text unreadable. The end is not checked to be later than the start.
std::optional<std::pair<qint32, qint32>> lessonMinutes(QStringView time)
{
    const qsizetype dash = onlySeparator(time, [](QChar c) { return c == u'-' || c == u'–' || c == u'—'; });
    if (dash < 0) {
        return std::nullopt;
    }
    const std::optional<qint32> start = clockMinutes(trimView(time.first(dash)));
    const std::optional<qint32> end = clockMinutes(trimView(time.sliced(dash + 1)));
    if (!start || !end) {
        return std::nullopt;
    }
    return std::pair{*start, *end};
}

WeekType weekTypeForDate(QDate anchorDate, QDate date, WeekType anchorType,
                         const QList<WeekCalendarEntry> &weekCalendar)
{
    // The calendar goes before the anchor, so it can settle the parity even when the anchor's is
    // UNKNOWN. Where entries overlap, their order in the list decides.
    for (const WeekCalendarEntry &entry : weekCalendar) {
        if (covers(entry, date.month(), date.day())) {
            return entry.type;
        }
    }
    // Without this test the last line would turn UNKNOWN into NUMERATOR for every odd distance.
    if (anchorType == WeekType::UNKNOWN) {
        return WeekType::UNKNOWN;
    }
    // Counting from Monday to Monday makes the division exact. From a Friday to the next Monday is
    // only 3 days, which would give 0 weeks, but their Mondays are 7 days apart and give 1.
    const qint64 weeks = mondayOf(anchorDate).daysTo(mondayOf(date)) / 7;
    // For dates before the anchor the remainder can be -1, so the test is against 0 and not 1.
    if (weeks % 2 == 0) {
        return anchorType;
    }
    return anchorType == WeekType::NUMERATOR ? WeekType::DENOMINATOR : WeekType::NUMERATOR;
}

// This and the hashes below combine the fields that the type's equality compares, so equal records
// hash alike.
size_t qHash(const Group &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.name);
}

size_t qHash(const Lesson &value, size_t seed)
{
    return qHashMulti(seed, value.time, value.subject, value.type, value.frequency, value.room,
                      value.teacher);
}

size_t qHash(const AllDayActivity &value, size_t seed)
{
    return qHashMulti(seed, value.title, value.frequency);
}

size_t qHash(const DaySchedule &value, size_t seed)
{
    return qHashMulti(seed, value.dayOfWeek, value.lessons, value.allDay);
}

size_t qHash(const WeekSchedule &value, size_t seed)
{
    return qHashMulti(seed, value.days);
}

// The time stamp counts too, so snapshots of the same week with different cachedAt values are
// different keys.
size_t qHash(const CachedSchedule &value, size_t seed)
{
    return qHashMulti(seed, value.group, value.schedule, value.cachedAt);
}

size_t qHash(const AcademicTerm &value, size_t seed)
{
    return qHashMulti(seed, value.yearId, value.semNo);
}

size_t qHash(const WeekCalendarEntry &value, size_t seed)
{
    return qHashMulti(seed, value.startDay, value.startMonth, value.endDay, value.endMonth, value.type);
}

// The property names come from the gadget's declaration, for example Group(id=7, name="AB");
// renaming a property changes this text.
QDebug operator<<(QDebug debug, const Group &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const Lesson &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AllDayActivity &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const DaySchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const WeekSchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CachedSchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const AcademicTerm &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const WeekCalendarEntry &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
