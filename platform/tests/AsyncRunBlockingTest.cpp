// Blocking a thread until a task ends, for the one caller that must.
#include "AsyncTestSupport.h"

#include "platform/async/RunBlocking.h"
#include "platform/async/Scope.h"
#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using vintari::test::runTask;
using vintari::test::waitUntil;

const Int32Key launches{QStringLiteral("launches")};

// Hops to the pool and pauses there, so the blocked caller depends on both the pool and a timer.
// The value comes from the contents that the edit returns; 0 would mean that the key was not
// stored.
Task<int> commitOnThePool(PreferencesStore &store, int value)
{
    co_await onBackground();
    co_await delay(10ms);
    const Preferences committed = store.edit([&](MutablePreferences &prefs) { prefs.set(launches, value); });
    co_return committed.get(launches).value_or(0);
}

Task<int> failOnThePool()
{
    co_await onBackground();
    co_await delay(10ms);
    throw IllegalState("The preferences folder is gone");
}

// Sets the size of the background pool for one test.
class PoolSize {
public:
    // Remembers the old limit before changing it, and zero keeps it. The destructor puts it back,
    // so a pool of one thread does not carry over into the next case.
    explicit PoolSize(int threads) : previous_(backgroundPool().maxThreadCount())
    {
        if (threads > 0)
            backgroundPool().setMaxThreadCount(threads);
    }
    ~PoolSize() { backgroundPool().setMaxThreadCount(previous_); }

private:
    int previous_;
};

TEST(AsyncRunBlocking, ReturnsTheValueOrRaisesTheFailureWhileMainThreadTasksKeepRunning)
{
    enum class Caller { MainThreadTask, PoolTask, OtherThread };
    struct Case {
        const char *name;
        Caller caller;
        int poolThreads; // 0: the default
    };
    // The hardest case is a caller on a pool of one thread: it blocks the only thread that its own
    // task needs, and the task must still finish.
    const Case cases[] = {
        {"a task on the main thread", Caller::MainThreadTask, 0},
        {"a task on the main thread, pool of one thread", Caller::MainThreadTask, 1},
        {"a task on the pool", Caller::PoolTask, 0},
        {"a task on the pool, pool of one thread", Caller::PoolTask, 1},
        {"a thread of neither executor, pool of one thread", Caller::OtherThread, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PoolSize poolSize(c.poolThreads);
        const QTemporaryDir folder;
        PreferencesStore store(folder.filePath(QStringLiteral("prefs.pb")));
        std::atomic<int> ticks = 0;
        // Declared after the counter, and so destroyed before it: the endless ticker ends while
        // the counter it writes to still exists.
        Scope mainThread;
        mainThread.launch([&]() -> Task<void> {
            for (;;) {
                ++ticks;
                co_await delay(1ms);
            }
        });
        waitUntil([&] { return ticks > 0; });

        int value = 0;
        std::string failure;
        int ticksWhileBlocked = 0;
        // Makes one call that succeeds and one that fails. Each task pauses for 10 ms and the
        // ticker runs about every 1 ms, so a main thread that keeps serving its tasks must add
        // ticks in between.
        const auto blockingCalls = [&] {
            const int before = ticks;
            value = runBlocking(commitOnThePool(store, 42));
            try {
                runBlocking(failOnThePool());
            } catch (const IllegalState &error) {
                failure = error.what();
            }
            ticksWhileBlocked = ticks - before;
        };
        switch (c.caller) {
        case Caller::MainThreadTask:
            runTask([&]() -> Task<void> {
                // Blocks from inside a main-thread task, so the ticker can go on only if the
                // blocking call itself keeps handling the main thread's events.
                blockingCalls();
                co_return;
            }());
            break;
        case Caller::PoolTask:
            runTask([&]() -> Task<void> {
                co_await onBackground();
                blockingCalls();
            }());
            break;
        case Caller::OtherThread: {
            std::atomic<bool> done = false;
            const std::jthread other([&] {
                blockingCalls();
                // Set last: the plain result variables are written before this atomic store and
                // read after it is seen, which makes them visible to the main thread.
                done = true;
            });
            waitUntil([&] { return done.load(); });
            break;
        }
        }
        EXPECT_EQ(value, 42);
        // Reads the store itself, to show that the commit was published and not merely returned to
        // the caller.
        EXPECT_EQ(store.snapshot().get(launches), 42);
        EXPECT_EQ(failure, "The preferences folder is gone");
        EXPECT_GT(ticksWhileBlocked, 0);
    }
}

TEST(AsyncRunBlocking, OnTheMainThreadATaskThatNeverWaitsEndsBeforeAnyOtherEventIsHandled)
{
    bool handled = false;
    // Queued before the blocking calls, so it would run first if they turned to the event loop. A
    // task that does not suspend needs no events, so the flag must still be false after both.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
    EXPECT_EQ(runBlocking([]() -> Task<int> { co_return 7; }()), 7);
    EXPECT_THROW(runBlocking([]() -> Task<void> {
                     throw IllegalState("The preferences folder is gone");
                     // Not reached, but it makes the lambda a coroutine; without it the exception
                     // would leave the lambda's call before there was a task to block on.
                     co_return;
                 }()),
                 IllegalState);
    EXPECT_FALSE(handled);
    // Shows that the event was only postponed, and keeps the flag alive until the queued call that
    // refers to it has run.
    waitUntil([&] { return handled; });
}

} // namespace
} // namespace platform
