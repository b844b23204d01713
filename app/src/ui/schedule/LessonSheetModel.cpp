/*
 * Prepares the lesson sheet's texts and its pin actions. lessonSheetPins builds the pin to offer
 * from the sheet's date and the lesson, then checks through isLessonPinned whether a stored pin
 * already keeps this lesson, in which case it adds the request that takes that pin back. Nothing
 * is stored or changed here.
 */
#include "ui/schedule/LessonSheetModel.h"

#include "ui/schedule/LessonPins.h"

#include <algorithm>

namespace vintari {

QString lessonDetailsLine(const Lesson &lesson)
{
    static const QString separator = QStringLiteral(" \u00b7 ");
    QString line = lesson.time;
    // The separator is added along with the part it precedes, so a missing room or teacher leaves
    // no stray dot.
    if (!lesson.room.isEmpty())
        line += separator + lesson.room;
    if (!lesson.teacher.isEmpty())
        line += separator + lesson.teacher;
    return line;
}

QString materialsRowLabel(const Strings &strings, const QString &department)
{
    return strings.text(QStringLiteral("materialsOfDepartment")).replace(QStringLiteral("{name}"), department);
}

LessonSheetPins lessonSheetPins(const Lesson &lesson, const QList<Lesson> &conflicts, const QDate &sheetDate,
                                const QList<LessonPin> &pins, bool pinningAllowed)
{
    const qint32 dayIso = sheetDate.dayOfWeek();
    const qint32 weekStart = weekStartEpochDays(sheetDate);
    LessonSheetPins result;
    // pinningAllowed bears on this flag alone; the pin and the unpin request are worked out even
    // when it is false.
    result.hasConflicts = pinningAllowed && conflicts.size() > 1;
    result.pin = LessonPin{.weekStartEpochDays = weekStart,
                           .dayOfWeekIso = dayIso,
                           .timeSlot = lesson.time,
                           .pinnedSubject = lesson.subject,
                           .owner = QString()};
    // The first pin of this weekday and slot, whatever its week.
    const auto existing = std::find_if(pins.begin(), pins.end(), [&](const LessonPin &pin) {
        return pin.dayOfWeekIso == dayIso && pin.timeSlot == lesson.time;
    });
    // The search above matches the one in pinnedIndexInSlot, so `existing` is the pin that kept
    // the lesson. Its own week goes into the request: with two lessons and the first pinned two
    // weeks earlier, the second is kept now, and unpinning it names that earlier week.
    if (existing != pins.end() && isLessonPinned(lesson, conflicts, pins, weekStart, dayIso))
        result.unpin = UnpinRequest{existing->weekStartEpochDays, dayIso, lesson.time};
    return result;
}

QString LessonSheetModelForQml::detailsLine(const Lesson &lesson) const
{
    return lessonDetailsLine(lesson);
}

QString LessonSheetModelForQml::materialsRowLabel(const Strings &strings, const QString &department) const
{
    return vintari::materialsRowLabel(strings, department);
}

} // namespace vintari
