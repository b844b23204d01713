#include "WindowWaits.h"
#include "platform/ios/uikit/UIKit.h"
#include "BuildPaths.h"
#include "platform/ios/uikit/UIKitTesting.h"

#include "AsyncTestSupport.h"
#include "QuickTestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace ios;
namespace recording = ios::testing;
using vintari::test::findVisibleItem;

namespace {

// Prepares the window without showing it, so that a test can look at the state before the first
// show.
class UIKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = UIWindow::initWithFrame(UIScreen::mainScreen().bounds());
        root_ = UIViewController::create([this] {
            // Counts how often the root view is built, which shows both when it is loaded and that
            // it is loaded once.
            ++loads_;
            return new QQuickItem;
        });
        window_->setRootViewController(root_);
    }

    // Needed before items are looked for or clicked, since it waits until the window is exposed.
    void show()
    {
        window_->makeKeyAndVisible();
        ASSERT_TRUE(vintari::test::waitUntilExposed(window_->quickWindow()));
    }

    QQuickItem *waitForItem(const QString &objectName)
    {
        QQuickItem *found = nullptr;
        // The condition stores its latest lookup in found, so the item that ended the wait is
        // returned without a second search.
        vintari::test::waitUntil(
            [&] { return (found = findVisibleItem(window_->quickWindow()->contentItem(), objectName)) != nullptr; });
        return found;
    }

    void click(QQuickItem *item)
    {
        // Mouse events take window coordinates, so the item's centre is mapped out of its own
        // system. An unscaled 100 by 40 item at (20, 30) is clicked at (70, 50).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_->quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The file is never created here; the tests use its path alone. The space and the Cyrillic
    // letters would show up changed if the path were percent-encoded on its way.
    std::shared_ptr<UIActivityViewController> shareSheet()
    {
        return UIActivityViewController::create({NSURL::fileURLWithPath("/tmp/vintari/Группа 1бИВТ1.ics")});
    }

    // Declared first, so it exists before SetUp builds the window and is destroyed after the
    // window and the controller.
    recording::Recorder recorder_;
    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UIViewController> root_;
    int loads_ = 0;
};

} // namespace

TEST_F(UIKitTest, TheKeyWindowIsPhoneSizedAndItsRootViewFillsIt)
{
    // Setting the root controller in SetUp must not build its view; showing the window does.
    EXPECT_EQ(loads_, 0);
    show();

    const QQuickWindow *quick = window_->quickWindow();
    EXPECT_EQ(quick->size(), QSize(390, 844));
    EXPECT_EQ(quick->title(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(root_->view()->size(), QSizeF(390, 844));
    EXPECT_EQ(root_->view()->window(), quick);

    EXPECT_TRUE(window_->isKeyWindow());
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), window_);
    // For an empty list value(0) gives a null pointer, which the cast passes on and the assertion
    // below catches.
    const auto scene = std::dynamic_pointer_cast<UIWindowScene>(
        UIApplication::sharedApplication().connectedScenes().value(0));
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->windows().contains(window_));
    EXPECT_EQ(window_->windowScene(), scene);

    window_->quickWindow()->resize(500, 700);
    // The root view follows the new window size with a delay, so the width is awaited before the
    // height is compared.
    vintari::test::waitUntil([&] { return root_->view()->width() == 500; });
    EXPECT_EQ(root_->view()->height(), 700);
}

TEST_F(UIKitTest, TheShareSheetShowsTheFileAndCopiesItsPath)
{
    show();
    const auto sheet = shareSheet();
    root_->presentViewController(sheet, true);
    // The controller is set at once even for an animated presentation, whereas the sheet's items
    // have to be waited for.
    EXPECT_EQ(root_->presentedViewController(), sheet);

    const QQuickItem *name = waitForItem("activityFileName");
    EXPECT_EQ(name->property("text").toString(), "Группа 1бИВТ1.ics");
    EXPECT_EQ(waitForItem("activityFilePath")->property("text").toString(), "/tmp/vintari/Группа 1бИВТ1.ics");
    ASSERT_EQ(recorder_.presentations().size(), 1);
    EXPECT_EQ(recorder_.presentations()[0].presented, sheet);
    // The recorder holds the presenting controller weakly, so it must be locked before the
    // comparison.
    EXPECT_EQ(recorder_.presentations()[0].presenting.lock(), root_);

    click(waitForItem("activityCopyPath"));
    // Copying also dismisses the sheet. The controller is cleared first and the items may still be
    // visible, hence the second wait at the end.
    vintari::test::waitUntil([&] { return !root_->presentedViewController(); });
    EXPECT_EQ(recorder_.pasteboardTexts(), QStringList{"/tmp/vintari/Группа 1бИВТ1.ics"});
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "/tmp/vintari/Группа 1бИВТ1.ics");
    vintari::test::waitUntil([&] { return !findVisibleItem(window_->quickWindow()->contentItem(), "activityFileName"); });
}

