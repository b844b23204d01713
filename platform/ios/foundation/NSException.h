// Objective-C exceptions as far as the application meets them: the record, and the one handler the
// runtime calls with an exception that nothing caught. A desktop program raises none, so tests fire
// the handler through ios::testing::raiseUncaughtException.
#pragma once

#include <QString>

#include <optional>

namespace ios {

class NSException {
public:
    NSException(std::optional<QString> name, std::optional<QString> reason)
        : name_(std::move(name)), reason_(std::move(reason))
    {
    }

    [[nodiscard]] const std::optional<QString> &name() const { return name_; }
    [[nodiscard]] const std::optional<QString> &reason() const { return reason_; }

private:
    std::optional<QString> name_;
    std::optional<QString> reason_;
};

// Called with the exception, or with none.
using NSUncaughtExceptionHandler = void(const NSException *exception);

// Installs `handler` (nullptr: none), replacing any earlier one. Safe from any thread.
void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler *handler);
[[nodiscard]] NSUncaughtExceptionHandler *NSGetUncaughtExceptionHandler();

} // namespace ios
