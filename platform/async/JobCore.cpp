/*
 * Drives one root coroutine frame from its start to its destruction. Each entry into the chain
 * goes through resume(), which records the thread in runningOn_; leave() takes that record back
 * and destroys the frame if the job was abandoned meanwhile. A root that completes destroys itself
 * in its final awaiter and calls finish(), which wakes blocked threads and runs the callbacks.
 * mutex_ is released before coroutine code or callbacks run.
 */
#include "platform/async/JobCore.h"

#include <algorithm>

namespace platform::detail {

void resumeOn(Executor &executor, JobCore &job, std::coroutine_handle<> handle)
{
    executor.post([job = job.shared_from_this(), handle] { job->resume(handle); });
}

std::shared_ptr<JobCore> share(JobCore &job)
{
    return job.shared_from_this();
}

void RootPromise::Final::await_suspend(std::coroutine_handle<RootPromise> handle) const noexcept
{
    // Taken first, because destroying the frame also destroys the promise that holds the job
    // pointer.
    const std::shared_ptr<JobCore> job = handle.promise().job->shared_from_this();
    handle.destroy();
    job->finish();
}

JobCore::JobCore(std::coroutine_handle<RootPromise> root, Executor &executor)
    : root_(root), executor_(&executor)
{
    RootPromise &promise = root.promise();
    promise.executor = &executor;
    promise.token = source_.token();
    promise.job = this;
}

JobCore::~JobCore()
{
    // A job whose start was dropped (the application went away first) never ran.
    if (!ended_)
        root_.destroy();
}

void JobCore::start()
{
    executor_->post([job = shared_from_this()] { job->resume(job->root_); });
}

void JobCore::startHere()
{
    resume(root_);
}

void JobCore::resume(std::coroutine_handle<> handle)
{
    {
        const std::lock_guard lock(mutex_);
        if (abandoned_)
            return;
        runningOn_.push_back(std::this_thread::get_id());
    }
    handle.resume();
    leave();
}

void JobCore::leave()
{
    std::unique_lock lock(mutex_);
    // Nested resumptions on one thread leave two equal entries; erasing just one keeps the outer
    // call recorded, so the frame is not destroyed beneath it.
    runningOn_.erase(std::find(runningOn_.begin(), runningOn_.end(), std::this_thread::get_id()));
    if (!runningOn_.empty() || !abandoned_ || ended_)
        return;
    end(std::move(lock));
}

void JobCore::abandon()
{
    {
        const std::lock_guard lock(mutex_);
        if (abandoned_ || ended_)
            return;
        abandoned_ = true;
    }
    // Cancellation aborts what the chain awaits; the resumptions it asks for are dropped.
    source_.cancel();
    std::unique_lock lock(mutex_);
    // While a thread is inside resume(), its leave() does the destroying instead.
    if (!runningOn_.empty() || ended_)
        return;
    end(std::move(lock));
}

void JobCore::waitUntilEnded()
{
    std::unique_lock lock(mutex_);
    const auto self = std::this_thread::get_id();
    endedChanged_.wait(lock, [&] {
        return ended_ || std::find(runningOn_.begin(), runningOn_.end(), self) != runningOn_.end();
    });
}

void JobCore::end(std::unique_lock<std::mutex> lock)
{
    // Set under the lock the caller passed in, so that abandon() and leave() cannot both destroy
    // the frame.
    ended_ = true;
    lock.unlock();
    root_.destroy();
    finish();
}

void JobCore::finish()
{
    std::vector<std::function<void()>> callbacks;
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        // Swapped out so that each callback runs once and may itself call hasEnded() or
        // whenEnded() without deadlock.
        callbacks.swap(endCallbacks_);
    }
    endedChanged_.notify_all();
    for (const auto &callback : callbacks)
        callback();
}

void JobCore::whenEnded(std::function<void()> callback)
{
    {
        const std::lock_guard lock(mutex_);
        if (!ended_) {
            endCallbacks_.push_back(std::move(callback));
            return;
        }
    }
    callback();
}

bool JobCore::hasEnded() const
{
    const std::lock_guard lock(mutex_);
    return ended_;
}

} // namespace platform::detail
