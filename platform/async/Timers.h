// Waiting for time to pass: delay, and withTimeout, which cancels a task that takes too long.
#pragma once

#include "platform/async/Completion.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

namespace detail {

using TimerId = std::uint64_t;

// Runs the callback on the timer thread once the duration has passed. The callback must be short.
TimerId startTimer(std::chrono::milliseconds duration, std::function<void()> callback);
// After this returns the callback does not start any more.
void stopTimer(TimerId id);
// Timers started and neither fired nor stopped.
std::size_t pendingTimers();

} // namespace detail

// co_await delay(duration): resumes after the duration; cancelling the task stops the timer.
[[nodiscard]] inline auto delay(std::chrono::milliseconds duration)
{
    return suspendUntil([duration](Completion<void> done) {
        const detail::TimerId timer = detail::startTimer(duration, [done] { done.resolve(); });
        done.onCancel([timer] { detail::stopTimer(timer); });
    });
}

namespace detail {

// Cancels the task it guards when its time runs out, or when the guarding task is cancelled.
class Deadline {
public:
    Deadline(std::chrono::milliseconds timeout, const CancellationToken &outer);
    ~Deadline();
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    [[nodiscard]] CancellationToken token() const { return state_->source.token(); }
    // Called while the guarded task's Cancelled is being handled: raises TimeoutFailure in its place
    // when the time ran out and the guarding task is not cancelled, else rethrows it.
    [[noreturn]] void rethrowCancelled(const CancellationToken &outer) const;

private:
    struct State {
        CancellationSource source;
        std::atomic<bool> expired = false;
    };

    std::chrono::milliseconds timeout_;
    std::shared_ptr<State> state_;
    CancellationRegistration link_;
    TimerId timer_;
};

} // namespace detail

// Runs the task, and cancels it when it has not ended within the timeout; it then raises
// TimeoutFailure, never Cancelled. Cancelling the caller still raises Cancelled.
template <typename T> Task<T> withTimeout(std::chrono::milliseconds timeout, Task<T> task)
{
    const CancellationToken outer = co_await currentToken();
    const detail::Deadline deadline(timeout, outer);
    try {
        co_return co_await std::move(task).withToken(deadline.token());
    } catch (const Cancelled &) {
        deadline.rethrowCancelled(outer);
    }
}

Task<void> withTimeout(std::chrono::milliseconds timeout, Task<void> task);

} // namespace platform
