#include "platform/async/RunBlocking.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <condition_variable>

namespace platform::detail {

void runBlockingRoot(RootTask root)
{
    Executor *here = currentExecutor();
    auto job = std::make_shared<JobCore>(root.release(), here ? *here : backgroundExecutor());

    if (here == &mainExecutor()) {
        // Started here and now, a task that never waits ends before any other event is handled, so
        // that nothing runs in the middle of its caller's work.
        job->startHere();
        if (job->hasEnded())
            return;
        // The end is noted on the main thread itself, so the flag needs no lock; the posted
        // notice also wakes the loop.
        auto ended = std::make_shared<bool>(false);
        job->whenEnded([ended] { mainExecutor().post([ended] { *ended = true; }); });
        while (!*ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }

    struct Signal {
        std::mutex mutex;
        std::condition_variable condition;
        bool ended = false;
    };
    auto signal = std::make_shared<Signal>();
    job->whenEnded([signal] {
        const std::lock_guard lock(signal->mutex);
        signal->ended = true;
        signal->condition.notify_all();
    });
    job->start();
    const bool onPool = here == &backgroundExecutor();
    if (onPool)
        backgroundPool().releaseThread();
    {
        std::unique_lock lock(signal->mutex);
        signal->condition.wait(lock, [&] { return signal->ended; });
    }
    if (onPool)
        backgroundPool().reserveThread();
}

} // namespace platform::detail
