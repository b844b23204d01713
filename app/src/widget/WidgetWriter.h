// Keeps the widget file up to date: the snapshot of what the widget shows, built from the cached data,
// and the background write that follows a burst of changes with one file and one reload request.
#pragma once

#include "platform/async/Task.h"
#include "platform/async/Wait.h"
#include "widget/WidgetRecords.h"

#include <QDateTime>
#include <QString>

#include <chrono>

namespace vintari {

// How long a write waits for further changes before it starts.
inline constexpr std::chrono::milliseconds WIDGET_WRITE_DELAY{1000};
// How far ahead the written timeline reaches: the widget runs on it alone when the application is not
// started for that long.
inline constexpr qint32 WIDGET_FILE_DAYS = 14;

// Schedules a write of the widget file and abandons the one scheduled before, so that a burst of calls
// writes once, WIDGET_WRITE_DELAY after the last. Called on the main thread; returns at once.
void refreshWidget();

// What the writer does once its wait is over: the file written now into the application group's
// container (unless the file this process wrote last is still there and would show the same), then the
// reload request. Nothing happens without a container; a failed write still asks for the reload.
platform::Task<void> writeWidgetFile();

// What the widget shows from `now` on, for today and the next `days` dates, from the stores of the
// process-wide container. It reads and writes nothing.
platform::Task<WidgetSnapshot> loadWidgetSnapshot(QDateTime now, qint32 days = 7);
// The same from the container clock's current instant.
platform::Task<WidgetSnapshot> loadWidgetSnapshot();

// The application group the widget file goes to: the first one the program's provisioning profile
// names, or the built-in group when the profile is missing, unreadable or names none.
[[nodiscard]] QString widgetApplicationGroup();

namespace testing {

// Replaces the writer's wait before a write; an empty function restores the timer's.
void setWidgetWriteWait(platform::Wait wait);

} // namespace testing

} // namespace vintari
