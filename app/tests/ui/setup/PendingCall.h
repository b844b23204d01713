// Operations of a state holder that wait for the test: each call is kept with its argument and answered
// or failed by the test whenever it likes.
#pragma once

#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"

#include <exception>
#include <memory>
#include <optional>

namespace vintari::test {

// One call of an operation, answered or failed by the test whenever it likes.
template <typename T> class Pending {
public:
    void answer(T value)
    {
        result = std::move(value);
        settled.setValue(true);
    }
    void fail(std::exception_ptr error)
    {
        failure = std::move(error);
        settled.setValue(true);
    }

    platform::Task<T> wait()
    {
        co_await settled.first([](bool done) { return done; });
        if (failure)
            std::rethrow_exception(failure);
        co_return *result;
    }

private:
    platform::MutableStateFlow<bool> settled{false};
    std::optional<T> result;
    std::exception_ptr failure;
};

template <typename Arg, typename T> struct Call {
    explicit Call(Arg argument = Arg()) : argument(std::move(argument)) {}

    Arg argument;
    std::shared_ptr<Pending<T>> pending = std::make_shared<Pending<T>>();
};

} // namespace vintari::test
