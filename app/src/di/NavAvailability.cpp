/*
 * Probes the navigator's building list under a time limit and publishes each outcome; the waiting
 * loop reads that published value to decide whether to pause and probe again.
 */
#include "di/NavAvailability.h"

#include "di/BackendLookups.h"
#include "platform/async/Timers.h"
#include "platform/failures/Failures.h"

#include <algorithm>
#include <utility>

namespace vintari {

NavAvailability::NavAvailability(BackendLookups &lookups, NavProbeTiming timing,
                                 platform::MutableStateFlow<bool> state)
    : lookups_(lookups), timing_(timing), _navAvailable(std::move(state))
{
}

platform::Task<void> NavAvailability::refreshNavAvailability()
{
    bool available = false;
    try {
        available = co_await platform::withTimeout(timing_.probeLimit, lookups_.navigatorAvailable());
    } catch (const platform::TimeoutFailure &) {
        available = false;
    }
    // Written on failure too, so a later failed probe turns an earlier true back to false.
    _navAvailable.setValue(available);
}

platform::Task<void> NavAvailability::awaitNavAvailability()
{
    std::chrono::milliseconds pause = timing_.firstPause;
    for (;;) {
        co_await refreshNavAvailability();
        if (_navAvailable.value())
            co_return;
        co_await timing_.wait(pause);
        // With the default timing the pauses run 5, 10, 20, 40 and then 60 s, as doubling 40 would
        // pass the cap.
        pause = std::min(pause * 2, timing_.longestPause);
    }
}

} // namespace vintari
