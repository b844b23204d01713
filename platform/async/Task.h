// Lazy coroutine tasks: a Task does nothing until it is awaited, owns its frame, and hands back its
// result or rethrows its failure at co_await. Tasks run as part of a job (Scope::launch, runBlocking).
//
// GCC 12 destroys twice a temporary that aggregate initialisation makes inside a co_await expression:
// a lambda that captures by value, or a braced record (`co_await save(Record{...})`). Name such a
// value in a statement of its own before the co_await.
#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Executor.h"
#include "platform/failures/Failures.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

template <typename T = void> class Task;

namespace detail {

class JobCore;

// What every coroutine of the runtime knows about where it runs and for whom.
struct PromiseBase {
    Executor *executor = nullptr; // where the frame runs now
    CancellationToken token;
    JobCore *job = nullptr; // the root of the chain the frame belongs to
};

template <typename P>
concept RuntimePromise = std::is_base_of_v<PromiseBase, P>;

// Resumes a suspended frame of the job's chain later, on the executor, unless the job's owner is
// gone by then.
void resumeOn(Executor &executor, JobCore &job, std::coroutine_handle<> handle);
std::shared_ptr<JobCore> share(JobCore &job);

// Where and how to resume one suspended frame.
struct ResumeTarget {
    std::coroutine_handle<> handle;
    Executor *executor = nullptr;
    std::shared_ptr<JobCore> job;

    template <RuntimePromise P> static ResumeTarget of(std::coroutine_handle<P> handle)
    {
        return {handle, handle.promise().executor, share(*handle.promise().job)};
    }

    void post() const { resumeOn(*executor, *job, handle); }
};

template <typename T> class TaskResult {
public:
    void return_value(T value) { result_.template emplace<1>(std::move(value)); }
    void fail(std::exception_ptr error) noexcept { result_.template emplace<2>(std::move(error)); }

    T take()
    {
        if (result_.index() == 2)
            std::rethrow_exception(std::get<2>(result_));
        return std::move(std::get<1>(result_));
    }

private:
    std::variant<std::monostate, T, std::exception_ptr> result_;
};

template <> class TaskResult<void> {
public:
    void return_void() noexcept {}
    void fail(std::exception_ptr error) noexcept { error_ = std::move(error); }

    void take()
    {
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

// At its end a task resumes its awaiter: straight away when both run on the same executor,
// otherwise on the awaiter's executor.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }

    template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept
    {
        P &promise = handle.promise();
        if (promise.executor == promise.continuationExecutor)
            return promise.continuation;
        resumeOn(*promise.continuationExecutor, *promise.job, promise.continuation);
        return std::noop_coroutine();
    }

    void await_resume() const noexcept {}
};

template <typename T> struct TaskPromise final : PromiseBase, TaskResult<T> {
    std::coroutine_handle<> continuation;
    Executor *continuationExecutor = nullptr;

    Task<T> get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { this->fail(std::current_exception()); }
};

// Runs the awaited task as a child of the awaiting coroutine: same executor, same job, and the
// awaiter's cancellation unless another token is given.
template <typename T> class TaskAwaiter {
public:
    TaskAwaiter(std::coroutine_handle<TaskPromise<T>> child, std::optional<CancellationToken> token)
        : child_(child), token_(std::move(token))
    {
    }

    bool await_ready() const
    {
        if (!child_)
            throw IllegalState("co_await on an empty Task (moved from or default-constructed)");
        if (child_.promise().continuation)
            throw IllegalState("co_await on a Task that was already awaited");
        return false;
    }

    template <RuntimePromise P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept
    {
        const PromiseBase &from = parent.promise();
        TaskPromise<T> &to = child_.promise();
        to.executor = from.executor;
        to.continuationExecutor = from.executor;
        to.token = token_ ? *token_ : from.token;
        to.job = from.job;
        to.continuation = parent;
        return child_;
    }

    T await_resume() { return child_.promise().take(); }

private:
    std::coroutine_handle<TaskPromise<T>> child_;
    std::optional<CancellationToken> token_;
};

// Gives a coroutine its own promise without suspending it.
struct CurrentPromise {
    PromiseBase *promise = nullptr;

    bool await_ready() const noexcept { return false; }
    template <RuntimePromise P> bool await_suspend(std::coroutine_handle<P> handle) noexcept
    {
        promise = &handle.promise();
        return false;
    }
    PromiseBase &await_resume() const noexcept { return *promise; }
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task; awaiting it raises IllegalState.
    Task() noexcept = default;
    Task(Task &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task &operator=(Task &&other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;
    ~Task() { reset(); }

    detail::TaskAwaiter<T> operator co_await() &&noexcept { return {handle_, std::nullopt}; }

    // Awaits the task under another cancellation token than the awaiter's.
    detail::TaskAwaiter<T> withToken(CancellationToken token) &&noexcept
    {
        return {handle_, std::move(token)};
    }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}

    void reset() noexcept
    {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<promise_type> handle_;
};

template <typename T> Task<T> detail::TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

namespace detail {

// Moves the awaiting coroutine to another executor.
class ExecutorHop {
public:
    explicit ExecutorHop(Executor &target) : target_(&target) {}

    bool await_ready() const noexcept { return false; }

    template <RuntimePromise P> bool await_suspend(std::coroutine_handle<P> handle)
    {
        PromiseBase &promise = handle.promise();
        token_ = promise.token;
        // A cancelled coroutine still suspends, so that one whose owner is gone is not resumed.
        if (promise.executor == target_ && !token_.isCancelled())
            return false;
        promise.executor = target_;
        resumeOn(*target_, *promise.job, handle);
        return true;
    }

    void await_resume() const { token_.throwIfCancelled(); }

private:
    Executor *target_;
    CancellationToken token_;
};

} // namespace detail

// co_await onMain() / onBackground(): continue on that executor; afterwards every other await
// resumes there too. Raises Cancelled when the task is cancelled.
inline detail::ExecutorHop onMain()
{
    return detail::ExecutorHop(mainExecutor());
}
inline detail::ExecutorHop onBackground()
{
    return detail::ExecutorHop(backgroundExecutor());
}

// co_await currentToken(): the cancellation token of the calling task, without suspending.
inline auto currentToken()
{
    struct Awaiter : detail::CurrentPromise {
        CancellationToken await_resume() const noexcept { return promise->token; }
    };
    return Awaiter{};
}

} // namespace platform
