/*
 * Turns a token's stop request into a Cancelled exception or a callback run.
 */
#include "platform/async/Cancellation.h"

#include "platform/failures/Failures.h"

namespace platform {

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw Cancelled();
}

CancellationRegistration::CancellationRegistration(const CancellationToken &token,
                                                   std::function<void()> callback)
{
    // A default-constructed token can never stop, so the callback is dropped and callback_ stays
    // null.
    if (token.token_.stop_possible())
        callback_ =
            std::make_unique<std::stop_callback<std::function<void()>>>(token.token_, std::move(callback));
}

} // namespace platform
