// The bridge from callbacks to tasks: suspendUntil suspends the calling task until an operation
// settles its Completion, from any thread, or until the task is cancelled, whichever comes first.
// The task then resumes on its own executor, exactly once.
//
//     QString text = co_await suspendUntil<QString>([&](Completion<QString> done) {
//         startSomething([done](QString result) { done.resolve(std::move(result)); });
//         done.onCancel([] { stopSomething(); });
//     });
#pragma once

#include "platform/async/Task.h"

#include <functional>
#include <mutex>
#include <optional>
#include <variant>

namespace platform {

namespace detail {

template <typename T> using Settled = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T> class CompletionState {
public:
    explicit CompletionState(ResumeTarget target) : target_(std::move(target)) {}

    template <typename Make> bool resolveWith(Make &&make)
    {
        std::unique_lock lock(mutex_);
        if (outcome_ != Outcome::Pending)
            return false;
        value_.emplace(std::forward<Make>(make)());
        return settle(Outcome::Resolved, std::move(lock));
    }

    bool reject(std::exception_ptr error)
    {
        std::unique_lock lock(mutex_);
        if (outcome_ != Outcome::Pending)
            return false;
        error_ = std::move(error);
        return settle(Outcome::Failed, std::move(lock));
    }

    void cancel()
    {
        std::unique_lock lock(mutex_);
        if (outcome_ != Outcome::Pending)
            return;
        std::function<void()> abort = std::move(abort_);
        settle(Outcome::Cancelled, std::move(lock));
        if (abort)
            abort();
    }

    void onCancel(std::function<void()> abort)
    {
        std::unique_lock lock(mutex_);
        if (outcome_ == Outcome::Pending) {
            abort_ = std::move(abort);
            return;
        }
        const bool cancelled = outcome_ == Outcome::Cancelled;
        lock.unlock();
        if (cancelled)
            abort();
    }

    bool isSettled() const
    {
        const std::lock_guard lock(mutex_);
        return outcome_ != Outcome::Pending;
    }

    // The last step of suspending: whether to stay suspended. Settled with a value or a failure
    // already, the task goes on at once; cancelled already, it is resumed through its job, which
    // drops the resumption when the task's owner is gone.
    bool arm()
    {
        std::unique_lock lock(mutex_);
        armed_ = true;
        if (outcome_ == Outcome::Pending)
            return true;
        if (outcome_ != Outcome::Cancelled)
            return false;
        lock.unlock();
        target_.post();
        return true;
    }

    Settled<T> take()
    {
        const std::lock_guard lock(mutex_);
        switch (outcome_) {
        case Outcome::Cancelled:
            throw Cancelled();
        case Outcome::Failed:
            std::rethrow_exception(error_);
        default:
            return std::move(*value_);
        }
    }

private:
    enum class Outcome { Pending, Resolved, Failed, Cancelled };

    bool settle(Outcome outcome, std::unique_lock<std::mutex> lock)
    {
        outcome_ = outcome;
        abort_ = nullptr;
        const bool resume = armed_;
        lock.unlock();
        if (resume)
            target_.post();
        return true;
    }

    mutable std::mutex mutex_;
    Outcome outcome_ = Outcome::Pending;
    bool armed_ = false;
    std::optional<Settled<T>> value_;
    std::exception_ptr error_;
    std::function<void()> abort_;
    ResumeTarget target_;
};

} // namespace detail

// The settling side of one suspension; copies refer to the same one. The first of resolve, reject
// and the task's cancellation wins; the later ones do nothing and answer false.
template <typename T = void> class Completion {
public:
    explicit Completion(std::shared_ptr<detail::CompletionState<T>> state) : state_(std::move(state)) {}

    template <typename U = T, std::enable_if_t<!std::is_void_v<U>, int> = 0> bool resolve(U value) const
    {
        return state_->resolveWith([&] { return std::move(value); });
    }
    template <typename U = T, std::enable_if_t<std::is_void_v<U>, int> = 0> bool resolve() const
    {
        return state_->resolveWith([] { return std::monostate{}; });
    }
    // Makes the value only when this call wins, so that a value that owns something (a lock) is
    // never made in vain.
    template <typename Make> bool resolveWith(Make &&make) const
    {
        return state_->resolveWith(std::forward<Make>(make));
    }
    bool reject(std::exception_ptr error) const { return state_->reject(std::move(error)); }

    // Runs abort on the cancelling thread when the task is cancelled before the completion settled
    // (at once when it already was); abort must not block. Dropped once settled otherwise.
    void onCancel(std::function<void()> abort) const { state_->onCancel(std::move(abort)); }
    [[nodiscard]] bool isSettled() const { return state_->isSettled(); }

    friend bool operator==(const Completion &, const Completion &) = default;

private:
    std::shared_ptr<detail::CompletionState<T>> state_;
};

namespace detail {

template <typename T, typename Start> class SuspendAwaiter {
public:
    explicit SuspendAwaiter(Start start) : start_(std::move(start)) {}
    SuspendAwaiter(const SuspendAwaiter &) = delete;
    SuspendAwaiter &operator=(const SuspendAwaiter &) = delete;
    // A task destroyed while it waits (its owner is gone) aborts the operation.
    ~SuspendAwaiter()
    {
        registration_.reset();
        if (state_)
            state_->cancel();
    }

    bool await_ready() const noexcept { return false; }

    template <RuntimePromise P> bool await_suspend(std::coroutine_handle<P> handle)
    {
        // Once armed, the task may be resumed on another thread and this awaiter be gone: the local
        // reference keeps the state alive until arm has returned.
        const auto state = std::make_shared<CompletionState<T>>(ResumeTarget::of(handle));
        state_ = state;
        registration_ = CancellationRegistration(handle.promise().token, [state] { state->cancel(); });
        if (!state->isSettled())
            start_(Completion<T>(state));
        return state->arm();
    }

    T await_resume()
    {
        registration_.reset();
        if constexpr (std::is_void_v<T>)
            state_->take();
        else
            return state_->take();
    }

private:
    Start start_;
    std::shared_ptr<CompletionState<T>> state_;
    CancellationRegistration registration_;
};

} // namespace detail

// co_await suspendUntil<T>(start): calls start with the Completion while the task is suspended,
// then resumes the task with the value, the failure or Cancelled.
template <typename T = void, typename Start>
[[nodiscard]] detail::SuspendAwaiter<T, std::decay_t<Start>> suspendUntil(Start &&start)
{
    return detail::SuspendAwaiter<T, std::decay_t<Start>>(std::forward<Start>(start));
}

} // namespace platform
