// Which of the lessons sharing a time slot a day shows once the user has pinned one: the pinned subject
// in the pin's week, the next alternative every two weeks after it (the previous one before it), and
// every alternative in the weeks of the other parity.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"

#include <QDate>
#include <QList>

#include <optional>

namespace vintari {

// The epoch-day number of the Monday of the date's week, as pins record their week.
[[nodiscard]] qint32 weekStartEpochDays(QDate date);

// The index in `slot` (the lessons of one time text, in day order) of the one lesson a pin keeps on
// that weekday of that week; none when the slot stays whole.
[[nodiscard]] std::optional<qsizetype> pinnedIndexInSlot(const QString &timeSlot, const QList<Lesson> &slot,
                                                         const QList<LessonPin> &pins,
                                                         qint32 weekStartEpochDays, qint32 dayOfWeekIso);

// The lessons grouped by exact time text, in the order each text first appears, each group whole or
// reduced to the lesson its pin keeps.
[[nodiscard]] QList<Lesson> applyPins(const QList<Lesson> &lessons, const QList<LessonPin> &pins,
                                      qint32 weekStartEpochDays, qint32 dayOfWeekIso);

// Whether the lesson is the one its slot keeps alone because of a pin; `slot` holds the lessons of the
// lesson's time text, the lesson among them.
[[nodiscard]] bool isLessonPinned(const Lesson &lesson, const QList<Lesson> &slot,
                                  const QList<LessonPin> &pins, qint32 weekStartEpochDays,
                                  qint32 dayOfWeekIso);

// The lessons of `lessons` whose time text is exactly `time`, in order.
[[nodiscard]] QList<Lesson> lessonsAtTime(const QList<Lesson> &lessons, const QString &time);

} // namespace vintari
