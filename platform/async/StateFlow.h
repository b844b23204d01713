// Observable state: a value that may be written from any thread and that tells its collectors
// when it changes. A collector gets the current value first, then each change, on its own
// executor; one that is slower than the writes sees the latest value, never a stale one.
#pragma once

#include "platform/async/Flow.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

template <typename T> class StateCore {
public:
    explicit StateCore(T value) : value_(std::move(value)) {}

    std::pair<T, std::uint64_t> read() const
    {
        const std::lock_guard lock(mutex_);
        return {value_, version_};
    }

    // Writes next(current value) in one step; nothing happens when it equals the current value.
    template <typename Next> void update(Next next)
    {
        std::vector<Completion<void>> waiters;
        {
            const std::lock_guard lock(mutex_);
            T value = next(std::as_const(value_));
            if (value == value_)
                return;
            value_ = std::move(value);
            ++version_;
            waiters.swap(waiters_);
        }
        for (const auto &waiter : waiters)
            waiter.resolve();
    }

    // co_await changedAfter(version): resumes once the value has changed since that version.
    auto changedAfter(std::uint64_t version)
    {
        return suspendUntil([this, version](Completion<void> waiter) {
            {
                const std::lock_guard lock(mutex_);
                if (version_ == version) {
                    // Waiters that were cancelled go when the next one comes.
                    std::erase_if(waiters_, [](const auto &other) { return other.isSettled(); });
                    waiters_.push_back(std::move(waiter));
                    return;
                }
            }
            waiter.resolve();
        });
    }

private:
    mutable std::mutex mutex_;
    T value_;
    std::uint64_t version_ = 0;
    std::vector<Completion<void>> waiters_;
};

} // namespace detail

// The read-only side, as a state holder exposes it.
template <typename T> class StateFlow {
public:
    [[nodiscard]] T value() const { return core_->read().first; }

    // The first value, current or coming, that satisfies the predicate.
    template <typename Predicate> [[nodiscard]] Task<T> first(Predicate predicate) const
    {
        return firstOf(core_, std::move(predicate));
    }

    // The current value and then every change; never ends by itself.
    [[nodiscard]] Flow<T> asFlow() const
    {
        return Flow<T>([core = core_](typename Flow<T>::Collector collector) -> Task<void> {
            std::pair<T, std::uint64_t> current = core->read();
            for (;;) {
                const T emitted = current.first;
                co_await collector(current.first);
                // A change may have been undone meanwhile: the same value is not emitted twice.
                do {
                    co_await core->changedAfter(current.second);
                    current = core->read();
                } while (current.first == emitted);
            }
        });
    }
    operator Flow<T>() const { return asFlow(); }

    template <typename F> [[nodiscard]] Task<void> collect(F onValue) const
    {
        return asFlow().collect(std::move(onValue));
    }
    template <typename F> Job collectIn(Scope &scope, F onValue) const
    {
        return asFlow().collectIn(scope, std::move(onValue));
    }

protected:
    explicit StateFlow(std::shared_ptr<detail::StateCore<T>> core) : core_(std::move(core)) {}

    std::shared_ptr<detail::StateCore<T>> core_;

private:
    template <typename Predicate>
    static Task<T> firstOf(std::shared_ptr<detail::StateCore<T>> core, Predicate predicate)
    {
        for (;;) {
            std::pair<T, std::uint64_t> current = core->read();
            if (predicate(std::as_const(current.first)))
                co_return std::move(current.first);
            co_await core->changedAfter(current.second);
        }
    }
};

// The writable side, kept private by the state holder. Copies share one value.
template <typename T> class MutableStateFlow : public StateFlow<T> {
public:
    explicit MutableStateFlow(T initial = T())
        : StateFlow<T>(std::make_shared<detail::StateCore<T>>(std::move(initial)))
    {
    }

    // From any thread; collectors hear of it only when the value changes.
    void setValue(T value) const
    {
        this->core_->update([&](const T &) { return std::move(value); });
    }
    // Replaces the value with next(value) atomically, as concurrent writers expect.
    template <typename Next> void update(Next next) const { this->core_->update(std::move(next)); }

    [[nodiscard]] StateFlow<T> asStateFlow() const { return StateFlow<T>(*this); }
};

} // namespace platform
