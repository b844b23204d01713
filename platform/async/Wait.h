// A wait handed to the code that waits, so that a test can end each one when it chooses; everything
// else is given timerWait.
#pragma once

#include "platform/async/Task.h"
#include "platform/async/Timers.h"

#include <chrono>
#include <functional>

namespace platform {

using Wait = std::function<Task<void>(std::chrono::milliseconds)>;

// Resumes after the duration, as delay does.
[[nodiscard]] inline Task<void> timerWait(std::chrono::milliseconds duration)
{
    co_await delay(duration);
}

} // namespace platform
