// Cooperative cancellation of tasks: a source cancels once, tokens observe it, and a registration
// runs a callback on cancellation with the guarantee that it never runs after the registration is gone.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace platform {

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    [[nodiscard]] bool isCancelled() const noexcept { return token_.stop_requested(); }
    // Raises Cancelled when the token is cancelled.
    void throwIfCancelled() const;

private:
    friend class CancellationSource;
    friend class CancellationRegistration;
    explicit CancellationToken(std::stop_token token) : token_(std::move(token)) {}

    std::stop_token token_;
};

class CancellationSource {
public:
    [[nodiscard]] CancellationToken token() const { return CancellationToken(source_.get_token()); }
    [[nodiscard]] bool isCancelled() const noexcept { return source_.stop_requested(); }
    // Runs every registered callback on the calling thread. Only the first call does anything; it
    // answers whether it was that call.
    bool cancel() noexcept { return source_.request_stop(); }

private:
    std::stop_source source_;
};

// Runs a callback once when its token is cancelled, at once on the registering thread when the token
// already is. Once reset or destroyed, the callback will not run any more; when it is running on
// another thread at that moment, reset waits for it to return (on its own thread it does not wait).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(const CancellationToken &token, std::function<void()> callback);

    void reset() noexcept { callback_.reset(); }

private:
    std::unique_ptr<std::stop_callback<std::function<void()>>> callback_;
};

} // namespace platform
