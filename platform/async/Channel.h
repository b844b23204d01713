// A conflated channel: a send never waits and replaces the value that nobody has received yet; a
// receiver waits for the next value, for ever or for a limited time.
#pragma once

#include "platform/async/Completion.h"
#include "platform/async/Timers.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>

namespace platform {

// ConflatedChannel<> carries signals without a value: send({}).
template <typename T = std::monostate> class ConflatedChannel {
public:
    ConflatedChannel() = default;
    ConflatedChannel(const ConflatedChannel &) = delete;
    ConflatedChannel &operator=(const ConflatedChannel &) = delete;

    // From any thread: hands the value to the first waiting receiver, or keeps it, replacing the
    // one kept before.
    void send(T value)
    {
        const std::lock_guard lock(mutex_);
        while (!receivers_.empty()) {
            const Completion<T> receiver = std::move(receivers_.front());
            receivers_.pop_front();
            if (receiver.resolveWith([&] { return std::move(value); }))
                return;
        }
        pending_ = std::move(value);
    }

    // co_await channel.receive() -> T
    [[nodiscard]] auto receive()
    {
        return suspendUntil<T>([this](Completion<T> receiver) { enqueue(std::move(receiver)); });
    }

    // The next value, or none when none came within the timeout.
    [[nodiscard]] Task<std::optional<T>> receive(std::chrono::milliseconds timeout)
    {
        return receiveWithin(*this, timeout);
    }

private:
    static Task<std::optional<T>> receiveWithin(ConflatedChannel &channel, std::chrono::milliseconds timeout)
    {
        auto receiving = [](ConflatedChannel &channel) -> Task<std::optional<T>> {
            co_return co_await channel.receive();
        };
        try {
            co_return co_await withTimeout(timeout, receiving(channel));
        } catch (const TimeoutFailure &) {
        }
        co_return std::nullopt;
    }

    void enqueue(Completion<T> receiver)
    {
        std::unique_lock lock(mutex_);
        if (pending_) {
            // Taken only when this receiver wins, so that a cancelled one loses no value.
            if (receiver.resolveWith([this] { return *std::exchange(pending_, std::nullopt); }))
                return;
        }
        receivers_.push_back(receiver);
        lock.unlock();
        receiver.onCancel([this, receiver] {
            const std::lock_guard lock(mutex_);
            std::erase(receivers_, receiver);
        });
    }

    std::mutex mutex_;
    std::optional<T> pending_;
    std::deque<Completion<T>> receivers_;
};

} // namespace platform
