// Scopes and jobs: kept callables, supervision, joining, and the end of a scope with its owner.
#include "AsyncTestSupport.h"
#include "Counted.h"

#include "platform/async/Scope.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::Counted;
using vintari::test::runTask;
using vintari::test::onMainThread;
using vintari::test::waitUntil;

// Records what reaches the failure hook while it lives.
class FailureRecorder {
public:
    // Installing the hook returns the earlier one, which the destructor puts back. Failures may
    // come from pool threads, so both lists are filled under the lock, one entry each per failure,
    // and entries at the same index belong together.
    FailureRecorder()
        : previous_(setFailureHook([this](std::exception_ptr failure) {
              const std::lock_guard lock(mutex_);
              try {
                  // Rethrowing is the way to get at the message inside an exception pointer.
                  std::rethrow_exception(failure);
              } catch (const std::exception &error) {
                  messages_.push_back(error.what());
              }
              onMain_.push_back(onMainThread());
          }))
    {
    }
    ~FailureRecorder() { setFailureHook(previous_); }

    std::vector<std::string> messages() const
    {
        const std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<bool> onMain() const
    {
        const std::lock_guard lock(mutex_);
        return onMain_;
    }

private:
    FailureHook previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
    std::vector<bool> onMain_;
};

// A gate that pool threads wait at until the test opens it.
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    // Blocks the thread itself instead of suspending the task. The waiter is noted under the same
    // lock the test reads it with.
    void passWhenOpen()
    {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        // The predicate covers a gate that was opened earlier. After 30 s the thread goes on
        // regardless, so a broken test fails instead of hanging.
        opened_.wait_for(lock, 30s, [this] { return open_; });
    }
    bool hasWaiter()
    {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    bool waiting_ = false;
};

TEST(AsyncScope, KeepsTheCapturesOfALaunchedLambdaAliveAcrossSuspensions)
{
    std::string seen;
    Scope scope;
    // The lambda is a temporary, gone once the launch returns, yet its body reads its captures
    // after three suspensions; the scope therefore has to keep the callable until the task ends.
    const Job job = scope.launch([text = std::string(100, 'x'), numbers = std::vector<int>{1, 2, 3},
                                  counted = Counted(), &seen]() -> Task<void> {
        co_await delay(1ms);
        co_await onBackground();
        co_await onMain();
        seen = text.substr(0, 3) + std::to_string(numbers.at(2));
    });
    // Exactly one copy of the captures is left after the launch, and it goes when the job ends.
    EXPECT_EQ(Counted::alive(), 1);
    runTask(job.join());
    EXPECT_EQ(seen, "xxx3");
    EXPECT_EQ(Counted::alive(), 0);
}

TEST(AsyncScope, LaunchReturnsBeforeTheTaskStartsOnTheScopesExecutor)
{
    for (Executor *executor : {&mainExecutor(), &backgroundExecutor()}) {
        std::atomic<bool> started = false;
        std::atomic<bool> onItsExecutor = false;
        Scope scope(*executor);
        const Job job = scope.launch([&, executor]() -> Task<void> {
            started = true;
            onItsExecutor = executor->isCurrent() && onMainThread() == (executor == &mainExecutor());
            co_return;
        });
        // Checked for the main executor alone: the test occupies that thread, so the task cannot
        // have begun, whereas a pool task may already be running.
        if (executor == &mainExecutor()) {
            EXPECT_FALSE(started);
        }
        runTask(job.join());
        EXPECT_TRUE(onItsExecutor);
    }
}

TEST(AsyncScope, SendsAFailureToTheHookOnItsThreadAndSparesSiblingsAndScope)
{
    for (Executor *executor : {&mainExecutor(), &backgroundExecutor()}) {
        SCOPED_TRACE(executor == &mainExecutor() ? "main" : "pool");
        const FailureRecorder failures;
        std::atomic<bool> siblingDone = false;
        std::atomic<bool> laterDone = false;
        Scope scope(*executor);
        const Job failing = scope.launch([]() -> Task<void> {
            co_await delay(1ms);
            throw IllegalArgument("broken record");
        });
        // Waits for the failing job first and goes on for another 5 ms, so it finishes only if the
        // failure did not take its sibling down.
        const Job sibling = scope.launch([&]() -> Task<void> {
            co_await failing.join();
            co_await delay(5ms);
            siblingDone = true;
        });
        runTask(sibling.join());
        // Launched after the failure, to show that the scope still accepts and runs work.
        const Job later = scope.launch([&]() -> Task<void> {
            laterDone = true;
            co_return;
        });
        runTask(later.join());
        EXPECT_TRUE(siblingDone);
        EXPECT_TRUE(laterDone);
        EXPECT_EQ(failures.messages(), std::vector<std::string>{"broken record"});
        // The hook must run where the task failed: on the main thread for the main executor, off
        // it for the pool.
        EXPECT_EQ(failures.onMain(), std::vector<bool>{executor == &mainExecutor()});
    }
}

TEST(AsyncScope, ACancelledJobIsNoFailure)
{
    const FailureRecorder failures;
    Scope scope;
    const Job job = scope.launch([]() -> Task<void> { co_await delay(1h); });
    const Job cancelsItself = scope.launch([]() -> Task<void> {
        co_await delay(1ms);
        // The task raises the cancellation itself, without anyone cancelling the job; like the
        // cancelled one-hour wait, it must not reach the hook.
        throw Cancelled();
    });
    runTask(cancelsItself.join());
    job.cancel();
    runTask(job.join());
    EXPECT_TRUE(failures.messages().empty());
}

TEST(AsyncScope, JoinCompletesHoweverTheJobEnded)
{
    // Takes the failure of the second job, which would otherwise go to the hook installed before.
    const FailureRecorder failures;
    auto owner = std::make_unique<Scope>();
    const Job completes = owner->launch([]() -> Task<void> { co_await delay(1ms); });
    const Job fails = owner->launch([]() -> Task<void> {
        co_await delay(1ms);
        throw IllegalState("failed");
    });
    const Job cancelled = owner->launch([]() -> Task<void> { co_await delay(1h); });
    const Job abandoned = owner->launch([]() -> Task<void> { co_await delay(1h); });
    runTask(completes.join());
    runTask(fails.join());
    cancelled.cancel();
    runTask(cancelled.join());
    EXPECT_TRUE(abandoned.isActive());
    // Ends the last job by destroying its scope. The handle stays usable afterwards: it reports
    // the job as inactive, and joining it returns.
    owner.reset();
    EXPECT_FALSE(abandoned.isActive());
    runTask(abandoned.join());
    // A handle without a job has nothing to wait for, so joining it must return as well.
    runTask(Job().join());
}

TEST(AsyncScope, AJoinerThatIsCancelledRaisesCancelledAndLeavesTheJob)
{
    Scope scope;
    const Job longJob = scope.launch([]() -> Task<void> { co_await delay(1h); });
    bool joinerCancelled = false;
    // Cancelling the joiner ends its wait with an exception, which it catches to finish normally.
    // The cancellation must not pass on to the job it was waiting for, which is still active at
    // the end.
    const Job joiner = scope.launch([&]() -> Task<void> {
        try {
            co_await longJob.join();
        } catch (const Cancelled &) {
            joinerCancelled = true;
        }
    });
    waitUntil([&] { return longJob.isActive(); });
    joiner.cancel();
    runTask(joiner.join());
    EXPECT_TRUE(joinerCancelled);
    EXPECT_TRUE(longJob.isActive());
}

// A state holder: what its tasks touch dies with it.
struct Owner {
    Scope scope;
};

TEST(AsyncScope, AnEndedScopeCancelsItsTasksAndNoContinuationRunsAfterItsOwnerIsGone)
{
    std::atomic<int> continuations = 0;
    Gate gate;
    Scope outside;
    auto owner = std::make_unique<Owner>();
    auto count = [&continuations] { ++continuations; };

    // Counts on both paths: neither the wait's normal end nor an exception may be seen here, since
    // a task whose scope has ended is destroyed where it is suspended and is not resumed.
    owner->scope.launch([count, counted = Counted()]() -> Task<void> {
        try {
            co_await delay(1h);
            count();
        } catch (...) {
            count();
        }
    });
    owner->scope.launch([count]() -> Task<void> {
        const Counted local;
        // Drops the completion, so nothing can ever resume this task and only the end of the scope
        // can free it.
        co_await suspendUntil([](Completion<void>) {});
        count();
    });
    owner->scope.launch([count]() -> Task<void> {
        // Suspends in a child task, so destroying the parent must free the child's frame and the
        // argument kept in it too.
        auto child = [](Counted) -> Task<void> { co_await delay(1h); };
        co_await child(Counted());
        count();
    });
    std::optional<CancellationToken> runningToken;
    const Job running = owner->scope.launch([count, &gate, &runningToken]() -> Task<void> {
        const Counted local;
        co_await onBackground();
        // Written on the pool and read on the main thread; this is ordered because the write comes
        // before the gate notes its waiter, and the test reads the token after seeing that waiter.
        runningToken = co_await currentToken();
        gate.passWhenOpen();
        co_await delay(1ms);
        count();
    });
    // The five are one capture, two locals, and two for the child's argument: the one passed,
    // alive until the awaiting expression ends, and the one in the child's frame.
    waitUntil([&] { return Counted::alive() == 5 && gate.hasWaiter(); });
    // Runs in another scope so that it outlives the owner, and shows that a joiner is released
    // even when the job is destroyed midway.
    const Job joiner = outside.launch([running]() -> Task<void> { co_await running.join(); });

    const std::size_t timersBefore = detail::pendingTimers();
    // The owner goes away while one task runs on the pool: its end cancels that task and waits for its
    // next suspension, where the task is destroyed instead of going on.
    const std::jthread opener([&gate, token = *runningToken] {
        while (!token.isCancelled())
            std::this_thread::sleep_for(1ms);
        gate.open();
    });
    owner.reset();
    EXPECT_EQ(Counted::alive(), 0);
    // The two one-hour delays, in the first task and in the child, must have taken their timers
    // with them, and the 1 ms delay must leave none behind.
    EXPECT_EQ(detail::pendingTimers(), timersBefore - 2);

    runTask(joiner.join());
    EXPECT_EQ(continuations, 0);
}

} // namespace
} // namespace platform
