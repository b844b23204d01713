// Cold streams: a Flow runs its producer anew for every collection, and each value the producer
// hands on waits until the collector has taken it. Operators make new flows; debounce and combine collect
// their upstream flows in jobs of their own, so that emitters may run on any executor while the collector
// stays on its own.
#pragma once

#include "platform/async/Channel.h"
#include "platform/async/Scope.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace platform {

template <typename T> class Flow;

namespace detail {

// Ends a collection early from inside the collector. A Cancelled, so that every catch lets it pass.
class FlowAbort : public Cancelled {
public:
    explicit FlowAbort(const void *owner) : owner_(owner) {}
    [[nodiscard]] const void *owner() const { return owner_; }

private:
    const void *owner_;
};

// What the feeding jobs of an operator share with its collecting loop: the latest value of each
// upstream flow, a count of changes, how many upstream flows have ended, the first failure, and a
// signal after each of these.
template <typename... Ts> struct FlowRelay {
    std::mutex mutex;
    std::tuple<std::optional<Ts>...> latest;
    std::uint64_t version = 0;
    int ended = 0;
    std::exception_ptr failure;
    ConflatedChannel<> changed;

    template <std::size_t I, typename T> void put(T value)
    {
        {
            const std::lock_guard lock(mutex);
            std::get<I>(latest) = std::move(value);
            ++version;
        }
        changed.send({});
    }

    void end(std::exception_ptr error)
    {
        {
            const std::lock_guard lock(mutex);
            ++ended;
            if (error && !failure)
                failure = std::move(error);
        }
        changed.send({});
    }
};

template <std::size_t I, typename T, typename Relay>
Task<void> feed(Flow<T> upstream, std::shared_ptr<Relay> relay);

// Collects every upstream flow into slot I of the relay, in jobs of a scope on the calling
// task's executor that ends with the scope's owner.
template <typename Relay, typename... Ts, std::size_t... I>
void feedAll(Scope &scope, const std::shared_ptr<Relay> &relay, std::index_sequence<I...>,
             const Flow<Ts> &...flows)
{
    (scope.launch([relay, upstream = flows]() -> Task<void> { co_await feed<I>(upstream, relay); }), ...);
}

} // namespace detail

