/*
 * Covers the values a process creates once, the time since launch computed from them, and the
 * permission request for notifications. The values are shared by the whole process, and the time
 * source can be replaced for a test.
 */
#include "glue/PlatformNotifications.h"
#include "glue/PlatformValues.h"

#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace {

class PlatformValuesTest : public ::testing::Test {
protected:
    // The time source is global, so a test's fixed clock is taken out again before the next test.
    void TearDown() override { vintari::testing::setPlatformTimeSource({}); }
};

} // namespace

// Under ctest each test runs in a process of its own, so these are the process's first calls.
TEST_F(PlatformValuesTest, TwoThreadsFirstCallsCreateOneSetOfValues)
{
    // The barrier releases both threads together, so their first calls are likely to overlap.
    std::barrier start(2);
    vintari::PlatformValues *seen[2] = {};
    std::thread first([&] {
        start.arrive_and_wait();
        seen[0] = &vintari::platformValues();
    });
    std::thread second([&] {
        start.arrive_and_wait();
        seen[1] = &vintari::platformValues();
    });
    // After both joins the pointers can be read without further synchronisation.
    first.join();
    second.join();

    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_GT(seen[0]->iosLaunchEpochMs, 0);
    EXPECT_LE(seen[0]->iosLaunchEpochMs, vintari::platformNowMillis());
    EXPECT_FALSE(seen[0]->iosCrashHandlerInstalled);
    EXPECT_FALSE(seen[0]->widgetJob.isActive());
    EXPECT_EQ(seen[0]->widgetJson, platform::json::Defaults::Write);
}

TEST_F(PlatformValuesTest, TimeSinceStartCountsFromTheLaunchAndNeverGoesNegative)
{
    const qint64 launch = vintari::platformValues().iosLaunchEpochMs;
    struct Case {
        qint64 now;
        qint64 since;
    };
    // A clock set back to a minute before the launch gives 0 instead of -60,000.
    for (const Case &c : {Case{launch, 0}, Case{launch + 1234, 1234}, Case{launch - 60'000, 0}}) {
        vintari::testing::setPlatformTimeSource([now = c.now] { return now; });
        EXPECT_EQ(vintari::millisSinceStart(), c.since);
    }
}

TEST_F(PlatformValuesTest, APermissionRequestAsksForAlertsSoundsAndBadges)
{
    auto &center = ios::UNUserNotificationCenter::currentNotificationCenter();
    vintari::requestNotificationPermission();
    // The options are bit flags: badge 1, sound 2 and alert 4 add up to 7.
    EXPECT_EQ(center.requestedAuthorizationOptions().last(), 7u);
    EXPECT_EQ(center.authorizationStatus(), ios::UNAuthorizationStatus::Authorized);
}
