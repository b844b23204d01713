// A lock that a task waits for without blocking its thread. Waiters are served first come, first
// served; the lock may be held across awaits; a waiter that is cancelled leaves the queue.
#pragma once

#include "platform/async/Completion.h"

#include <deque>
#include <mutex>
#include <optional>

namespace platform {

class Mutex {
public:
    // Ownership of the lock; releases it when destroyed.
    class Guard {
    public:
        Guard(Guard &&other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)) {}
        Guard &operator=(Guard &&other) noexcept;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard() { unlock(); }

        void unlock();

    private:
        friend class Mutex;
        explicit Guard(Mutex *mutex) : mutex_(mutex) {}

        Mutex *mutex_;
    };

    Mutex() = default;
    Mutex(const Mutex &) = delete;
    Mutex &operator=(const Mutex &) = delete;

    // co_await mutex.lock() -> Guard. Raises Cancelled when the task is cancelled while it waits.
    [[nodiscard]] auto lock()
    {
        return suspendUntil<Guard>([this](Completion<Guard> done) { enqueue(std::move(done)); });
    }
    // The lock when it is free now; never waits.
    [[nodiscard]] std::optional<Guard> tryLock();
    [[nodiscard]] bool isLocked() const;

private:
    void enqueue(Completion<Guard> waiter);
    void leave(const Completion<Guard> &waiter);
    void unlock();

    mutable std::mutex mutex_;
    bool locked_ = false;
    std::deque<Completion<Guard>> waiters_;
};

} // namespace platform
