/*
 * Places an instant against a lesson's time range by the minute of the day; both the state and the
 * progress parse the range text anew and read the clock through getCurrentMinutes.
 */
#include "ui/schedule/LessonState.h"

#include "data/model/VeltTime.h"
#include "ui/navigation/NavigationHelpers.h"

namespace vintari {

qint32 getCurrentMinutes(const QDateTime &instant)
{
    const QTime time = instant.toTimeZone(VeltTimeZone()).time();
    return time.hour() * 60 + time.minute();
}

LessonState getLessonState(QStringView time, const QDateTime &now)
{
    const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(time);
    if (!range) {
        return LessonState::UPCOMING;
    }
    const qint32 minutes = getCurrentMinutes(now);
    if (minutes > range->second) {
        return LessonState::PAST;
    }
    if (range->first > minutes) {
        return LessonState::UPCOMING;
    }
    return LessonState::CURRENT;
}

double lessonProgress(QStringView time, const QDateTime &now)
{
    const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(time);
    if (!range) {
        return 0;
    }
    const auto [start, end] = *range;
    const qint32 minutes = getCurrentMinutes(now);
    // A range shorter than a minute leaves here, so the division below cannot be by zero. For 540
    // to 630, minute 585 gives 45 / 90 = 0.5.
    if (minutes < start || minutes > end || end - start < 1) {
        return 0;
    }
    return double(minutes - start) / double(end - start);
}

} // namespace vintari
