// Whether the campus navigator can be offered: its building list is probed, and probed again after
// growing pauses until it answers, and the outcome of every probe is published.
#pragma once

#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"

#include <chrono>

namespace vintari {

class BackendLookups;

struct NavProbeTiming {
    // The pause after the first failed probe; each later pause is twice the one before.
    std::chrono::milliseconds firstPause{5000};
    std::chrono::milliseconds longestPause{60000};
    // One limit over the whole of a probe.
    std::chrono::milliseconds probeLimit{3000};
    // How each pause is waited out.
    platform::Wait wait = platform::timerWait;
};

class NavAvailability {
public:
    // The lookups must outlive this object. The outcome of every probe is written to `state`.
    explicit NavAvailability(BackendLookups &lookups, NavProbeTiming timing = {},
                             platform::MutableStateFlow<bool> state = platform::MutableStateFlow<bool>(false));

    // False until a probe succeeds; every probe writes its outcome.
    [[nodiscard]] platform::StateFlow<bool> available() const { return _navAvailable.asStateFlow(); }

    // One probe; a probe beyond the limit counts as unavailable.
    platform::Task<void> refreshNavAvailability();
    // Probes at once and then after each pause until the navigator is available; only cancelling
    // the caller ends it earlier.
    platform::Task<void> awaitNavAvailability();

private:
    BackendLookups &lookups_;
    NavProbeTiming timing_;
    platform::MutableStateFlow<bool> _navAvailable;
};

} // namespace vintari
