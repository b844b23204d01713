// What every state holder does with its scope: mirror a repository stream into its own state, and
// run work whose failure must end that work only (the task runtime's failure hook ends the process).
#pragma once

#include "platform/async/Flow.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/failures/Failures.h"

#include <functional>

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

} // namespace vintari