template <typename T> class Flow {
public:
    using Collector = std::function<Task<void>(T)>;
    using Producer = std::function<Task<void>(Collector)>;

    // The producer hands on each value with co_await collector(value). (Not `emit`: Qt defines that
    // name away.)
    explicit Flow(Producer producer) : producer_(std::make_shared<const Producer>(std::move(producer))) {}

    // Runs the producer for this collector: a callable taking a T and returning Task<void> or void.
    template <typename F> [[nodiscard]] Task<void> collect(F onValue) const
    {
        return run(producer_, toCollector(std::move(onValue)));
    }

    // Collects in a job of the scope.
    template <typename F> Job collectIn(Scope &scope, F onValue) const
    {
        return scope.launch([flow = *this, collector = toCollector(std::move(onValue))]() -> Task<void> {
            co_await flow.collect(collector);
        });
    }

    // The first value that satisfies the predicate; the collection stops there. IllegalState when
    // the flow ends without one.
    template <typename Predicate> [[nodiscard]] Task<T> first(Predicate predicate) const
    {
        return firstOf(producer_, std::move(predicate));
    }

    template <typename F> [[nodiscard]] auto map(F transform) const
    {
        using U = std::invoke_result_t<const F &, T>;
        return Flow<U>([upstream = *this, transform](typename Flow<U>::Collector collector) -> Task<void> {
            const auto forward = [&](T value) -> Task<void> {
                co_await collector(transform(std::move(value)));
            };
            co_await upstream.collect(forward);
        });
    }

    // Leaves out a value equal to the one emitted just before.
    [[nodiscard]] Flow distinctUntilChanged() const
    {
        return Flow([upstream = *this](Collector collector) -> Task<void> {
            std::optional<T> last;
            const auto forward = [&](T value) -> Task<void> {
                if (last && *last == value)
                    co_return;
                last = value;
                co_await collector(std::move(value));
            };
            co_await upstream.collect(forward);
        });
    }

    // Emits a value once no newer one has come within the timeout; the last value goes out at
    // once when the upstream flow ends.
    [[nodiscard]] Flow debounce(std::chrono::milliseconds timeout) const
    {
        return Flow([upstream = *this, timeout](Collector collector) -> Task<void> {
            const auto relay = std::make_shared<detail::FlowRelay<T>>();
            const detail::PromiseBase &self = co_await detail::CurrentPromise{};
            Scope feeders(*self.executor);
            detail::feedAll(feeders, relay, std::index_sequence<0>{}, upstream);
            std::optional<T> waiting;
            for (;;) {
                bool ended = false;
                {
                    const std::lock_guard lock(relay->mutex);
                    if (auto &latest = std::get<0>(relay->latest))
                        waiting = *std::exchange(latest, std::nullopt);
                    if (relay->failure)
                        std::rethrow_exception(relay->failure);
                    ended = relay->ended > 0;
                }
                if (ended) {
                    if (waiting)
                        co_await collector(std::move(*waiting));
                    co_return;
                }
                if (!waiting) {
                    co_await relay->changed.receive();
                    continue;
                }
                const std::optional<std::monostate> changed = co_await relay->changed.receive(timeout);
                if (!changed) {
                    T value = std::move(*waiting);
                    waiting.reset();
                    co_await collector(std::move(value));
                }
            }
        });
    }

private:
    template <typename F> static Collector toCollector(F onValue)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<F &, T>, Task<void>>) {
            return Collector(std::move(onValue));
        } else {
            return Collector([onValue = std::move(onValue)](T value) mutable -> Task<void> {
                onValue(std::move(value));
                co_return;
            });
        }
    }

    static Task<void> run(std::shared_ptr<const Producer> producer, Collector collector)
    {
        co_await (*producer)(std::move(collector));
    }

    template <typename Predicate>
    static Task<T> firstOf(std::shared_ptr<const Producer> producer, Predicate predicate)
    {
        std::optional<T> found;
        const auto check = [&](T value) -> Task<void> {
            if (predicate(value)) {
                found.emplace(std::move(value));
                throw detail::FlowAbort(&found);
            }
            co_return;
        };
        try {
            co_await run(producer, check);
        } catch (const detail::FlowAbort &abort) {
            if (abort.owner() != &found)
                throw;
        }
        if (!found)
            throw IllegalState("The flow ended without a matching value");
        co_return std::move(*found);
    }

    std::shared_ptr<const Producer> producer_;
};

// Emits combiner(a, b) with the latest value of each flow once both have one, and again after
// every change; a collector that is slower than the changes sees the latest pair. Ends when both
// flows have ended; a failure of either ends it with that failure.
template <typename A, typename B, typename F> auto combine(Flow<A> first, Flow<B> second, F combiner)
{
    using R = std::invoke_result_t<const F &, const A &, const B &>;
    return Flow<R>([first, second, combiner](typename Flow<R>::Collector collector) -> Task<void> {
        const auto relay = std::make_shared<detail::FlowRelay<A, B>>();
        const detail::PromiseBase &self = co_await detail::CurrentPromise{};
        Scope feeders(*self.executor);
        detail::feedAll(feeders, relay, std::index_sequence<0, 1>{}, first, second);
        std::uint64_t emitted = 0;
        for (;;) {
            std::optional<R> combined;
            bool ended = false;
            {
                const std::lock_guard lock(relay->mutex);
                if (relay->failure)
                    std::rethrow_exception(relay->failure);
                const std::optional<A> &a = std::get<0>(relay->latest);
                const std::optional<B> &b = std::get<1>(relay->latest);
                if (a && b && relay->version != emitted) {
                    combined.emplace(combiner(*a, *b));
                    emitted = relay->version;
                }
                ended = relay->ended == 2;
            }
            if (combined)
                co_await collector(std::move(*combined));
            else if (ended)
                co_return;
            else
                co_await relay->changed.receive();
        }
    });
}

template <std::size_t I, typename T, typename Relay>
Task<void> detail::feed(Flow<T> upstream, std::shared_ptr<Relay> relay)
{
    std::exception_ptr failure;
    try {
        const auto put = [relay](T value) -> Task<void> {
            relay->template put<I>(std::move(value));
            co_return;
        };
        co_await upstream.collect(put);
    } catch (const Cancelled &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    relay->end(failure);
}

} // namespace platform
