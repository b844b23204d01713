/*
 * Posts work to Qt's event loop or to a private thread pool, and tells which of the two the
 * calling thread belongs to. Both executors are function-local statics, built on first use.
 */
#include "platform/async/Executor.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace platform {
namespace {

class MainExecutor final : public Executor {
public:
    void post(std::function<void()> work) override
    {
        // The call is queued because the default connection would run the work at once on the main
        // thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
    }

    bool isCurrent() const override
    {
        const QCoreApplication *app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }
};

// Set on the pool's threads, which run nothing but our work.
thread_local bool onPoolThread = false;

class PoolExecutor final : public Executor {
public:
    PoolExecutor()
    {
        pool_.setObjectName(QStringLiteral("platform-background"));
        // With 2 ideal threads the limit is 4, with 16 it is 16.
        pool_.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    }

    void post(std::function<void()> work) override
    {
        // The thread is marked before the work runs, so isCurrent is already true inside it.
        pool_.start([work = std::move(work)] {
            onPoolThread = true;
            work();
        });
    }

    bool isCurrent() const override { return onPoolThread; }

    QThreadPool pool_;
};

// Returns the concrete type so that backgroundPool can reach pool_, which Executor does not
// expose.
PoolExecutor &pool()
{
    static PoolExecutor executor;
    return executor;
}

} // namespace

Executor &mainExecutor()
{
    static MainExecutor executor;
    return executor;
}

Executor &backgroundExecutor()
{
    return pool();
}

QThreadPool &backgroundPool()
{
    return pool().pool_;
}

Executor *currentExecutor()
{
    if (mainExecutor().isCurrent())
        return &mainExecutor();
    if (backgroundExecutor().isCurrent())
        return &backgroundExecutor();
    return nullptr;
}

} // namespace platform
