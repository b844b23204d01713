#include "platform/async/Scope.h"

#include "platform/async/Completion.h"

#include <QLoggingCategory>

#include <algorithm>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcAsync, "vintari.async")
} // namespace

namespace platform {

namespace detail {

struct ScopeCore {
    std::mutex mutex;
    std::vector<std::shared_ptr<JobCore>> jobs;
    bool ended = false;
};

namespace {

std::mutex hookMutex;
FailureHook failureHook;

// Logs the failure, then ends the process from inside the handler, so that a terminate handler
// still sees the failure as the current exception.
void defaultHook(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qCCritical(lcAsync, "A task failed and nothing handled it: %s", error.what());
        std::terminate();
    } catch (...) {
        qCCritical(lcAsync, "A task failed and nothing handled it");
        std::terminate();
    }
}

} // namespace

void reportFailure(std::exception_ptr failure)
{
    FailureHook hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = failureHook;
    }
    if (hook)
        hook(std::move(failure));
    else
        defaultHook(std::move(failure));
}

} // namespace detail

FailureHook setFailureHook(FailureHook hook)
{
    const std::lock_guard lock(detail::hookMutex);
    return std::exchange(detail::failureHook, std::move(hook));
}

void Job::cancel() const
{
    if (core_)
        core_->cancel();
}

Task<void> Job::join() const
{
    if (!core_)
        co_return;
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    const auto waitForEnd = [core = core_](Completion<void> ended) {
        core->whenEnded([ended] { ended.resolve(); });
    };
    co_await suspendUntil(waitForEnd);
}

bool Job::isActive() const
{
    return core_ && !core_->hasEnded();
}

Scope::Scope(Executor &executor) : executor_(&executor), core_(std::make_shared<detail::ScopeCore>())
{
}

Scope::~Scope()
{
    std::vector<std::shared_ptr<detail::JobCore>> jobs;
    {
        const std::lock_guard lock(core_->mutex);
        core_->ended = true;
        jobs.swap(core_->jobs);
    }
    for (const auto &job : jobs)
        job->abandon();
    // A job running on another thread right now ends at its next suspension; wait for it, so that
    // nothing it does can reach the owner that is going away.
    for (const auto &job : jobs)
        job->waitUntilEnded();
}

Job Scope::start(detail::RootTask root)
{
    auto job = std::make_shared<detail::JobCore>(root.release(), *executor_);
    bool ended = false;
    {
        const std::lock_guard lock(core_->mutex);
        ended = core_->ended;
        if (!ended)
            core_->jobs.push_back(job);
    }
    // Only the destructors of what the scope ends can launch into it now: such a job never runs.
    if (ended) {
        job->abandon();
        return Job(job);
    }
    job->whenEnded([scope = std::weak_ptr(core_), ended = job.get()] {
        if (const auto core = scope.lock()) {
            const std::lock_guard lock(core->mutex);
            std::erase_if(core->jobs, [ended](const auto &job) { return job.get() == ended; });
        }
    });
    job->start();
    return Job(job);
}

} // namespace platform
