/*
 * Hands reminder requests to the system's current notification centre and keeps no state of its
 * own. Scheduling fills in the content, then turns the wanted instant into a delay measured from
 * the platform layer's clock, because the trigger counts seconds from now and knows no calendar
 * time.
 */
#include "glue/PlatformNotifications.h"

#include "glue/PlatformValues.h"
#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

#include <algorithm>

namespace vintari {

void requestNotificationPermission()
{
    platformValues();
    ios::UNUserNotificationCenter::currentNotificationCenter().requestAuthorizationWithOptions(
        ios::UNAuthorizationOptionAlert | ios::UNAuthorizationOptionSound | ios::UNAuthorizationOptionBadge,
        [](bool, const std::optional<ios::NSError> &) {});
}

void cancelAllNotifications()
{
    platformValues();
    ios::UNUserNotificationCenter::currentNotificationCenter().removeAllPendingNotificationRequests();
}

void scheduleNotification(qint32 id, const QString &title, const QString &body, qint64 fireAtMillis)
{
    platformValues();
    ios::UNUserNotificationCenter &center = ios::UNUserNotificationCenter::currentNotificationCenter();
    ios::UNMutableNotificationContent content;
    content.title = title;
    content.body = body;
    content.sound = ios::UNNotificationSound::defaultSound();
    const double seconds = notificationDelaySeconds(fireAtMillis, platformNowMillis());
    const auto trigger = ios::UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(seconds, false);
    center.addNotificationRequest(
        ios::UNNotificationRequest::requestWithIdentifier(QString::number(id), content, trigger));
}

double notificationDelaySeconds(qint64 fireAtMillis, qint64 nowMillis)
{
    // Converted before subtracting, so instants far apart cannot overflow 64 bits. From 2000 to
    // 5000 gives 3.0; from 2000 to 1000 gives -1.0, raised to 1.0, as iOS refuses an interval that
    // is not positive.
    return std::max((double(fireAtMillis) - double(nowMillis)) / 1000.0, 1.0);
}

} // namespace vintari
