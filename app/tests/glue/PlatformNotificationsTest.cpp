/*
 * Turns reminders into requests at the notification center and reads them back as the system would
 * hold them. The delay is computed from the fire time and the current time, and scheduling hands
 * it to the center as the trigger's interval. The center is one shared object, so whatever a test
 * schedules stays there until the fixture cancels it after the test.
 */
#include "glue/PlatformNotifications.h"

#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

#include <QDateTime>
#include <gtest/gtest.h>

using ios::UNNotificationRequest;
using ios::UNUserNotificationCenter;

namespace {

// The handler fills a local by reference and the list is returned at once, so this relies on the
// center calling the handler before the call returns.
QList<UNNotificationRequest> pendingReminders()
{
    QList<UNNotificationRequest> pending;
    UNUserNotificationCenter::currentNotificationCenter().getPendingNotificationRequestsWithCompletionHandler(
        [&](QList<UNNotificationRequest> requests) { pending = std::move(requests); });
    return pending;
}

class PlatformNotificationsTest : public ::testing::Test {
protected:
    void TearDown() override { vintari::cancelAllNotifications(); }
};

} // namespace

TEST_F(PlatformNotificationsTest, AReminderFiresNoSoonerThanOneSecondFromNow)
{
    constexpr qint64 now = 1'760'000'000'000;
    struct Case {
        qint64 fireAt;
        double seconds;
    };
    // Milliseconds become fractional seconds with a floor of one: 999 ms ahead is raised to 1.0,
    // while 1,001 ms gives 1.001.
    for (const Case &c : {Case{now - 60'000, 1.0}, Case{now, 1.0}, Case{now + 999, 1.0},
                          Case{now + 1'001, 1.001}, Case{now + 90'500, 90.5}}) {
        SCOPED_TRACE(c.fireAt - now);
        EXPECT_DOUBLE_EQ(vintari::notificationDelaySeconds(c.fireAt, now), c.seconds);
    }
}

TEST_F(PlatformNotificationsTest, AScheduledReminderIsPendingUnderItsNumberUntilAllAreCancelled)
{
    const qint64 inAnHour = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    vintari::scheduleNotification(1000, "Физика", "09:00-10:30 · 101", inAnHour);
    // Already five seconds past, this reminder is not dropped but gets the shortest delay, one
    // second.
    vintari::scheduleNotification(1001, "История", "10:40-12:10 · ",
                                  QDateTime::currentMSecsSinceEpoch() - 5000);

    const QList<UNNotificationRequest> pending = pendingReminders();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].identifier(), "1000");
    EXPECT_EQ(pending[0].content().title, "Физика");
    EXPECT_EQ(pending[0].content().body, "09:00-10:30 · 101");
    EXPECT_EQ(pending[0].content().sound, ios::UNNotificationSound::defaultSound());
    EXPECT_FALSE(pending[0].trigger().repeats());
    // The clock was read before scheduling, so the interval can only have shrunk from the full
    // hour; the lower bound leaves ten minutes for a slow run.
    EXPECT_LE(pending[0].trigger().timeInterval(), 3600.0);
    EXPECT_GT(pending[0].trigger().timeInterval(), 3000.0);
    EXPECT_EQ(pending[1].identifier(), "1001");
    EXPECT_EQ(pending[1].trigger().timeInterval(), 1.0);

    vintari::cancelAllNotifications();
    EXPECT_TRUE(pendingReminders().isEmpty());
}
