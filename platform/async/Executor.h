// Where tasks run: the main thread, on Qt's event loop, and a pool of background threads.
#pragma once

#include <functional>

class QThreadPool;

namespace platform {

class Executor {
public:
    virtual ~Executor() = default;

    // Runs the work later on this executor, never inside the call.
    virtual void post(std::function<void()> work) = 0;
    // Whether the calling thread belongs to this executor.
    [[nodiscard]] virtual bool isCurrent() const = 0;
};

// The thread of the QCoreApplication. Work posted after the application is gone is dropped.
Executor &mainExecutor();
// A thread pool of our own with at least four threads, whatever the number of cores.
Executor &backgroundExecutor();
// The background executor's pool, so that a test can change its size.
QThreadPool &backgroundPool();
// The executor of the calling thread; null on a thread that belongs to neither.
Executor *currentExecutor();

} // namespace platform
