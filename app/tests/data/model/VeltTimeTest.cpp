/*
 * Checks that dates and wall clock times follow Moscow, whatever zone the machine runs in.
 * Expected instants are written as UTC text and built by one helper. The clock under test is
 * fixed, fed by a lambda or left on the system clock.
 */
#include "data/model/VeltTime.h"

#include <gtest/gtest.h>

using namespace vintari;

namespace {

QDateTime utc(const char *text)
{
    // Text without an offset parses as local time. Setting the zone afterwards keeps the digits
    // and rereads them as UTC, so nothing is shifted.
    QDateTime instant = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    instant.setTimeZone(QTimeZone::utc());
    return instant;
}

} // namespace

TEST(VeltTime, TheUniversityZoneIsMoscowAndAvailable)
{
    ASSERT_TRUE(VeltTimeZone().isValid()) << "tzdata is missing";
    EXPECT_EQ(VeltTimeZone().id(), QByteArray("Europe/Moscow"));
}

TEST(VeltTime, TodayIsTheDateInMoscowWhateverTheMachineZone)
{
    // Moscow is three hours ahead of UTC: 20:59:59 is 23:59:59 there, and one second later the
    // date changes.
    struct Row {
        const char *instant;
        QDate date;
    };
    // The tests run in Los Angeles, eleven hours behind Moscow in September.
    const Row rows[] = {
        {"2025-09-02T20:59:59", QDate(2025, 9, 2)},
        {"2025-09-02T21:00:00", QDate(2025, 9, 3)},
        {"2025-09-03T06:30:00", QDate(2025, 9, 3)},
        {"2025-12-31T21:00:00", QDate(2026, 1, 1)},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(veltDateAt(utc(row.instant)), row.date) << row.instant;
        EXPECT_EQ(Clock::fixed(utc(row.instant).toMSecsSinceEpoch()).today(), row.date) << row.instant;
    }
}

TEST(VeltTime, TheDefaultClockReadsTheSystemClock)
{
    // Two readings around the call bracket the result, so no tolerance is needed.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 now = Clock().nowMillis();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(VeltTime, AClockBuiltOnASourceFollowsIt)
{
    qint64 millis = 1000;
    const Clock clock([&millis] { return millis; });
    millis = 86'400'000;
    EXPECT_EQ(clock.now(), utc("1970-01-02T00:00:00"));
}

TEST(VeltTime, ALocalDateTimeKeepsItsWallClockEvenWhereTheMachineZoneSkipsIt)
{
    // 02:30 on 8 March 2026 does not exist in Los Angeles.
    const QDateTime local = localDateTime(QDate(2026, 3, 8), QTime(2, 30));
    EXPECT_EQ(local.date(), QDate(2026, 3, 8));
    EXPECT_EQ(local.time(), QTime(2, 30));
    // 02:30 in Moscow is 23:30 UTC on the day before.
    EXPECT_EQ(veltInstantOf(local), utc("2026-03-07T23:30:00"));
}
