/*
 * Keeps pending callbacks in a map ordered by deadline, which one thread sleeps on and empties
 * from the front. A second map leads from a timer's id to its deadline, so that stopping can
 * rebuild the key; both maps change together under one mutex. Deadline puts a timer on top of a
 * cancellation source, and withTimeout turns the resulting Cancelled into TimeoutFailure when time
 * ran out.
 */
#include "platform/async/Timers.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace detail {
namespace {

// One thread for every timer of the process, so that timers run whatever the executors are busy with.
class TimerThread {
public:
    ~TimerThread()
    {
        {
            // Set under the lock, so the flag cannot change between the loop's check and its wait,
            // which would lose the wake-up.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    TimerId start(std::chrono::milliseconds duration, std::function<void()> callback)
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        const TimerId id = ++lastId_;
        const auto deadline = Clock::now() + duration;
        // The id breaks ties: of timers 4 and 5 with an equal deadline, 4 runs first.
        queue_.emplace(Key{deadline, id}, std::move(callback));
        deadlines_.emplace(id, deadline);
        // The new timer may be due before the one the thread is waiting for.
        wake_.notify_all();
        return id;
    }

    void stop(TimerId id)
    {
        // Declared before the lock, so what the callback captured is destroyed after the mutex is
        // released.
        std::function<void()> callback;
        const std::lock_guard lock(mutex_);
        const auto found = deadlines_.find(id);
        // Already fired or stopped: run() erases the id before it calls the callback.
        if (found == deadlines_.end())
            return;
        const auto entry = queue_.find(Key{found->second, id});
        callback = std::move(entry->second);
        queue_.erase(entry);
        deadlines_.erase(found);
    }

    std::size_t pending() const
    {
        const std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, TimerId>;

    void run()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (queue_.empty()) {
                wake_.wait(lock);
                continue;
            }
            const auto next = queue_.begin();
            // A copy: the timer may be stopped while this thread waits for it.
            const Clock::time_point deadline = next->first.first;
            if (deadline > Clock::now()) {
                wake_.wait_until(lock, deadline);
                continue;
            }
            std::function<void()> callback = std::move(next->second);
            deadlines_.erase(next->first.second);
            queue_.erase(next);
            // Unlocked, so a callback can start or stop timers; its captures are released before
            // locking again.
            lock.unlock();
            callback();
            callback = nullptr;
            lock.lock();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, std::function<void()>> queue_;
    std::map<TimerId, Clock::time_point> deadlines_;
    TimerId lastId_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

TimerThread &timers()
{
    static TimerThread thread;
    return thread;
}

} // namespace

TimerId startTimer(std::chrono::milliseconds duration, std::function<void()> callback)
{
    return timers().start(duration, std::move(callback));
}

void stopTimer(TimerId id)
{
    timers().stop(id);
}

std::size_t pendingTimers()
{
    return timers().pending();
}

Deadline::Deadline(std::chrono::milliseconds timeout, const CancellationToken &outer)
    : timeout_(timeout), state_(std::make_shared<State>()),
      link_(outer, [state = state_] { state->source.cancel(); }),
      timer_(startTimer(timeout, [state = state_] {
          // Set before cancelling, so whoever sees the cancellation also sees its cause.
          state->expired = true;
          state->source.cancel();
      }))
{
}

Deadline::~Deadline()
{
    stopTimer(timer_);
}

void Deadline::rethrowCancelled(const CancellationToken &outer) const
{
    // When both happened, the caller's own cancellation wins.
    if (state_->expired && !outer.isCancelled())
        throw TimeoutFailure("Timed out waiting for " + std::to_string(timeout_.count()) + " ms");
    throw;
}

} // namespace detail

Task<void> withTimeout(std::chrono::milliseconds timeout, Task<void> task)
{
    const CancellationToken outer = co_await currentToken();
    const detail::Deadline deadline(timeout, outer);
    try {
        co_await std::move(task).withToken(deadline.token());
    } catch (const Cancelled &) {
        // Must stay inside the handler, because the bare throw needs a current exception.
        deadline.rethrowCancelled(outer);
    }
}

} // namespace platform
