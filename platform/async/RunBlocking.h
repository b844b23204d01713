// Blocking the calling thread until a task ends, for the one place that must. On the main thread the
// task starts at once, and a nested event loop runs only while it waits, so main-thread tasks keep
// going then; on a pool thread the pool may start another thread while this one waits.
#pragma once

#include "platform/async/Completion.h"
#include "platform/async/JobCore.h"

#include <memory>
#include <optional>

namespace platform {

namespace detail {
// Starts the root on the calling thread's executor (the pool on a thread that has none) and
// blocks until it has ended.
void runBlockingRoot(RootTask root);
} // namespace detail

// Runs the task to its end and answers its result, or raises its failure.
template <typename T> T runBlocking(Task<T> task)
{
    struct Outcome {
        std::optional<detail::Settled<T>> value;
        std::exception_ptr failure;
    };
    auto outcome = std::make_shared<Outcome>();
    auto body = [outcome, task = std::move(task)]() mutable -> Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                outcome->value.emplace();
            } else {
                outcome->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    };
    detail::runBlockingRoot(detail::runRoot(std::move(body), [](std::exception_ptr) {}));
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

} // namespace platform
