// The platform layer's process-wide values: the widget writer's scope, job and JSON form, the launch
// instant and the crash-handler flag. They are created together by the first call of any platform
// function, once, whichever thread makes it.
#pragma once

#include "platform/async/Scope.h"
#include "platform/json/JsonCodec.h"

#include <QtGlobal>

#include <functional>

namespace vintari {

struct PlatformValues {
    // The widget writer's tasks, on the background pool; one failed write does not stop the next.
    platform::Scope widgetScope{platform::backgroundExecutor()};
    // The pending widget write; none at first.
    platform::Job widgetJob;
    // The widget file writes every key, defaults included.
    platform::json::Defaults widgetJson = platform::json::Defaults::Write;
    // Epoch milliseconds when the values were created.
    qint64 iosLaunchEpochMs = 0;
    // Read and written on the main thread only.
    bool iosCrashHandlerInstalled = false;
};

// The values, created at the first call. Every platform function calls this first.
PlatformValues &platformValues();

// Now in epoch milliseconds, as the platform layer reads it.
[[nodiscard]] qint64 platformNowMillis();

// Milliseconds since the launch instant; 0 when the clock has been set back behind it.
[[nodiscard]] qint64 millisSinceStart();

namespace testing {

// Replaces the platform layer's clock (epoch milliseconds); an empty function restores the system's.
void setPlatformTimeSource(std::function<qint64()> now);

} // namespace testing

} // namespace vintari
