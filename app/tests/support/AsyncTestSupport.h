// Running tasks from tests: to their end on the calling thread with the event loop spinning, under a
// generous safety net so that a task that hangs fails its test instead of blocking the run. Each starts
// after the calls already queued, as a launched task does.
#pragma once

#include "platform/async/Completion.h"
#include "platform/async/Executor.h"
#include "platform/async/RunBlocking.h"
#include "platform/async/Timers.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>

namespace vintari::test {

inline constexpr std::chrono::milliseconds taskSafetyNet = std::chrono::seconds(30);

// Runs the task once the calls queued for the calling thread so far have run.
template <typename T> platform::Task<T> afterQueuedCalls(platform::Task<T> task)
{
    co_await platform::suspendUntil([](platform::Completion<void> done) {
        platform::Executor *here = platform::currentExecutor();
        (here ? *here : platform::backgroundExecutor()).post([done] { done.resolve(); });
    });
    co_return co_await std::move(task);
}

// Answers the task's result or raises its failure; TimeoutFailure when the safety net runs out.
template <typename T> T runTask(platform::Task<T> task)
{
    return platform::runBlocking(platform::withTimeout(taskSafetyNet, afterQueuedCalls(std::move(task))));
}

// Lets tasks run until the condition holds; raises TimeoutFailure when the safety net runs out.
inline void waitUntil(std::function<bool()> condition)
{
    runTask([](std::function<bool()> holds) -> platform::Task<void> {
        while (!holds())
            co_await platform::delay(std::chrono::milliseconds(1));
    }(std::move(condition)));
}

// Lets every call already queued for the main thread run: waits for one queued after them.
inline void runQueuedCalls()
{
    bool reached = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
    waitUntil([&reached] { return reached; });
}

// Whether the caller runs on the main thread (Qt's event loop).
inline bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace vintari::test
