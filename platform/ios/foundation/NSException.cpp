/*
 * Keeps the process's one uncaught-exception handler in an atomic pointer, so installing, reading
 * and firing it take no lock.
 */
#include "NSException.h"

#include "platform/ios/foundation/FoundationTesting.h"

#include <atomic>

namespace ios {

namespace {

std::atomic<NSUncaughtExceptionHandler *> installed{nullptr};

} // namespace

void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler *handler)
{
    installed.store(handler);
}

NSUncaughtExceptionHandler *NSGetUncaughtExceptionHandler()
{
    return installed.load();
}

void testing::raiseUncaughtException(const NSException *exception)
{
    // Loaded once, so the pointer tested is the pointer called.
    if (NSUncaughtExceptionHandler *handler = installed.load())
        handler(exception);
}

} // namespace ios
