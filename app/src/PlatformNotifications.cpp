/*
 * Schedules and cancels local notifications through the iOS notification center. A fire time in
 * epoch milliseconds becomes a one-shot trigger counted in seconds from the current moment.
 */
#include "PlatformNotifications.h"

#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

#include <QDateTime>

#include <algorithm>

namespace vintari {

void cancelAllNotifications()
{
    ios::UNUserNotificationCenter::currentNotificationCenter().removeAllPendingNotificationRequests();
}

void scheduleNotification(qint32 id, const QString &title, const QString &body, qint64 fireAtMillis)
{
    ios::UNUserNotificationCenter &center = ios::UNUserNotificationCenter::currentNotificationCenter();
    ios::UNMutableNotificationContent content;
    content.title = title;
    content.body = body;
    content.sound = ios::UNNotificationSound::defaultSound();
    const double seconds = notificationDelaySeconds(fireAtMillis, QDateTime::currentMSecsSinceEpoch());
    const auto trigger = ios::UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(seconds, false);
    center.addNotificationRequest(
        ios::UNNotificationRequest::requestWithIdentifier(QString::number(id), content, trigger));
}

double notificationDelaySeconds(qint64 fireAtMillis, qint64 nowMillis)
{
    // A trigger needs an interval above zero, so a time already past or under a second away
    // becomes 1.0: 500 ms ahead gives 0.5, raised to 1.0, while 90000 ms ahead gives 90.0.
    return std::max((double(fireAtMillis) - double(nowMillis)) / 1000.0, 1.0);
}

} // namespace vintari
