/*
 * Works out lesson reminders for seven days and hands them to the system in place of the pending
 * ones. planNotifications() only computes: for each regular study day it takes the lessons of that
 * date's week parity, turns their time texts into minutes after midnight, subtracts the configured
 * lead and keeps the instants still ahead. NotificationPlanner::reschedule() is the part with
 * effects: it cancels first, then plans and schedules up to a fixed number of entries under
 * consecutive ids.
 */
#include "data/notification/NotificationPlanner.h"

#include "data/model/DayStatus.h"
#include "data/model/TextRules.h"
#include "glue/PlatformNotifications.h"

#include <QTime>

namespace vintari {

namespace {

// The clock times of a lesson's time text, split at every hyphen, en dash and em dash.
QStringList timeParts(QStringView time)
{
    QStringList parts = splitText(time, {u"-", u"–", u"—"});
    for (QString &part : parts)
        part = trimText(part);
    return parts;
}

// "h:mm" as minutes after midnight, as written: neither the hours nor the minutes are bounded here.
std::optional<qint64> toMinutes(QStringView clock)
{
    const QStringList parts = splitText(clock, u":");
    // Exactly one colon is accepted: "9:05" gives 545, while "9" and "9:05:00" give nothing.
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint32> hours = readInt32(trimText(parts[0]));
    const std::optional<qint32> minutes = readInt32(trimText(parts[1]));
    if (!hours || !minutes)
        return std::nullopt;
    // Widened before the multiplication, so a huge hour number cannot overflow 32 bits.
    return qint64(*hours) * 60 + *minutes;
}

std::optional<qint64> startMinutes(QStringView time)
{
    // constFirst() needs a non-empty list, so this relies on splitText() returning at least one
    // part even for empty text.
    return toMinutes(timeParts(time).constFirst());
}

std::optional<qint64> endMinutes(QStringView time)
{
    const QStringList parts = timeParts(time);
    // A text with a single time has a start but no end: such a lesson can be reminded of, yet no
    // gap can be measured after it.
    if (parts.size() < 2)
        return std::nullopt;
    return toMinutes(parts[1]);
}

constexpr qint64 minutesPerDay = 24 * 60;

} // namespace

QList<PlannedNotification> planNotifications(const WeekSchedule &schedule, WeekType weekType,
                                             const QList<WeekCalendarEntry> &weekCalendar,
                                             const std::optional<AcademicCalendar> &calendar,
                                             const NotificationSettings &settings, const QDateTime &now,
                                             const QTimeZone &tz)
{
    QList<PlannedNotification> plan;
    if (!settings.firstLessonEnabled && !settings.afterGapEnabled)
        return plan;
    // The date depends on the zone, the instant below does not. Near midnight the device and `tz`
    // may disagree on which day is today, and the plan follows `tz`.
    const QDate today = now.toTimeZone(tz).date();
    const qint64 nowMillis = now.toMSecsSinceEpoch();

    // A reminder never moves to another day: one before midnight or at the next midnight and later
    // (a start written as 24:00 or after) is left out, and the rest of the plan stands.
    const auto add = [&](QDate date, qint64 minute, const Lesson &lesson) {
        // A 0:30 start with a 60-minute lead gives -30 and is dropped. The bounds also keep the
        // QTime below valid: 1439 becomes 23:59, while 1440 would ask for hour 24.
        if (minute < 0 || minute >= minutesPerDay)
            return;
        const QDateTime trigger(date, QTime(int(minute / 60), int(minute % 60)), tz);
        const qint64 triggerMillis = trigger.toMSecsSinceEpoch();
        if (triggerMillis > nowMillis)
            plan.append(PlannedNotification{lesson.subject, lesson.time + QStringLiteral(" · ") + lesson.room,
                                            triggerMillis});
    };

    for (int offset = 0; offset < 7; ++offset) {
        const QDate date = today.addDays(offset);
        if (!std::holds_alternative<DayStatus::Regular>(DayStatusResolver::resolve(date, calendar)))
            continue;
        // Worked out for each date, because the window can cross into another week: starting on a
        // Thursday, it ends on the following Wednesday.
        const WeekType parity = weekTypeForDate(today, date, weekType, weekCalendar);
        // The steps below depend on this list being in time order: the first entry is taken as the
        // day's first lesson, and neighbours as following one another.
        const QList<Lesson> lessons = lessonsOn(schedule, date, parity);
        if (lessons.isEmpty())
            continue;
        if (settings.firstLessonEnabled) {
            if (const std::optional<qint64> start = startMinutes(lessons.first().time))
                add(date, *start - settings.firstLessonMinutes, lessons.first());
        }
        if (settings.afterGapEnabled) {
            for (qsizetype j = 1; j < lessons.size(); ++j) {
                const std::optional<qint64> end = endMinutes(lessons[j - 1].time);
                const std::optional<qint64> start = startMinutes(lessons[j].time);
                // An end at 10:30 (630) and a start at 11:00 (660) differ by 30 and just qualify;
                // with a lead of 15 the reminder falls at 645, or 10:45. Overlapping lessons give
                // a negative difference and are passed over.
                if (end && start && *start - *end >= 30)
                    add(date, *start - settings.afterGapMinutes, lessons[j]);
            }
        }
    }
    return plan;
}

void NotificationPlanner::reschedule(const std::optional<WeekSchedule> &schedule, WeekType weekType,
                                     const QList<WeekCalendarEntry> &weekCalendar,
                                     const std::optional<AcademicCalendar> &calendar,
                                     const NotificationSettings &settings, const std::optional<Group> &group,
                                     const Clock &clock)
{
    // Comes before the check, so losing the timetable or the group also clears the reminders set
    // earlier.
    cancelAllNotifications();
    if (!schedule || !group)
        return;
    const QList<PlannedNotification> plan =
        planNotifications(*schedule, weekType, weekCalendar, calendar, settings, clock.now(), VeltTimeZone());
    // Ids run from 1000 to at most 1099. The plan is ordered day by day, so a cut at the limit
    // drops reminders of the latest days.
    for (qsizetype i = 0; i < std::min(plan.size(), MAX_PLANNED); ++i) {
        const PlannedNotification &entry = plan[i];
        scheduleNotification(ID_BASE + qint32(i), entry.title, entry.body, entry.triggerAtMillis);
    }
}

size_t qHash(const PlannedNotification &value, size_t seed)
{
    // Mixes the same three fields that the defaulted equality compares, so equal reminders hash
    // alike.
    return qHashMulti(seed, value.title, value.body, value.triggerAtMillis);
}

QDebug operator<<(QDebug debug, const PlannedNotification &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