TEST_F(UIKitTest, OpenHandsTheFileToTheRecorderAndCloseOnlyDismisses)
{
    show();
    root_->presentViewController(shareSheet(), false);
    click(waitForItem("activityOpen"));
    vintari::test::waitUntil([&] { return !root_->presentedViewController(); });
    ASSERT_EQ(recorder_.openedUrls().size(), 1);
    EXPECT_EQ(recorder_.openedUrls()[0], NSURL::fileURLWithPath("/tmp/vintari/Группа 1бИВТ1.ics"));

    // The same controller can present again once the first sheet is gone. The recorder's lists
    // keep growing, so closing must leave one opened URL beside two presentations.
    root_->presentViewController(shareSheet(), false);
    click(waitForItem("activityClose"));
    vintari::test::waitUntil([&] { return !root_->presentedViewController(); });
    EXPECT_EQ(recorder_.openedUrls().size(), 1);
    EXPECT_TRUE(recorder_.pasteboardTexts().isEmpty());
    EXPECT_EQ(recorder_.presentations().size(), 2);
}

TEST_F(UIKitTest, APresentationIsIgnoredOutsideAWindowOrOverAnother)
{
    const auto detached = UIViewController::create();
    detached->presentViewController(shareSheet(), true);
    EXPECT_FALSE(detached->presentedViewController());

    show();
    const auto first = shareSheet();
    root_->presentViewController(first, true);
    // The second sheet is dropped, not queued: the first stays, the recorder counts one
    // presentation, and nothing follows after the dismissal.
    root_->presentViewController(shareSheet(), true);
    EXPECT_EQ(root_->presentedViewController(), first);
    EXPECT_EQ(recorder_.presentations().size(), 1);

    // Called on the presented sheet itself, this clears the link at both ends without any wait.
    first->dismissViewControllerAnimated(true);
    EXPECT_FALSE(root_->presentedViewController());
    EXPECT_FALSE(first->presentingViewController());
}

TEST(UIKitDeviceTest, TheDeviceIsADesktopWithAPhoneSizedScreen)
{
    recording::Recorder recorder;
    EXPECT_EQ(UIScreen::mainScreen().bounds(), (CGRect{0, 0, CGSize{390, 844}}));
    EXPECT_EQ(UIScreen::mainScreen().scale(), QGuiApplication::primaryScreen()->devicePixelRatio());
    EXPECT_EQ(UIDevice::currentDevice().model(), "Desktop");
    EXPECT_EQ(UIDevice::currentDevice().systemVersion(), QSysInfo::productVersion());

    UIImpactFeedbackGenerator(UIImpactFeedbackStyle::Heavy).impactOccurred();
    EXPECT_EQ(recorder.impacts(), QList<UIImpactFeedbackStyle>{UIImpactFeedbackStyle::Heavy});

    EXPECT_TRUE(UIApplication::sharedApplication().openURL(*NSURL::URLWithString("https://velt.example/")));
    EXPECT_EQ(recorder.openedUrls().size(), 1);
}

// Each case runs in a process of its own, because Qt allows one application object per process and
// this one already has it. The known delegate ends with its own code 7; the unknown name must give
// 1 and print nothing.
TEST(UIApplicationMainTest, TheMainLoopLaunchesTheRegisteredDelegateWithNoOptions)
{
    struct Case {
        QString delegate;
        int exitCode;
        QString output;
    };
    for (const Case &c : {Case{"probe::ReportingDelegate", 7,
                               "name=Vintari\nstyle=Material\nsharedContexts=1\noptions=0\nkey=1\nsize=390x844\n"
                               "sharesContext=1\n"},
                          Case{"probe::Unknown", 1, ""}}) {
        SCOPED_TRACE(c.delegate.toStdString());
        QProcess probe;
        probe.start(buildPath(VINTARI_UIKIT_LAUNCH_PROBE), {c.delegate});
        // Also false if the program could not be started, so the checks below see a finished
        // process.
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), c.exitCode);
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), c.output);
    }
}
