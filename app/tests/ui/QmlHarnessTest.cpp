// The harness's warning collection lives in the process-wide message handler: harnesses that overlap and
// tests with handlers of their own must all keep working around it. Its waits hold however late a busy
// machine comes to what they wait for, and its gestures leave the items' own behaviour as it is.
#include "HeldFrames.h"
#include "QmlHarness.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QQuickItem>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(harnessTestLog, "vintari.harnesstest")

// A test's own handler, as a logging test installs it: it keeps what it is sent and forwards it.
struct Recorder {
    // The members are static because a message handler is a plain function with no object behind
    // it. So only one Recorder may live at a time: a second would store `record` as its own
    // `previous` and forward to itself without end.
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
    // Puts back what was there at construction, so handlers installed later must be gone by now;
    // the tests nest their scopes for this.
    ~Recorder() { qInstallMessageHandler(previous); }

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            // The lock ends before the message is forwarded: the mutex is not recursive, and a
            // handler down the chain that logs would come back here and block.
            QMutexLocker lock(&mutex);
            seen.append(message);
        }
        if (previous)
            previous(type, context, message);
    }
    // Counts whole messages equal to the text, not messages that contain it.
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

// The handlers stack up as recorder, outer, inner and come off in reverse. At each stage a count
// of 0 would mean a broken chain and 2 a message forwarded twice.
TEST(QmlHarness, overlappingHarnessesEachSeeTheWarningsAndLaterHandlersStillGetEveryMessageOnce)
{
    {
        Recorder before;
        {
            QmlHarness outer;
            {
                QmlHarness inner;
                inner.allowWarning(QRegularExpression(u"inner view warns"_s));
                // The outer harness also collects what the inner one's view warns, so it has to
                // allow the warning too.
                outer.allowWarning(QRegularExpression(u"inner view warns"_s));
                ASSERT_NE(inner.loadText(warningView), nullptr);
                EXPECT_EQ(inner.warnings().count(u"inner view warns"_s), 1);
                EXPECT_EQ(outer.warnings().count(u"inner view warns"_s), 1);
            }
            // The outer harness is still alive and does not allow this text; a warning from C++
            // under a category of its own must not fail it.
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
    // Collecting a warning does not swallow it, even an allowed one: the handler installed before
    // the harness still gets it once.
    EXPECT_EQ(Recorder::count(u"inner view warns"_s), 1);
    qCWarning(harnessTestLog, "after the harness inside");
    EXPECT_EQ(Recorder::count(u"after the harness inside"_s), 1);
}

// The alias lets the test change the first item's height from C++; the column then has to move the
// second.
const QByteArray columnView = R"(
import QtQuick
Column {
    property alias firstHeight: first.height
    Rectangle { id: first; objectName: "first"; width: 10; height: 10 }
    Rectangle { objectName: "second"; width: 10; height: 10 }
}
)";

TEST(QmlHarness, settlingWaitsForTheFrameThatLaysTheItemsOutHoweverLateItComes)
{
    QmlHarness harness;
    QObject *column = harness.loadText(columnView);
    ASSERT_NE(column, nullptr);
    HeldFrames frames(harness.window());
    // This only marks the column for a new layout. The second item stays at 10 until the column is
    // laid out for the next frame.
    column->setProperty("firstHeight", 30);
    // Set up before `settle`, which blocks and runs the timer from its own waiting; `frames` as
    // the context cancels the call if it is destroyed first.
    QTimer::singleShot(1500, &frames, &HeldFrames::release);
    harness.settle();
    // The column has no spacing, so the second item starts where the first ends, at 30; a wait
    // that returned too early would read 10.
    EXPECT_EQ(harness.geometry(u"second"_s).top(), 30);
}

// Two areas of equal size side by side, with centres at x 50 and 150, that differ in the
// long-press handler. The counters sit on the root, where the test reads them.
const QByteArray pressAreas = R"(
import QtQuick
Item {
    property int plainClicks: 0
    property int handlerClicks: 0
    property int longPresses: 0
    height: 100
    MouseArea {
        objectName: "plain"
        width: 100
        height: 100
        onClicked: parent.plainClicks++
    }
    MouseArea {
        objectName: "withHandler"
        x: 100
        width: 100
        height: 100
        onClicked: parent.handlerClicks++
        onPressAndHold: parent.longPresses++
    }
}
)";

TEST(QmlHarness, aHoldIsALongPressOnlyToAnItemWithAHandlerForOneAndATapToAnyOther)
{
    // Shortens the long press so that the test need not wait out the platform's interval.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(150);
    // The style hints belong to the whole process; -1 returns to the platform's interval, also
    // when an assertion leaves the test early.
    const auto restore = qScopeGuard([] { QGuiApplication::styleHints()->setMousePressAndHoldInterval(-1); });
    QmlHarness harness;
    QObject *view = harness.loadText(pressAreas);
    ASSERT_NE(view, nullptr);
    harness.hold(harness.geometry(u"plain"_s).center().toPoint());
    harness.hold(harness.geometry(u"withHandler"_s).center().toPoint());
    EXPECT_EQ(view->property("plainClicks").toInt(), 1);
    EXPECT_EQ(view->property("longPresses").toInt(), 1);
    // A MouseArea that has handled a long press sends no click on release, so the second hold
    // counts once, as a long press.
    EXPECT_EQ(view->property("handlerClicks").toInt(), 0);
}

} // namespace
