// The harness's warning collection lives in the process-wide message handler: harnesses that overlap and
// tests with handlers of their own must all keep working around it.
#include "QmlHarness.h"

#include <QLoggingCategory>
#include <QMutex>
#include <gtest/gtest.h>

using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(harnessTestLog, "vintari.harnesstest")

// A test's own handler, as a logging test installs it: it keeps what it is sent and forwards it.
struct Recorder {
    static inline QMutex mutex;
    static inline QStringList seen;
    static inline QtMessageHandler previous = nullptr;

    Recorder()
    {
        {
            QMutexLocker lock(&mutex);
            seen.clear();
        }
        previous = qInstallMessageHandler(&Recorder::record);
    }
    ~Recorder() { qInstallMessageHandler(previous); }

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker lock(&mutex);
            seen.append(message);
        }
        if (previous)
            previous(type, context, message);
    }
    static int count(const QString &message)
    {
        QMutexLocker lock(&mutex);
        return int(seen.count(message));
    }
};

const QByteArray warningView = R"(
import QtQuick
Item { Component.onCompleted: console.warn("inner view warns") }
)";

TEST(QmlHarness, overlappingHarnessesEachSeeTheWarningsAndLaterHandlersStillGetEveryMessageOnce)
{
    {
        Recorder before;
        {
            QmlHarness outer;
            {
                QmlHarness inner;
                inner.allowWarning(QRegularExpression(u"inner view warns"_s));
                outer.allowWarning(QRegularExpression(u"inner view warns"_s));
                ASSERT_NE(inner.loadText(warningView), nullptr);
                EXPECT_EQ(inner.warnings().count(u"inner view warns"_s), 1);
                EXPECT_EQ(outer.warnings().count(u"inner view warns"_s), 1);
            }
            qCWarning(harnessTestLog, "between harnesses");
            EXPECT_EQ(Recorder::count(u"between harnesses"_s), 1);
        }
        qCWarning(harnessTestLog, "after the harnesses");
        EXPECT_EQ(Recorder::count(u"after the harnesses"_s), 1);
    }
    // A logging test after the view tests: its handler forwards to whatever was there before it.
    Recorder after;
    qCWarning(harnessTestLog, "in a later logging test");
    EXPECT_EQ(Recorder::count(u"in a later logging test"_s), 1);
}

TEST(QmlHarness, aHarnessInsideALoggingTestCollectsAndLeavesTheTestsHandlerInCharge)
{
    Recorder logging;
    {
        QmlHarness harness;
        harness.allowWarning(QRegularExpression(u"inner view warns"_s));
        ASSERT_NE(harness.loadText(warningView), nullptr);
        EXPECT_EQ(harness.warnings().count(u"inner view warns"_s), 1);
    }
    EXPECT_EQ(Recorder::count(u"inner view warns"_s), 1);
    qCWarning(harnessTestLog, "after the harness inside");
    EXPECT_EQ(Recorder::count(u"after the harness inside"_s), 1);
}

} // namespace
