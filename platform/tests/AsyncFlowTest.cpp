// State flows and cold flows with their operators.
#include "AsyncTestSupport.h"
#include "Counted.h"

#include "platform/async/StateFlow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::Counted;
using vintari::test::runTask;
using vintari::test::onMainThread;
using vintari::test::waitUntil;

// What a collector has seen so far, readable from the test while it collects.
template <typename T> class Seen {
public:
    void add(T value)
    {
        const std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
    }
    // Returns a copy made under the lock, so the caller can walk it while the collector goes on
    // adding.
    std::vector<T> values() const
    {
        const std::lock_guard lock(mutex_);
        return values_;
    }
    // Waits for the number of values and not for equality, so a wrong value shows up as a mismatch
    // of the two lists. A surplus value that comes after the comparison is seen only by a later
    // call, which is why callers pass the whole history each time.
    void waitFor(const std::vector<T> &expected) const
    {
        waitUntil([&] { return values().size() >= expected.size(); });
        EXPECT_EQ(values(), expected);
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> values_;
};

// A cold flow of the given values, emitted one after the other without suspending in between.
Flow<int> flowOf(std::vector<int> values)
{
    // The values are copied into the producer because a cold flow runs its body when it is
    // collected, after this function has returned.
    return Flow<int>([values](Flow<int>::Collector collector) -> Task<void> {
        for (int value : values)
            co_await collector(value);
    });
}

// The second write of 1 equals the current value and must not be emitted: if it were, the list
// would start 0, 1, 1. The waits between the other writes let the collector take each value before
// the next one replaces it.
TEST(AsyncStateFlow, EmitsItsValueAndThenOnlyChanges)
{
    const MutableStateFlow<int> state(0);
    Seen<int> seen;
    Scope scope;
    state.collectIn(scope, [&](int value) { seen.add(value); });
    seen.waitFor({0});
    state.setValue(1);
    seen.waitFor({0, 1});
    state.setValue(1);
    state.setValue(2);
    seen.waitFor({0, 1, 2});
    EXPECT_EQ(state.value(), 2);
    EXPECT_EQ(state.asStateFlow().value(), 2);
}

// Four writers add one 500 times each, so the state must end at 2000; an update that was not one
// atomic read and write would lose increments. Collectors may skip values in between, but what
// they see must rise strictly: sorted and with no equal neighbours.
TEST(AsyncStateFlow, TakesWritesFromAnyThreadAndResumesEachCollectorOnItsOwnExecutor)
{
    const MutableStateFlow<int> counter(0);
    std::atomic<bool> mainCollectorOffMain = false;
    std::atomic<bool> poolCollectorOffPool = false;
    Seen<int> onMain;
    Seen<int> onPool;
    Scope mainScope;
    Scope poolScope(backgroundExecutor());
    counter.collectIn(mainScope, [&](int value) {
        mainCollectorOffMain = mainCollectorOffMain || !onMainThread();
        onMain.add(value);
    });
    counter.collectIn(poolScope, [&](int value) {
        poolCollectorOffPool = poolCollectorOffPool || !backgroundExecutor().isCurrent();
        onPool.add(value);
    });
    {
        // The threads join when this vector goes out of scope at the end of the block, so the
        // counter is final when it is read below.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([&] {
                for (int n = 0; n < 500; ++n)
                    counter.update([](int value) { return value + 1; });
            });
        }
    }
    EXPECT_EQ(counter.value(), 2000);
    // Waits for the last value and not for a number of values, since how many of the 2000 reach a
    // collector depends on timing.
    waitUntil([&] { return !onMain.values().empty() && onMain.values().back() == 2000; });
    waitUntil([&] { return !onPool.values().empty() && onPool.values().back() == 2000; });
    for (const Seen<int> *seen : {&onMain, &onPool}) {
        const std::vector<int> values = seen->values();
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "a value came twice";
    }
    EXPECT_FALSE(mainCollectorOffMain);
    EXPECT_FALSE(poolCollectorOffPool);
}

TEST(AsyncStateFlow, FirstAnswersTheFirstMatchingValueCurrentOrComing)
{
    const MutableStateFlow<std::string> state("loading");
    EXPECT_EQ(runTask(state.first([](const std::string &value) { return value == "loading"; })), "loading");
    // The answer does not depend on the 5 ms: "half" fails the predicate, and "ready" stays the
    // current value, so it is found whether the writes come before or after the wait begins.
    std::jthread writer([&] {
        std::this_thread::sleep_for(5ms);
        state.setValue("half");
        state.setValue("ready");
    });
    EXPECT_EQ(runTask(state.first([](const std::string &value) { return value == "ready"; })), "ready");
}

TEST(AsyncStateFlow, ACollectBoundToAScopeEndsWithItAndFreesWhatItHeld)
{
    const MutableStateFlow<int> state(0);
    int calls = 0;
    auto owner = std::make_unique<Scope>();
    // The counted object lives in the callback, so its count falls to zero only when the ended
    // collection has destroyed the callback too.
    state.collectIn(*owner, [&calls, counted = Counted()](int) { ++calls; });
    waitUntil([&] { return calls == 1; });
    owner.reset();
    EXPECT_EQ(Counted::alive(), 0);
    state.setValue(1);
    // Gives a delivery that wrongly outlived the scope 5 ms to arrive; without this pause the
    // check of the calls could pass too early.
    runTask([]() -> Task<void> { co_await delay(5ms); }());
    EXPECT_EQ(calls, 1);
}

