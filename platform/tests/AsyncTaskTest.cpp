// Tasks: laziness, results and failures, executors, cancellation and time.
#include "AsyncTestSupport.h"
#include "Counted.h"

#include "platform/async/Scope.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::Counted;
using vintari::test::runTask;
using vintari::test::onMainThread;
using vintari::test::waitUntil;

// The unused Counted parameter is kept in the coroutine frame, so Counted::alive() stays above
// zero until that frame is freed. Callers pass it to detect a frame that outlives its task.
Task<int> answer(Counted, int value)
{
    co_await delay(1ms);
    co_return value;
}

// The argument passes from the caller into the frame and from there into the result, so both the
// frame's copy and the result count until each is destroyed.
Task<Counted> makeCounted(Counted argument)
{
    co_await delay(1ms);
    co_return argument;
}

TEST(AsyncTask, RunsNothingUntilAwaitedThenHandsBackItsResult)
{
    int runs = 0;
    // The lambda is a named local because a coroutine lambda reaches its captures through the
    // closure object, which is not copied into the frame. The closure has to outlive the task that
    // is awaited later.
    auto counting = [&]() -> Task<int> {
        ++runs;
        co_return 42;
    };
    Task<int> task = counting();
    // Calling the lambda has only built the frame. A task that started eagerly would already have
    // counted a run here.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(runTask(std::move(task)), 42);
    EXPECT_EQ(runs, 1);
}

TEST(AsyncTask, RethrowsTheFailureOfANestedTaskAtItsAwait)
{
    auto failing = []() -> Task<int> {
        co_await delay(1ms);
        throw IllegalArgument("bad group id");
    };
    // The co_await rethrows before the addition, so the + 1 is never reached and outer itself ends
    // with the nested failure.
    auto outer = [&]() -> Task<int> { co_return co_await failing() + 1; };
    try {
        runTask(outer());
        FAIL() << "no failure";
    } catch (const IllegalArgument &error) {
        EXPECT_STREQ(error.what(), "bad group id");
    }
}

