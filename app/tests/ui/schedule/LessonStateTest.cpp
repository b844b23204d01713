/*
 * Checks how a lesson's time text and an instant give its state, the minute of the day and the
 * progress. Instants are compared by whole minutes in the university's zone.
 */
#include "ui/schedule/LessonState.h"

#include "data/model/VeltTime.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

QDateTime moscow(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 3), QTime(hour, minute, second), VeltTimeZone());
}

TEST(LessonState, BothEndsOfTheLessonAreCurrentAndSecondsDoNotCount)
{
    // At 10:30:59 the minute is still 10:30, the inclusive end, so the lesson turns past only at
    // 10:31.
    const std::pair<QDateTime, LessonState> rows[] = {
        {moscow(8, 59, 59), LessonState::UPCOMING}, {moscow(9, 0), LessonState::CURRENT},
        {moscow(10, 30), LessonState::CURRENT},     {moscow(10, 30, 59), LessonState::CURRENT},
        {moscow(10, 31), LessonState::PAST},
    };
    for (const auto &[now, state] : rows) {
        EXPECT_EQ(getLessonState(u"9:00-10:30", now), state) << now.toString().toStdString();
    }
    // Text without two readable ends counts as upcoming, even at noon.
    for (const QStringView unreadable : {u"", u"9:00", u"9:00-", u"к 9:00"}) {
        EXPECT_EQ(getLessonState(unreadable, moscow(12, 0)), LessonState::UPCOMING);
    }
}

TEST(LessonState, TheMinuteOfTheDayIsTheUniversitysWhateverTheInstantsZone)
{
    // 21:30:45 UTC is 00:30:45 of the next day at UTC+3, which gives minute 30.
    EXPECT_EQ(getCurrentMinutes(QDateTime(QDate(2026, 3, 3), QTime(21, 30, 45), Qt::UTC)), 30);
    EXPECT_EQ(getCurrentMinutes(QDateTime(QDate(2026, 3, 3), QTime(13, 5), QTimeZone("America/Los_Angeles"))),
              5);
}

TEST(LessonState, ProgressIsTheShareOfARunningLessonAndZeroOtherwise)
{
    // 10:45 is 45 of 90 minutes, so 0.5. A lesson of zero length must give 0.0 rather than divide
    // by zero.
    const std::tuple<QStringView, QDateTime, double> rows[] = {
        {u"10:00-11:30", moscow(10, 45), 0.5}, {u"10:00-11:30", moscow(10, 0), 0.0},
        {u"10:00-11:30", moscow(11, 30), 1.0}, {u"10:00-11:30", moscow(9, 59), 0.0},
        {u"10:00-11:30", moscow(11, 31), 0.0}, {u"10:00-10:00", moscow(10, 0), 0.0},
        {u"10:00", moscow(10, 0), 0.0},
    };
    for (const auto &[time, now, progress] : rows) {
        EXPECT_DOUBLE_EQ(lessonProgress(time, now), progress) << time.toString().toStdString();
    }
}

} // namespace
