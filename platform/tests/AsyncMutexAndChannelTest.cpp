// The async lock and the conflated channel.
#include "AsyncTestSupport.h"

#include "platform/async/Channel.h"
#include "platform/async/Mutex.h"
#include "platform/async/Scope.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using vintari::test::runTask;
using vintari::test::onMainThread;
using vintari::test::waitUntil;

// Launches a main-thread task that takes the lock, records its name, and holds the lock across
// an await until released; returns once the task waits for the lock or holds it.
class LockTaker {
public:
    // The task refers to this object, the mutex and the list, so they must stay in place while it
    // runs; the name is copied because the parameter ends with the constructor.
    LockTaker(Scope &scope, Mutex &mutex, std::vector<std::string> &order, std::string name)
    {
        job_ = scope.launch([this, &mutex, &order, name]() -> Task<void> {
            // Set in the same uninterrupted step that asks for the lock. Once the test, on the
            // same thread, sees the flag, the task holds the lock or is queued, so takers built
            // one after another queue in that order.
            asking_ = true;
            try {
                Mutex::Guard guard = co_await mutex.lock();
                order.push_back(name);
                // The guard is a local of the coroutine, so the lock is held during this wait and
                // freed when the task ends, whether by release or by cancellation.
                co_await release_.receive();
            } catch (const Cancelled &) {
                cancelled_ = true;
                // Rethrown so that the job still ends as cancelled; the flag only notes that the
                // cancellation was seen inside the task.
                throw;
            }
        });
        waitUntil([this] { return asking_; });
    }

    // The channel keeps an unreceived message, so this may be called before the task has the lock;
    // the task then gives the lock up as soon as it has recorded its name.
    void release() { release_.send({}); }
    [[nodiscard]] const Job &job() const { return job_; }
    [[nodiscard]] bool cancelled() const { return cancelled_; }

private:
    Job job_;
    ConflatedChannel<> release_;
    bool asking_ = false;
    bool cancelled_ = false;
};

TEST(AsyncMutex, ServesWaitersInTheOrderTheyCameAndMayBeHeldAcrossAnAwait)
{
    Mutex mutex;
    std::vector<std::string> order;
    Scope scope;
    LockTaker first(scope, mutex, order, "first");
    LockTaker second(scope, mutex, order, "second");
    LockTaker third(scope, mutex, order, "third");
    // The first taker holds the lock and two more wait, so an attempt without waiting must fail.
    EXPECT_FALSE(mutex.tryLock());
    for (LockTaker *taker : {&first, &second, &third}) {
        taker->release();
        // Joining before the next release makes sure that this taker has let go of the lock.
        runTask(taker->job().join());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(mutex.isLocked());
    EXPECT_TRUE(mutex.tryLock());
}

TEST(AsyncMutex, ACancelledWaiterLeavesTheQueueWithoutEverHoldingTheLock)
{
    Mutex mutex;
    std::vector<std::string> order;
    Scope scope;
    LockTaker holder(scope, mutex, order, "holder");
    LockTaker cancelled(scope, mutex, order, "cancelled");
    LockTaker next(scope, mutex, order, "next");
    cancelled.job().cancel();
    // The cancelled waiter must be out of the queue before the holder releases; the lock then
    // passes straight to the next one, and the cancelled name is missing from the list.
    runTask(cancelled.job().join());
    holder.release();
    next.release();
    runTask(next.job().join());
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_EQ(order, (std::vector<std::string>{"holder", "next"}));
    EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutex, TheLockIsReleasedWhenItsHolderOrTheWaiterItWasHandedToGoesAway)
{
    Mutex mutex;
    std::vector<std::string> order;
    Scope scope;
    LockTaker cancelledHolder(scope, mutex, order, "cancelled holder");
    cancelledHolder.job().cancel();
    runTask(cancelledHolder.job().join());
    EXPECT_FALSE(mutex.isLocked());

    // The lock is handed to a waiter whose owner goes away before the waiter could resume.
    ConflatedChannel<> othersQueued;
    // A scope of its own, so that one waiter's owner can end while the other tasks go on.
    auto goneOwner = std::make_unique<Scope>();
    // Unlocking hands the lock to the first waiter, and the next statement ends that waiter's
    // owner with no suspension in between. As all of them run on the main thread, the waiter
    // cannot have resumed yet, and the lock must move on to the last taker.
    scope.launch([&]() -> Task<void> {
        Mutex::Guard guard = co_await mutex.lock();
        co_await othersQueued.receive();
        guard.unlock();
        goneOwner.reset();
    });
    // A launched task does not start at once, so the test waits for it to hold the lock before it
    // queues the others behind it.
    waitUntil([&] { return mutex.isLocked(); });
    LockTaker handedAndGone(*goneOwner, mutex, order, "handed and gone");
    LockTaker last(scope, mutex, order, "last");
    othersQueued.send({});
    last.release();
    runTask(last.job().join());
    EXPECT_EQ(order, (std::vector<std::string>{"cancelled holder", "last"}));
    EXPECT_FALSE(mutex.isLocked());
}

// Each send replaces the value before it, so 3 is received; that empties the channel, and the
// second receive gives none after its 5 ms.
TEST(AsyncChannel, KeepsOnlyTheLatestValueThatNobodyReceived)
{
    ConflatedChannel<int> channel;
    channel.send(1);
    channel.send(2);
    channel.send(3);
    EXPECT_EQ(runTask([](ConflatedChannel<int> &channel) -> Task<int> {
                  co_return co_await channel.receive();
              }(channel)),
              3);
    EXPECT_EQ(runTask(channel.receive(5ms)), std::nullopt);
}

TEST(AsyncChannel, AReceiverThatTimedOutOrWasCancelledLosesNoValue)
{
    ConflatedChannel<int> channel;
    EXPECT_EQ(runTask(channel.receive(5ms)), std::nullopt);
    Scope scope;
    bool waiting = false;
    const Job cancelled = scope.launch([&]() -> Task<void> {
        waiting = true;
        co_await channel.receive();
        ADD_FAILURE() << "a cancelled receiver got a value";
    });
    // The flag is set on this thread in the same step that starts the receive, so the receiver is
    // already waiting when it is cancelled.
    waitUntil([&] { return waiting; });
    cancelled.cancel();
    runTask(cancelled.join());
    // Both earlier receivers are gone by now. If either were still registered, it would take the 7
    // and the last receive would run out its 30 s.
    channel.send(7);
    EXPECT_EQ(runTask(channel.receive(30s)), 7);
}

TEST(AsyncChannel, AWaitingReceiverResumesOnItsOwnExecutorWhoeverSends)
{
    for (Executor *executor : {&mainExecutor(), &backgroundExecutor()}) {
        ConflatedChannel<std::string> channel;
        std::atomic<bool> waiting = false;
        const auto receiving = [&]() -> Task<bool> {
            // The task starts on the main thread, so the pool case has to move itself over before
            // it receives.
            if (executor == &backgroundExecutor())
                co_await onBackground();
            // The flag goes up just before the receive, so the send may come slightly early; the
            // channel keeps the value, and either order works.
            waiting = true;
            const std::string value = co_await channel.receive();
            co_return value == "sent" && executor->isCurrent() &&
                onMainThread() == (executor == &mainExecutor());
        };
        std::jthread sender([&] {
            // Bounds the wait: after 30 s the value is sent anyway, so the sender ends and can be
            // joined even if the receiver was slow to start.
            const auto giveUp = std::chrono::steady_clock::now() + 30s;
            while (!waiting && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            channel.send("sent");
        });
        EXPECT_TRUE(runTask(receiving()));
    }
}

} // namespace
} // namespace platform
