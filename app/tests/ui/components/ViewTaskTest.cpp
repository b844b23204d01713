// A view's task runs with the key the view gives, starts again when the key changes and ends with the
// view, as a person's screen leaving would end it.
#include "AsyncTestSupport.h"
#include "QmlHarness.h"

#include "platform/async/Timers.h"
#include "platform/tests/Counted.h"
#include "ui/components/ViewTask.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

#include <chrono>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using platform::test::Counted;

// Waits forever holding a counted value, after noting its key; notes every catch block it runs.
class WaitingTask : public ViewTask {
    Q_OBJECT
public:
    using ViewTask::ViewTask;
    // Static because the QML engine makes the object and the test holds no pointer to it. The
    // values outlive a test, so a test has to reset them first.
    static inline QStringList keys;
    static inline int catches = 0;

protected:
    platform::Task<void> run(QVariant key) override
    {
        // Lives in the coroutine's frame, so the count of living values tells how many runs still
        // exist: 1 while one waits, 0 once its frame is destroyed.
        const Counted held;
        keys.append(key.toString());
        try {
            // Far longer than the test lasts, so a run ends only by being cancelled or destroyed.
            co_await platform::delay(std::chrono::hours(1));
        } catch (...) {
            // Cancelling resumes the coroutine with an exception and is counted here; destroying
            // the frame runs destructors but no catch block. The count tells the two endings
            // apart.
            ++catches;
            throw;
        }
    }
};

const QByteArray view = R"(
import QtQuick
import VintariTest

Item {
    id: view
    property string subject: "Физика"
    WaitingTask { key: view.subject }
}
)";

TEST(ViewTask, runsWithTheViewsKeyRestartsOnAChangeAndEndsWithTheView)
{
    // Has to come before the load, since the view's import of VintariTest needs the type
    // registered.
    qmlRegisterType<WaitingTask>("VintariTest", 1, 0, "WaitingTask");
    WaitingTask::keys.clear();
    WaitingTask::catches = 0;
    QmlHarness harness;
    ASSERT_NE(harness.loadText(view), nullptr);
    runQueuedCalls();
    EXPECT_EQ(WaitingTask::keys, QStringList{u"Физика"_s}) << "the first run must see the view's key";
    EXPECT_EQ(Counted::alive(), 1);

    harness.root()->setProperty("subject", u"Химия"_s);
    runQueuedCalls();
    // Setting the same subject again is no change, so no third key may be noted.
    harness.root()->setProperty("subject", u"Химия"_s);
    runQueuedCalls();
    EXPECT_EQ(WaitingTask::keys, (QStringList{u"Физика"_s, u"Химия"_s}));
    EXPECT_EQ(WaitingTask::catches, 1) << "the first task is cancelled at its suspension point";
    EXPECT_EQ(Counted::alive(), 1);

    // Loading another text ends the first view and the task in it.
    ASSERT_NE(harness.loadText("import QtQuick\nItem {}"), nullptr);
    EXPECT_EQ(Counted::alive(), 0);
    EXPECT_EQ(WaitingTask::catches, 1) << "a view's end destroys its task without resuming it";
}

TEST(ViewTask, aCppOwnerGivesTheWorkAndStartsIt)
{
    QStringList seen;
    {
        // The task ends with this block, before the list its work refers to.
        ViewTask task;
        // The reference to the list is held by the lambda object, not by the coroutine's frame, so
        // the lambda has to outlive each run.
        task.setWork([&seen](QVariant key) -> platform::Task<void> {
            seen.append(key.toString());
            co_return;
        });
        task.setKey(7);
        runQueuedCalls();
        EXPECT_TRUE(seen.isEmpty()) << "nothing runs before the owner starts it";
        task.start();
        runQueuedCalls();
        // Once started, a new key is enough to run the work again, without a second start().
        task.setKey(30);
        runQueuedCalls();
    }
    EXPECT_EQ(seen, (QStringList{u"7"_s, u"30"_s}));
}

} // namespace

#include "ViewTaskTest.moc"
