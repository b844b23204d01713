// What every state holder does with its scope: mirror a repository stream into its own state, and
// run work whose failure must end that work only (the task runtime's failure hook ends the process).
#pragma once

#include "platform/async/Flow.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/failures/Failures.h"

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace vintari {

// From now on, `state` follows `source`; `changed` runs after each change of it.
template <typename T>
void followIn(platform::Scope &scope, const platform::Flow<T> &source, platform::MutableStateFlow<T> state,
              std::function<void()> changed)
{
    source.collectIn(scope, [state, changed = std::move(changed)](T value) {
        if (value == state.value())
            return;
        state.setValue(std::move(value));
        changed();
    });
}

// Runs the work in the scope; a failure other than cancellation ends the work and nothing else.
inline void launchCatching(platform::Scope &scope, std::function<platform::Task<void>()> work)
{
    scope.launch([work = std::move(work)]() -> platform::Task<void> {
        try {
            co_await work();
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &) {
        }
    });
}

namespace detail {
inline void logFailure(const QLoggingCategory &category, const char *what, const std::exception &failure)
{
    qCWarning(category) << what << "failed:" << failure.what();
}
} // namespace detail

// Runs the work in the scope; a failure other than cancellation is logged as `what` failing and ends
// the work only. For writes that nobody waits for.
inline platform::Job launchLogged(platform::Scope &scope, const QLoggingCategory &category, const char *what,
                                  std::function<platform::Task<void>()> work)
{
    return scope.launch([&category, what, work = std::move(work)]() -> platform::Task<void> {
        try {
            co_await work();
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &failure) {
            detail::logFailure(category, what, failure);
        }
    });
}

// A failure's message as a state holder keeps it; none for a failure that has no message.
[[nodiscard]] inline std::optional<QString> failureMessage(const std::exception &failure)
{
    const QString message = QString::fromUtf8(failure.what());
    return message.isEmpty() ? std::nullopt : std::optional(message);
}

// Writes the value; `changed` runs only when it differs from the current one. Main thread only.
template <typename T>
void writeState(const platform::MutableStateFlow<T> &state, T value, const std::function<void()> &changed)
{
    if (state.value() == value)
        return;
    state.setValue(std::move(value));
    changed();
}

} // namespace vintari
