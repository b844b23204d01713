// The root of one chain of tasks, as started by a scope or by runBlocking. Every resumption of the
// chain passes through it, so that a chain whose owner is gone is destroyed at its suspension point
// instead of being resumed.
#pragma once

#include "platform/async/Task.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::detail {

struct RootPromise;

// The frame that owns the callable of a job and awaits the task it makes.
class RootTask {
public:
    using promise_type = RootPromise;

    explicit RootTask(std::coroutine_handle<RootPromise> handle) noexcept : handle_(handle) {}
    RootTask(RootTask &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    RootTask &operator=(RootTask &&) = delete;
    ~RootTask()
    {
        if (handle_)
            handle_.destroy();
    }

    std::coroutine_handle<RootPromise> release() noexcept { return std::exchange(handle_, {}); }

private:
    std::coroutine_handle<RootPromise> handle_;
};

struct RootPromise : PromiseBase {
    // The job learns of its end only once this frame, and the callable in it, are destroyed.
    struct Final {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<RootPromise> handle) const noexcept;
        void await_resume() const noexcept {}
    };

    RootTask get_return_object() noexcept
    {
        return RootTask(std::coroutine_handle<RootPromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Final final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // The root catches every failure itself; one raised by a failure hook ends the process.
    [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }
};

class JobCore : public std::enable_shared_from_this<JobCore> {
public:
    // Adopts a root frame that has not started and hands it the executor, the token and this job.
    JobCore(std::coroutine_handle<RootPromise> root, Executor &executor);
    ~JobCore();
    JobCore(const JobCore &) = delete;
    JobCore &operator=(const JobCore &) = delete;

    // Runs the root on its executor, later.
    void start();
    // Runs the root now, up to its first suspension; the calling thread must be its executor's.
    void startHere();
    void resume(std::coroutine_handle<> handle);
    // The task sees Cancelled at its suspension point and ends normally.
    void cancel() noexcept { source_.cancel(); }
    // The owner is gone: cancels, then destroys the chain now if it is suspended, or at its next
    // suspension if it is running on some thread; it is never resumed again.
    void abandon();
    // After abandon(): blocks until the job has ended, unless the calling thread is the one running
    // it, so that nothing of the job runs once its owner has gone.
    void waitUntilEnded();

    // Runs the callback once the job has ended, at once when it already has.
    void whenEnded(std::function<void()> callback);
    [[nodiscard]] bool hasEnded() const;

    // Called by the root's last step, after its frame is destroyed.
    void finish();

private:
    void leave();
    void end(std::unique_lock<std::mutex> lock);

    mutable std::mutex mutex_;
    std::coroutine_handle<RootPromise> root_;
    Executor *executor_;
    CancellationSource source_;
    std::vector<std::function<void()>> endCallbacks_;
    std::condition_variable endedChanged_;
    std::vector<std::thread::id> runningOn_; // one entry per call inside resume()
    bool abandoned_ = false;
    bool ended_ = false;
};

// Runs the task that the callable makes. The callable lives in this frame until the task has ended,
// so that what it captures outlives every suspension of the task. A failure goes to onFailure;
// cancellation ends the job quietly, and a job cancelled before it started never calls the callable.
template <typename F, typename OnFailure> RootTask runRoot(F callable, OnFailure onFailure)
{
    try {
        const PromiseBase &self = co_await CurrentPromise{};
        if (!self.token.isCancelled())
            co_await std::invoke(callable);
    } catch (const Cancelled &) {
    } catch (...) {
        onFailure(std::current_exception());
    }
}

} // namespace platform::detail