TEST(AsyncFlow, MapsAndDropsRepeatedValues)
{
    // Only neighbours are compared. The input maps to 10, 10, 20, 20, 30, 10; the second 10 and
    // the second 20 are dropped, while the last 10 stays because it follows 30.
    const Flow<std::string> tens = flowOf({1, 1, 2, 2, 3, 1})
                                       .map([](int value) { return std::to_string(value * 10); })
                                       .distinctUntilChanged();
    std::vector<std::string> seen;
    runTask(tens.collect([&](std::string value) { seen.push_back(std::move(value)); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "30", "10"}));
}

TEST(AsyncFlow, FirstStopsTheProducerAtTheFirstMatch)
{
    int produced = 0;
    const Flow<int> endless([&produced](Flow<int>::Collector collector) -> Task<void> {
        // Lives in the producer's coroutine frame, so a count of zero afterwards proves that the
        // suspended frame was destroyed and not merely left waiting.
        const Counted local;
        // The loop has no end of its own: the producer stops because it is not resumed after
        // handing over 3. The counter goes up before each hand-over, so a fourth round would show
        // as 4.
        for (int value = 1;; ++value) {
            ++produced;
            co_await collector(value);
        }
    });
    EXPECT_EQ(runTask(endless.first([](int value) { return value == 3; })), 3);
    EXPECT_EQ(produced, 3);
    EXPECT_EQ(Counted::alive(), 0);
    // The flow ends with nothing above 5, and since there is no value to answer with, the call
    // fails.
    EXPECT_THROW(runTask(flowOf({1, 2}).first([](int value) { return value > 5; })), IllegalState);
}

TEST(AsyncFlow, CombineEmitsTheLatestPairOnceBothHaveAValue)
{
    const MutableStateFlow<int> number(1);
    const MutableStateFlow<std::string> unit("");
    Seen<std::string> seen;
    Scope scope;
    combine(number.asFlow(), unit.asFlow().map([](std::string value) { return value + "!"; }),
            [](int n, const std::string &u) { return std::to_string(n) + u; })
        .collectIn(scope, [&](std::string value) { seen.add(std::move(value)); });
    // Each wait comes before the next write, so that every pair is seen in turn: the new unit
    // joins the number 1, then the number 2 joins the unit kept from before.
    seen.waitFor({"1!"});
    unit.setValue("kg");
    seen.waitFor({"1!", "1kg!"});
    number.setValue(2);
    seen.waitFor({"1!", "1kg!", "2kg!"});
}

TEST(AsyncFlow, CombineEndsWithItsFlowsAndFailsWithEitherOfThem)
{
    const auto sum = [](int a, int b) { return a + b; };
    EXPECT_EQ(runTask(combine(flowOf({1}), flowOf({10}), sum).first([](int) { return true; })), 11);
    std::vector<int> all;
    // This returns only because the combined flow ends once both of its flows have ended; 1 and 10
    // make one pair, so one sum, 11, is collected.
    runTask(combine(flowOf({1}), flowOf({10}), sum).collect([&](int value) { all.push_back(value); }));
    EXPECT_EQ(all, std::vector<int>{11});

    // Emits a value before it fails, so the failure comes in the middle of a collection and must
    // still reach the collector with its own type and message.
    const Flow<int> failing([](Flow<int>::Collector collector) -> Task<void> {
        co_await collector(1);
        throw TransportFailure("connection reset");
    });
    try {
        runTask(combine(flowOf({1}), failing, sum).collect([](int) {}));
        ADD_FAILURE() << "no failure";
    } catch (const TransportFailure &error) {
        EXPECT_STREQ(error.what(), "connection reset");
    }
}

TEST(AsyncFlow, DebounceEmitsAValueAfterAQuietPeriodAndTheLastOneAtTheEnd)
{
    // The producer runs on the pool; it waits for the collector between its bursts, so that the
    // quiet period is certain and only the bursts depend on the clock.
    const MutableStateFlow<int> received(0);
    const Flow<int> bursts([&received](Flow<int>::Collector collector) -> Task<void> {
        co_await onBackground();
        // The three values follow each other without a pause, so each replaces the one before it
        // within the 300 ms and only 3 outlasts the quiet period.
        for (int value : {1, 2, 3})
            co_await collector(value);
        // Holds the second burst back until the collector has reported 3; otherwise 4 could arrive
        // within the quiet period and replace it.
        co_await received.first([](int value) { return value == 3; });
        // Here 5 replaces 4 and the producer ends at once, so 5 is emitted because the flow is
        // over. The result is 3, 5.
        for (int value : {4, 5})
            co_await collector(value);
    });
    Seen<int> seen;
    bool offMain = false;
    runTask(bursts.debounce(300ms).collect([&](int value) {
        // The producer runs on the pool, yet the collector must be called on the main thread,
        // where the collection was started.
        offMain = offMain || !onMainThread();
        seen.add(value);
        received.setValue(value);
    }));
    EXPECT_EQ(seen.values(), (std::vector<int>{3, 5}));
    EXPECT_FALSE(offMain);
}

TEST(AsyncFlow, AFailureOfATransformEndsTheCollectionWithIt)
{
    // The failure is raised upstream of the debounce while 1 may still be held there, and must
    // pass through it. Whether 1 is delivered first is left open.
    const Flow<int> failing = flowOf({1, 2})
                                  .map([](int value) {
                                      if (value == 2)
                                          throw NumberFormatError("not a number");
                                      return value;
                                  })
                                  .debounce(1ms);
    EXPECT_THROW(runTask(failing.collect([](int) {})), NumberFormatError);
}

} // namespace
} // namespace platform
