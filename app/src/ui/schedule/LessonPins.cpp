/*
 * Reduces a day's lessons to those its pins leave. applyPins gathers each time slot with
 * lessonsAtTime and lets pinnedIndexInSlot decide whether one lesson stays or all do.
 * isLessonPinned asks the same function, so both agree as long as they are given the same slot,
 * pins, week and weekday.
 */
#include "ui/schedule/LessonPins.h"

namespace vintari {

namespace {

const qint64 EPOCH_JULIAN_DAY = QDate(1970, 1, 1).toJulianDay();

} // namespace

qint32 weekStartEpochDays(QDate date)
{
    // 1 January 1970, a Thursday, gives 0 - 3 = -3, the Monday before; dates before 1970 are
    // simply negative.
    return static_cast<qint32>(date.toJulianDay() - EPOCH_JULIAN_DAY - (date.dayOfWeek() - 1));
}

std::optional<qsizetype> pinnedIndexInSlot(const QString &timeSlot, const QList<Lesson> &slot,
                                           const QList<LessonPin> &pins, qint32 weekStartEpochDays,
                                           qint32 dayOfWeekIso)
{
    const qsizetype n = slot.size();
    // A lone lesson has no alternative to give way to, and returning here also keeps n from being
    // zero in the remainder below.
    if (n < 2) {
        return std::nullopt;
    }
    // The first pin for the weekday and slot decides alone, whatever its week; a later one for the
    // same slot is not consulted.
    const auto pin = std::find_if(pins.cbegin(), pins.cend(), [&](const LessonPin &candidate) {
        return candidate.dayOfWeekIso == dayOfWeekIso && candidate.timeSlot == timeSlot;
    });
    if (pin == pins.cend()) {
        return std::nullopt;
    }
    // In 64 bits: a pin read from a damaged store may hold any week number.
    const qint64 d = qint64(weekStartEpochDays) - pin->weekStartEpochDays;
    // Both weeks are Mondays, so d / 7 is a whole number of weeks. The test is against 0 because
    // an odd count before the pin's week leaves -1, not 1.
    if ((d / 7) % 2 != 0) {
        return std::nullopt;
    }
    const auto pinned = std::find_if(slot.cbegin(), slot.cend(), [&](const Lesson &lesson) {
        return lesson.subject == pin->pinnedSubject;
    });
    if (pinned == slot.cend()) {
        return std::nullopt;
    }
    const qint64 i = pinned - slot.cbegin();
    // Moves one place for every 14 days and wraps round. With n = 3, i = 2 and d = 14 this is 3 %
    // 3 = 0. With i = 0 and d = -14 the remainder is -1, which the next line turns into 2.
    const qint64 shifted = (i + d / 14) % n;
    return shifted < 0 ? shifted + n : shifted;
}

QList<Lesson> applyPins(const QList<Lesson> &lessons, const QList<LessonPin> &pins, qint32 weekStartEpochDays,
                        qint32 dayOfWeekIso)
{
    QList<Lesson> result;
    result.reserve(lessons.size());
    QList<QString> seen;
    for (const Lesson &lesson : lessons) {
        // The whole slot was added when its time first appeared, including lessons further down
        // the list, so going on would repeat it.
        if (seen.contains(lesson.time)) {
            continue;
        }
        seen.append(lesson.time);
        const QList<Lesson> slot = lessonsAtTime(lessons, lesson.time);
        if (const std::optional<qsizetype> kept =
                pinnedIndexInSlot(lesson.time, slot, pins, weekStartEpochDays, dayOfWeekIso)) {
            result.append(slot.at(*kept));
        } else {
            result.append(slot);
        }
    }
    return result;
}

bool isLessonPinned(const Lesson &lesson, const QList<Lesson> &slot, const QList<LessonPin> &pins,
                    qint32 weekStartEpochDays, qint32 dayOfWeekIso)
{
    const std::optional<qsizetype> kept =
        pinnedIndexInSlot(lesson.time, slot, pins, weekStartEpochDays, dayOfWeekIso);
    // Compared by subject and not by position, so lessons of the slot with the same subject get
    // the same answer.
    return kept && slot.at(*kept).subject == lesson.subject;
}

QList<Lesson> lessonsAtTime(const QList<Lesson> &lessons, const QString &time)
{
    QList<Lesson> slot;
    for (const Lesson &lesson : lessons) {
        if (lesson.time == time) {
            slot.append(lesson);
        }
    }
    return slot;
}

} // namespace vintari