TEST(AsyncTask, AwaitingAnEmptyOrAnAlreadyAwaitedTaskIsAnIllegalState)
{
    struct Case {
        const char *name;
        // Each case builds its own coroutine, so the illegal await happens inside a running task
        // and its failure travels through runTask like any other.
        std::function<Task<int>()> run;
        const char *message;
    };
    const Case cases[] = {
        {"default-constructed", []() -> Task<int> { co_return co_await Task<int>(); },
         "co_await on an empty Task (moved from or default-constructed)"},
        {"moved from",
         []() -> Task<int> {
             Task<int> first = answer(Counted(), 1);
             Task<int> second = std::move(first);
             // The move into second has emptied first. The frame built by answer is still owned by
             // second and never runs, so its Counted has to go when this coroutine's locals are
             // destroyed.
             co_return co_await std::move(first);
         },
         "co_await on an empty Task (moved from or default-constructed)"},
        {"awaited twice",
         []() -> Task<int> {
             Task<int> task = answer(Counted(), 1);
             // std::move is only a cast, and awaiting does not empty the variable: it still refers
             // to a finished task. That is why the second await is told apart from the moved-from
             // case and has its own message.
             co_await std::move(task);
             co_return co_await std::move(task);
         },
         "co_await on a Task that was already awaited"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            runTask(c.run());
            ADD_FAILURE() << "no failure";
        } catch (const IllegalState &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Checked in each round, so a leaked frame is reported under the name of the case that
        // leaked it.
        EXPECT_EQ(Counted::alive(), 0);
    }
}

TEST(AsyncTask, FreesFramesAndResultsWhenItCompletesOrFails)
{
    EXPECT_EQ(runTask(answer(Counted(), 7)), 7);
    EXPECT_EQ(Counted::alive(), 0);
    {
        // Only the result may be left: the temporary argument and the frame's copy are gone once
        // this statement ends. The block then destroys the result before the count is read again.
        const Counted result = runTask(makeCounted(Counted()));
        EXPECT_EQ(Counted::alive(), 1);
    }
    EXPECT_EQ(Counted::alive(), 0);
    // Two instances live in this frame when it throws, the parameter and the local. The throw
    // comes after the delay, so it is raised in a resumed coroutine and not during the first run.
    auto failing = [](Counted) -> Task<Counted> {
        const Counted local;
        co_await delay(1ms);
        throw IllegalState("failed");
    };
    EXPECT_THROW(runTask(failing(Counted())), IllegalState);
    EXPECT_EQ(Counted::alive(), 0);
}

TEST(AsyncTask, ATaskDestroyedBeforeItStartedFreesItsFrameAndNeverRuns)
{
    bool ran = false;
    auto body = [&](Counted) -> Task<void> {
        ran = true;
        co_return;
    };
    {
        Task<void> task = body(Counted());
        // The temporary died at the end of the previous statement, so the one live instance is the
        // parameter stored in the frame of the task that has not started.
        EXPECT_EQ(Counted::alive(), 1);
    }
    EXPECT_EQ(Counted::alive(), 0);
    EXPECT_FALSE(ran);
}

TEST(AsyncTask, HopsBetweenTheMainThreadAndThePool)
{
    const auto threads = runTask([]() -> Task<std::vector<bool>> {
        // The vector is written from two threads in turn without a lock, because the coroutine
        // runs in one place at a time and each hop finishes before the next write.
        std::vector<bool> seen{onMainThread()};
        co_await onBackground();
        seen.push_back(onMainThread());
        seen.push_back(backgroundExecutor().isCurrent());
        co_await onMain();
        seen.push_back(onMainThread());
        co_return seen;
    }());
    // The task starts on the main thread, after the first hop is off it and on the pool, and ends
    // on the main thread again.
    EXPECT_EQ(threads, (std::vector<bool>{true, false, true, true}));
}

TEST(AsyncTask, ResumesAfterEveryOtherAwaitOnTheExecutorItRanOn)
{
    // The threads are held outside the coroutines, so they are joined when the test ends and not
    // by the coroutine that their own resolve wakes.
    std::vector<std::jthread> foreignThreads;
    struct Await {
        const char *name;
        std::function<Task<void>()> make;
    };
    const Await awaits[] = {
        {"a delay, resumed by the timer thread",
         [] { return []() -> Task<void> { co_await delay(1ms); }(); }},
        {"a child that moved to the other executor",
         [] {
             return []() -> Task<void> {
                 if (onMainThread())
                     co_await onBackground();
                 else
                     co_await onMain();
             }();
         }},
        {"a completion settled by a thread of neither executor",
         [&] {
             // The vector goes in as a parameter: a reference parameter is kept in the frame,
             // while captures would belong to a closure that is destroyed as soon as make returns.
             return [](std::vector<std::jthread> &threads) -> Task<void> {
                 co_await suspendUntil(
                     [&](Completion<void> done) { threads.emplace_back([done] { done.resolve(); }); });
             }(foreignThreads);
         }},
    };
    // Two executors and three awaits give six runs. The child in the second case finishes on the
    // opposite executor each time, so the parent must be brought back.
    for (Executor *executor : {&mainExecutor(), &backgroundExecutor()}) {
        for (const Await &await : awaits) {
            SCOPED_TRACE(std::string(await.name) +
                         (executor == &mainExecutor() ? " on main" : " on the pool"));
            const bool resumedThere = runTask([](Executor &executor, const Await &await) -> Task<bool> {
                // runTask begins on the main thread, so only the pool runs need a hop before the
                // await under test.
                if (&executor == &backgroundExecutor())
                    co_await onBackground();
                co_await await.make();
                // The second half checks isCurrent() against the real thread. For the pool it
                // reads true != onMainThread(), which requires being off the main thread; for the
                // main executor it reads false != onMainThread(), which requires being on it.
                co_return executor.isCurrent() && (&executor == &backgroundExecutor()) != onMainThread();
            }(*executor, await));
            EXPECT_TRUE(resumedThere);
        }
    }
}

// Blocks each arriving pool thread until `count` of them are blocked at once.
class Rendezvous {
public:
    explicit Rendezvous(int count) : count_(count) {}

    // Returns true once the count is reached and false after 30 seconds, so a pool with too few
    // threads makes the test fail instead of hanging. Arrivals are never taken back, so an object
    // serves one meeting: later callers pass straight through.
    bool arriveAndWait()
    {
        std::unique_lock lock(mutex_);
        // With a count of 4, the first three callers sleep and the fourth raises arrived_ to 4 and
        // wakes them. Its own wait returns at once because the predicate already holds.
        if (++arrived_ == count_)
            all_.notify_all();
        return all_.wait_for(lock, std::chrono::seconds(30), [this] { return arrived_ >= count_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable all_;
    int count_;
    int arrived_ = 0;
};

TEST(AsyncTask, ThePoolRunsAtLeastFourTasksAtOnceWhateverTheCoreCount)
{
    EXPECT_GE(backgroundPool().maxThreadCount(), 4);
    Rendezvous rendezvous(4);
    // Atomic because several pool threads increment it while the test thread polls it.
    std::atomic<int> met = 0;
    {
        Scope scope(backgroundExecutor());
        for (int i = 0; i < 4; ++i) {
            // Each task blocks its pool thread instead of suspending, so with only three threads
            // the fourth arrival could not happen while the others wait.
            scope.launch([&]() -> Task<void> {
                if (rendezvous.arriveAndWait())
                    ++met;
                co_return;
            });
        }
        waitUntil([&] { return met == 4; });
    }
}

TEST(AsyncCancellation, RaisesCancelledAtTheSuspensionPointAndStopsTheTimer)
{
    // The count is compared with its starting value, so a timer left pending by something else
    // does not disturb the test.
    const std::size_t timersBefore = detail::pendingTimers();
    bool waiting = false;
    bool reachedTheEnd = false;
    bool sawCancelled = false;
    Scope scope;
    const Job job = scope.launch([&]() -> Task<void> {
        try {
            waiting = true;
            co_await delay(1h);
            reachedTheEnd = true;
        } catch (const Cancelled &) {
            sawCancelled = true;
            // Passes the cancellation on after noting it. Without the rethrow the body would run
            // off its end as if it had completed normally.
            throw;
        }
    });
    waitUntil([&] { return waiting; });
    // Read straight after the flag is seen, so this relies on the task having gone on from setting
    // the flag to registering its delay.
    EXPECT_EQ(detail::pendingTimers(), timersBefore + 1);
    job.cancel();
    // Read before the task is joined: cancel() itself has to remove the timer, not the later
    // unwinding of the coroutine.
    EXPECT_EQ(detail::pendingTimers(), timersBefore);
    // Joining comes before the flags are read, so the test does not assume that the catch block
    // has already run when cancel() returns.
    runTask(job.join());
    EXPECT_TRUE(sawCancelled);
    EXPECT_FALSE(reachedTheEnd);
    EXPECT_FALSE(job.isActive());
}

TEST(AsyncCancellation, FreesEveryFrameOfACancelledChain)
{
    auto inner = [](Counted) -> Task<Counted> {
        const Counted local;
        co_await delay(1h);
        co_return local;
    };
    Scope scope;
    const Job job = scope.launch([inner, captured = Counted()]() -> Task<void> {
        const Counted local;
        co_await onBackground();
        co_await inner(Counted());
    });
    // The five are the captured value in the closure, the outer local, the temporary argument kept
    // alive across the co_await, inner's parameter and inner's local. The count reaches 5 on a
    // pool thread just before the delay, so the cancel may land on either side of the suspension.
    waitUntil([] { return Counted::alive() == 5; });
    job.cancel();
    runTask(job.join());
    EXPECT_EQ(Counted::alive(), 0);
}

TEST(AsyncCancellation, EverySuspensionOfACancelledTaskRaisesCancelledAgain)
{
    std::vector<std::string> seen;
    bool waiting = false;
    Scope scope;
    const Job job = scope.launch([&]() -> Task<void> {
        waiting = true;
        // Each catch swallows Cancelled and the loop goes on in a task that is still cancelled.
        // The delay is interrupted while it waits; the hop and the child are awaited only
        // afterwards and must raise too, although the child would need just 1 ms.
        for (const char *step : {"delay", "hop", "child"}) {
            try {
                if (step == std::string("delay"))
                    co_await delay(1h);
                else if (step == std::string("hop"))
                    co_await onBackground();
                else
                    co_await answer(Counted(), 1);
            } catch (const Cancelled &) {
                seen.push_back(step);
            }
        }
    });
    waitUntil([&] { return waiting; });
    job.cancel();
    runTask(job.join());
    EXPECT_EQ(seen, (std::vector<std::string>{"delay", "hop", "child"}));
}

TEST(AsyncCancellation, AJobCancelledBeforeItStartedNeverCallsItsCallable)
{
    bool called = false;
    Scope scope;
    const Job job = scope.launch([&]() -> Task<void> {
        called = true;
        co_return;
    });
    // Nothing is waited for between launch and cancel, so launch must not run the callable before
    // it returns.
    job.cancel();
    runTask(job.join());
    EXPECT_FALSE(called);
}

TEST(AsyncCancellation, ARegistrationNeverCallsBackOnceItIsReset)
{
    // The two sleeps have periods of 50 and 40, whose least common multiple is 200, so each round
    // tries a different pair. Round 45, for example, sleeps 45 µs in the callback and 5 µs before
    // the reset.
    for (int round = 0; round < 200; ++round) {
        CancellationSource source;
        std::atomic<bool> reset = false;
        std::atomic<bool> lateCall = false;
        CancellationRegistration registration(source.token(), [&] {
            // The sleep widens the window in which reset() can meet a running callback. If reset()
            // returned without waiting for it, the callback would wake, find the flag set and
            // record a late call.
            std::this_thread::sleep_for(std::chrono::microseconds(round % 50));
            if (reset)
                lateCall = true;
        });
        std::jthread canceller([&] { source.cancel(); });
        std::this_thread::sleep_for(std::chrono::microseconds(round % 40));
        registration.reset();
        reset = true;
        // Joined before lateCall is read, so the cancelling thread can no longer change it.
        canceller.join();
        EXPECT_FALSE(lateCall) << "round " << round;
    }
}

TEST(AsyncTime, DelaysEndInTheOrderOfTheirDeadlines)
{
    std::vector<int> ends;
    {
        Scope scope;
        // Deadlines 100 ms apart, so a loaded machine starting the three tasks late cannot reorder them.
        for (int ms : {300, 100, 200}) {
            // ms is captured by value because the loop variable has moved on or gone by the time
            // the body resumes. The launch order differs from the deadline order, so finishing in
            // launch order would fail the test.
            scope.launch([&ends, ms]() -> Task<void> {
                co_await delay(std::chrono::milliseconds(ms));
                ends.push_back(ms);
            });
        }
        waitUntil([&] { return ends.size() == 3; });
    }
    EXPECT_EQ(ends, (std::vector<int>{100, 200, 300}));
}

TEST(AsyncTime, WithTimeoutRaisesTimeoutFailureAndNeverCancelled)
{
    enum class Outcome { Value, Timeout, Cancelled, OwnFailure };
    struct Case {
        const char *name;
        std::chrono::milliseconds work;
        // Far longer than the work where the work must end first, however slow the machine.
        std::chrono::milliseconds timeout;
        // Makes the test cancel the job itself, from outside withTimeout, once the work has begun.
        bool callerCancelled;
        bool workFails;
        Outcome expected;
    };
    const Case cases[] = {
        {"ends in time", 1ms, 1h, false, false, Outcome::Value},
        {"runs out of time", 1h, 20ms, false, false, Outcome::Timeout},
        {"caller cancelled first", 1h, 1h, true, false, Outcome::Cancelled},
        {"fails in time", 1ms, 1h, false, true, Outcome::OwnFailure},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if the job ends without reaching a branch below, and an empty optional
        // equals none of the expected outcomes.
        std::optional<Outcome> outcome;
        bool working = false;
        Scope scope;
        const Job job = scope.launch([&]() -> Task<void> {
            auto work = [&working](std::chrono::milliseconds duration, bool fails) -> Task<int> {
                working = true;
                co_await delay(duration);
                if (fails)
                    throw TransportFailure("connection reset");
                co_return 5;
            };
            try {
                const int value =
                    co_await withTimeout(c.timeout, work(c.work, c.workFails));
                // A wrong value is recorded as OwnFailure, so it fails the case that expects
                // Value.
                outcome = value == 5 ? Outcome::Value : Outcome::OwnFailure;
            } catch (const Cancelled &) {
                outcome = Outcome::Cancelled;
            } catch (const TimeoutFailure &error) {
                // The text belongs to the one case with a 20 ms timeout, so an hour-long timeout
                // that fired by mistake would also fail here.
                EXPECT_STREQ(error.what(), "Timed out waiting for 20 ms");
                outcome = Outcome::Timeout;
            } catch (const TransportFailure &) {
                outcome = Outcome::OwnFailure;
            }
        });
        if (c.callerCancelled) {
            // The cancel has to hit work in progress. A job cancelled before it starts never calls
            // its callable, which would leave the outcome empty.
            waitUntil([&] { return working; });
            job.cancel();
        }
        runTask(job.join());
        EXPECT_EQ(outcome, c.expected);
    }
}

} // namespace
} // namespace platform
