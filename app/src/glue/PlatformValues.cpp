/*
 * Creates the shared values once and reads the time through a clock that can be swapped while
 * other threads use it.
 */
#include "glue/PlatformValues.h"

#include <QMutex>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vintari {

namespace {

QMutex timeSourceMutex;
std::function<qint64()> timeSource;

qint64 systemNowMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

PlatformValues &platformValues()
{
    // Never destroyed: a widget write may still run on the pool while the process ends.
    static PlatformValues *values = nullptr;
    static std::once_flag created;
    std::call_once(created, [] {
        values = new PlatformValues;
        values->iosLaunchEpochMs = platformNowMillis();
    });
    return *values;
}

qint64 platformNowMillis()
{
    // Copied under the lock and called after it, so a source that itself reads or replaces the
    // clock does not deadlock.
    std::function<qint64()> now;
    {
        QMutexLocker lock(&timeSourceMutex);
        now = timeSource;
    }
    return now ? now() : systemNowMillis();
}

qint64 millisSinceStart()
{
    // Read before the clock, since the very first call creates the values here. Launch 5000 and
    // now 4000 give -1000, reported as 0.
    const qint64 launch = platformValues().iosLaunchEpochMs;
    return std::max<qint64>(platformNowMillis() - launch, 0);
}

void testing::setPlatformTimeSource(std::function<qint64()> now)
{
    QMutexLocker lock(&timeSourceMutex);
    timeSource = std::move(now);
}

} // namespace vintari
