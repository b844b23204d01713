// The application's local reminders at the system's notification centre: the permission the menu asks
// for, and the platform functions the reminder planner calls from the background pool.
#pragma once

#include <QString>

namespace vintari {

// Asks the user to allow alerts, sounds and badges; the answer is not reported.
void requestNotificationPermission();

// Removes every pending reminder of the application; delivered ones stay. Reports nothing.
void cancelAllNotifications();

// Posts one reminder with the default sound under the identifier `id` in decimal, to fire at
// `fireAtMillis` (epoch milliseconds) or one second from now when that is sooner. A refusal of the
// notification centre is not reported.
void scheduleNotification(qint32 id, const QString &title, const QString &body, qint64 fireAtMillis);

// The seconds from `nowMillis` until `fireAtMillis`, and never less than one.
[[nodiscard]] double notificationDelaySeconds(qint64 fireAtMillis, qint64 nowMillis);

} // namespace vintari
