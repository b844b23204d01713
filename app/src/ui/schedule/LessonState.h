// Whether a lesson is over, running or still to come, judged by the minute of the day at the university,
// and how far a running lesson has got.
#pragma once

#include <QDateTime>
#include <QStringView>

namespace vintari {

enum class LessonState { PAST, CURRENT, UPCOMING };

// Hours × 60 + minutes of the instant in the university's zone; seconds are dropped.
[[nodiscard]] qint32 getCurrentMinutes(const QDateTime &instant);

// Both the start and the end minute belong to the lesson; an unreadable time is taken as still to come,
// so such a lesson is never dimmed nor highlighted.
[[nodiscard]] LessonState getLessonState(QStringView time, const QDateTime &now);

// The share of a running lesson that has passed, 0 to 1; 0 for an unreadable time, outside the lesson
// and for a lesson shorter than a minute.
[[nodiscard]] double lessonProgress(QStringView time, const QDateTime &now);

} // namespace vintari
