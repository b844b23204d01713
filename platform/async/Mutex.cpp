/*
 * Passes a lock between tasks by resolving completions, so no thread blocks while the lock is
 * held. The internal mutex_ covers just the flag and the queue, and is released before a
 * completion is resolved.
 */
#include "platform/async/Mutex.h"

#include <algorithm>

namespace platform {

Mutex::Guard &Mutex::Guard::operator=(Guard &&other) noexcept
{
    if (this != &other) {
        // Releases the lock held so far; without the self-check, assigning a guard to itself would
        // lose its lock.
        unlock();
        mutex_ = std::exchange(other.mutex_, nullptr);
    }
    return *this;
}

void Mutex::Guard::unlock()
{
    // Emptied before the release, so a later unlock() or the destructor does nothing.
    if (Mutex *mutex = std::exchange(mutex_, nullptr))
        mutex->unlock();
}

std::optional<Mutex::Guard> Mutex::tryLock()
{
    const std::lock_guard lock(mutex_);
    if (locked_)
        return std::nullopt;
    locked_ = true;
    return Guard(this);
}

bool Mutex::isLocked() const
{
    const std::lock_guard lock(mutex_);
    return locked_;
}

void Mutex::enqueue(Completion<Guard> waiter)
{
    {
        std::unique_lock lock(mutex_);
        if (locked_) {
            waiters_.push_back(waiter);
            // leave() takes mutex_ too, so a cancel callback run during registration would
            // deadlock here.
            lock.unlock();
            waiter.onCancel([this, waiter] { leave(waiter); });
            return;
        }
        locked_ = true;
    }
    // Cancelled meanwhile: the lock was never handed over.
    if (!waiter.resolveWith([this] { return Guard(this); }))
        unlock();
}

void Mutex::leave(const Completion<Guard> &waiter)
{
    const std::lock_guard lock(mutex_);
    std::erase(waiters_, waiter);
}

void Mutex::unlock()
{
    // The lock passes straight to the first waiter still waiting; `locked_` stays true.
    for (;;) {
        std::optional<Completion<Guard>> next;
        {
            const std::lock_guard lock(mutex_);
            if (waiters_.empty()) {
                locked_ = false;
                return;
            }
            next.emplace(std::move(waiters_.front()));
            waiters_.pop_front();
        }
        // With A cancelled and B queued behind it, A yields false and the next round offers the
        // lock to B.
        if (next->resolveWith([this] { return Guard(this); }))
            return;
    }
}

} // namespace platform
