// Structured concurrency: a Scope starts tasks as jobs and, when it ends with its owner, cancels them
// all; no continuation of its tasks runs after that. Every scope supervises: a failed task disturbs
// neither its siblings nor its scope, and its failure goes to the process-wide failure hook.
#pragma once

#include "platform/async/JobCore.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

namespace detail {
struct ScopeCore;
void reportFailure(std::exception_ptr failure);
} // namespace detail

using FailureHook = std::function<void(std::exception_ptr)>;

// What Scope::launch takes: a callable that makes the task to run.
template <typename F> using MadeTask = std::invoke_result_t<std::decay_t<F> &>;
template <typename F>
concept TaskFactory = std::is_same_v<MadeTask<F>, Task<void>>;

// Installs the hook that receives the failure of every launched task that ends with one, on the
// thread where it failed, and answers the previous hook. An empty hook restores the default, which
// logs the failure and ends the process as an uncaught exception does.
FailureHook setFailureHook(FailureHook hook);

// A launched task. Copies refer to the same job.
class Job {
public:
    // No job; it counts as ended.
    Job() = default;

    // The task sees Cancelled at its current or next suspension point.
    void cancel() const;
    // Completes once the job has ended, however it ended; never raises the job's failure.
    [[nodiscard]] Task<void> join() const;
    [[nodiscard]] bool isActive() const;

private:
    friend class Scope;
    explicit Job(std::shared_ptr<detail::JobCore> core) : core_(std::move(core)) {}

    std::shared_ptr<detail::JobCore> core_;
};

class Scope {
public:
    // Tasks start on the executor, after launch has returned.
    explicit Scope(Executor &executor = mainExecutor());
    // Cancels every job still running and destroys the suspended ones at once; a job running on
    // another thread at this moment stops at its next suspension point.
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

    // Starts the task that the callable makes; the callable is kept until the task has ended.
    template <TaskFactory F> Job launch(F &&callable)
    {
        return start(detail::runRoot(std::decay_t<F>(std::forward<F>(callable)), &detail::reportFailure));
    }

private:
    Job start(detail::RootTask root);

    Executor *executor_;
    std::shared_ptr<detail::ScopeCore> core_;
};

} // namespace platform
