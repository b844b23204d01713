// The failure kinds every layer shares. A rule that names a kind also takes its subkinds; because
// Cancelled is an IllegalState, every catch names Cancelled first and lets it pass.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace platform {

// Base of the failures below: a message in UTF-8, readable as a QString.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &message) : std::runtime_error(message) {}
    explicit Failure(const QString &message) : std::runtime_error(message.toStdString()) {}
    explicit Failure(const char *message) : std::runtime_error(message) {}

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
};

class IllegalState : public Failure {
public:
    using Failure::Failure;
};

// The cancellation of a task, raised at its suspension point.
class Cancelled : public IllegalState {
public:
    Cancelled() : IllegalState("cancelled") {}
    using IllegalState::IllegalState;
};

class IllegalArgument : public Failure {
public:
    using Failure::Failure;
};

// A JSON value that does not decode as the expected record; the message names the key.
class JsonDecodingError : public IllegalArgument {
public:
    using IllegalArgument::IllegalArgument;
};

// A text that is not a number of the expected kind.
class NumberFormatError : public IllegalArgument {
public:
    using IllegalArgument::IllegalArgument;
};

// The HTTP client could not complete an exchange: connection, name look-up, TLS or a broken read.
class TransportFailure : public Failure {
public:
    using Failure::Failure;
};

// The HTTP client's connect or socket time-out ran out (also raised by withTimeout).
class TimeoutFailure : public TransportFailure {
public:
    using TransportFailure::TransportFailure;
};

// The message of any exception as a QString.
inline QString messageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace platform
