// Crash records: what the two handlers leave in the file, and how the next start takes it.
#include "../di/ContainerFixture.h"
#include "BuildPaths.h"
#include "FileTestSupport.h"
#include "data/analytics/AnalyticsClient.h"
#include "launcher/CrashRecords.h"
#include "platform/ios/foundation/FoundationTesting.h"
#include "platform/ios/foundation/NSException.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <exception>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Json;

// The sandbox comes from the container fixture, so the crash file of a test lies in a folder of
// its own.
class CrashRecordsTest : public test::ContainerFixture {
protected:
    [[nodiscard]] QString documents() const { return sandbox.path() + u"/Documents"_s; }
    [[nodiscard]] QString crashFile() const { return documents() + u"/pending-crash.json"_s; }

    // The record in the file, read as JSON.
    [[nodiscard]] Json record() const { return platform::json::parseUtf8(test::contentsOf(crashFile())); }
};

// A missing name is replaced by "NSException" and a missing reason by nothing, so the colon and
// space remain: "NSException: ". A null exception reads the same as one with neither. The error
// class is the C++ one, even for a native exception.
TEST_F(CrashRecordsTest, AnUncaughtNativeExceptionLeavesOneErrorRecordWithItsNameAndReason)
{
    installAnalyticsCrashHandler();
    const ios::NSException full(u"NSRangeException"_s, u"index 7 beyond bounds"_s);
    const ios::NSException bare(std::nullopt, std::nullopt);
    const ios::NSException nameOnly(u"NSGenericException"_s, std::nullopt);
    struct Case {
        const ios::NSException *exception;
        std::string message;
    };
    for (const Case &c : {Case{&full, "NSRangeException: index 7 beyond bounds"}, Case{&bare, "NSException: "},
                          Case{nullptr, "NSException: "}, Case{&nameOnly, "NSGenericException: "}}) {
        SCOPED_TRACE(c.message);
        // The call returns here instead of ending the process, and each record overwrites the
        // last, so the file read next belongs to this case.
        ios::testing::raiseUncaughtException(c.exception);
        const Json event = record();
        EXPECT_EQ(event.at("kind"), "error");
        EXPECT_EQ(event.at("screen"), "uncaught:NSException");
        EXPECT_EQ(event.at("errorMessage"), c.message);
        EXPECT_EQ(event.at("errorClass"), "std::runtime_error");
    }
}

TEST_F(CrashRecordsTest, WithAnalyticsOffACrashLeavesTheOlderRecordAsItWas)
{
    installAnalyticsCrashHandler();
    // Written directly, not through a handler, so there is something a crash could overwrite.
    saveCrashRecord(u"{\"kind\":\"error\",\"screen\":\"older\"}"_s);
    container->analytics().setEnabled(false);
    ios::testing::raiseUncaughtException(nullptr);
    EXPECT_EQ(test::contentsOf(crashFile()), "{\"kind\":\"error\",\"screen\":\"older\"}");
}

TEST_F(CrashRecordsTest, InstallingAgainChangesNothing)
{
    installAnalyticsCrashHandler();
    ios::NSUncaughtExceptionHandler *const handler = ios::NSGetUncaughtExceptionHandler();
    const std::terminate_handler hook = std::get_terminate();
    // A null handler would make the comparisons below pass without anything having been installed.
    ASSERT_NE(handler, nullptr);

    installAnalyticsCrashHandler();
    installAnalyticsCrashHandler();
    EXPECT_EQ(ios::NSGetUncaughtExceptionHandler(), handler);
    EXPECT_EQ(std::get_terminate(), hook);

    // Not even a handler that someone else put in their place is replaced again.
    ios::NSSetUncaughtExceptionHandler(nullptr);
    // Installation happens once per process and does not look at which handler is currently set,
    // so the null put there by the line above stays.
    installAnalyticsCrashHandler();
    EXPECT_EQ(ios::NSGetUncaughtExceptionHandler(), nullptr);
    // Put back by hand, because a further install would not do it and later tests in this process
    // need the handler.
    ios::NSSetUncaughtExceptionHandler(handler);
}

// The file holds a single record, not a queue: the second save wins, and a take empties the place,
// so a second take finds none.
TEST_F(CrashRecordsTest, TheLaterRecordReplacesTheEarlierAndTakingRemovesIt)
{
    saveCrashRecord(u"{\"n\":1}"_s);
    saveCrashRecord(u"{\"n\":2,\"text\":\"Ошибка\"}"_s);
    EXPECT_EQ(takeCrashRecord(), u"{\"n\":2,\"text\":\"Ошибка\"}"_s);
    EXPECT_FALSE(QFile::exists(crashFile()));
    EXPECT_EQ(takeCrashRecord(), std::nullopt);
}

// The bytes FF and FE never occur in UTF-8. The file is removed even though it yields nothing, so
// the next start does not meet it again.
TEST_F(CrashRecordsTest, ARecordThatIsNotUtf8YieldsNoneAndIsRemoved)
{
    test::put(crashFile(), QByteArray("{\"message\":\"\xff\xfe\"}"));
    EXPECT_EQ(takeCrashRecord(), std::nullopt);
    EXPECT_FALSE(QFile::exists(crashFile()));
}

// Saving does not create the folder, and it fails quietly, as does taking.
TEST_F(CrashRecordsTest, WithoutADocumentsFolderNothingIsWrittenAndNothingTaken)
{
    ASSERT_TRUE(QDir(documents()).removeRecursively());
    saveCrashRecord(u"{}"_s);
    EXPECT_FALSE(QDir(documents()).exists());
    EXPECT_EQ(takeCrashRecord(), std::nullopt);
}

// The runtime's hook, in a child process whose failure nothing handles.
TEST(CrashProbe, AnUnhandledFailureIsRecordedAndTheProcessStillAborts)
{
    // The two modes differ in where the exception escapes: from a plain thread or from a task on
    // the background pool. Both must end in the same hook.
    for (const char *mode : {"thread", "task"}) {
        SCOPED_TRACE(mode);
        QTemporaryDir sandbox;
        ASSERT_TRUE(sandbox.isValid());
        QProcess child;
        // The child's error output goes to the test's own, so its message shows up in the log.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(buildPath(VINTARI_CRASH_PROBE), {QString::fromLatin1(mode), sandbox.path()});
        ASSERT_TRUE(child.waitForFinished(60000));
        // The probe returns 3 if it survives the failure and 2 for bad arguments. Both are normal
        // exits, so this check tells them from an abort.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        // For a child killed by a signal, the exit code here is the signal's number.
        EXPECT_EQ(child.exitCode(), SIGABRT);

        // The child wrote into the sandbox passed to it, so the record outlives its process and
        // can be read here.
        const Json event = platform::json::parseUtf8(test::contentsOf(sandbox.path() + u"/Documents/pending-crash.json"_s));
        EXPECT_EQ(event.at("kind"), "error");
        EXPECT_EQ(event.at("screen"), "uncaught:cpp");
        EXPECT_EQ(event.at("errorClass"), "std::runtime_error");
        EXPECT_EQ(event.at("errorMessage"), std::string("the probe's ") + (std::string(mode) == "thread" ? "worker" : "task") + " failed");
    }
}

} // namespace
} // namespace vintari
