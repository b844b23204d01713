/*
 * Turns a fatal failure into one record on disk and gives it back when asked for later. Both
 * handlers end in recordCrash, which has the analytics client form the record and then saves it;
 * takeCrashRecord reads and deletes the same path. The handlers run while the process is failing,
 * so an exception thrown inside them is swallowed.
 */
#include "launcher/CrashRecords.h"

#include "data/analytics/AnalyticsClient.h"
#include "di/AppDependencies.h"
#include "glue/PlatformValues.h"
#include "platform/ios/foundation/NSException.h"
#include "platform/ios/foundation/NSFileManager.h"
#include "platform/ios/foundation/NSString.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace vintari {

namespace {

// Tells records of the C++ runtime's hook from those of the native handler.
const QString runtimeScreen = QStringLiteral("uncaught:cpp");
const QString nativeScreen = QStringLiteral("uncaught:NSException");

std::optional<QString> crashFilePath()
{
    const QList<ios::NSURL> urls =
        ios::NSFileManager::defaultManager().URLsForDirectory(ios::NSDocumentDirectory, ios::NSUserDomainMask);
    if (urls.isEmpty() || urls.first().path().isEmpty())
        return std::nullopt;
    return urls.first().path() + QStringLiteral("/pending-crash.json");
}

void recordCrash(const std::exception_ptr &failure, const QString &screen)
{
    const std::optional<QString> record = AppDependencies::instance().analytics().crashRecord(failure, screen);
    // Without a record the file stays as it was, so an earlier crash is not wiped.
    if (record)
        saveCrashRecord(*record);
}

void uncaughtNativeException(const ios::NSException *exception)
{
    try {
        // A null exception ends up as "NSException: "; the name "A" with the reason "b" becomes
        // "A: b".
        const QString name = exception && exception->name() ? *exception->name() : QStringLiteral("NSException");
        const QString reason = exception && exception->reason() ? *exception->reason() : QString();
        // A failure of our own in the native exception's place, with its message and no cause.
        recordCrash(std::make_exception_ptr(std::runtime_error((name + QStringLiteral(": ") + reason).toStdString())),
                    nativeScreen);
    } catch (...) {
    }
}

// A terminate handler must not return, so after recording it ends the process as terminate would have.
[[noreturn]] void uncaughtRuntimeFailure()
{
    // An exception thrown while recording must not keep the process from reaching abort.
    try {
        // Holds the exception that nobody caught; it is null when terminate was reached without
        // one, as when a joinable thread is destroyed.
        std::exception_ptr failure = std::current_exception();
        if (!failure)
            failure = std::make_exception_ptr(std::logic_error("std::terminate called without an active exception"));
        recordCrash(failure, runtimeScreen);
    } catch (...) {
    }
    std::abort();
}

} // namespace

void installAnalyticsCrashHandler()
{
    PlatformValues &values = platformValues();
    if (values.iosCrashHandlerInstalled)
        return;
    values.iosCrashHandlerInstalled = true;
    ios::NSSetUncaughtExceptionHandler(&uncaughtNativeException);
    std::set_terminate(&uncaughtRuntimeFailure);
}

void saveCrashRecord(const QString &json)
{
    platformValues();
    const std::optional<QString> path = crashFilePath();
    if (!path)
        return;
    ios::NSString(json).writeToFile(*path, true, ios::NSUTF8StringEncoding);
}

std::optional<QString> takeCrashRecord()
{
    platformValues();
    const std::optional<QString> path = crashFilePath();
    if (!path)
        return std::nullopt;
    ios::NSFileManager &files = ios::NSFileManager::defaultManager();
    if (!files.fileExistsAtPath(*path))
        return std::nullopt;
    std::optional<QString> text = ios::NSString::stringWithContentsOfFile(*path, ios::NSUTF8StringEncoding);
    // Comes after the read, which needs the file, and does not depend on its result, so an
    // unreadable file does not turn up again at every start.
    files.removeItemAtPath(*path);
    return text;
}

} // namespace vintari
