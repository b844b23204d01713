// The web page frame on the real browser engine, with the demo site's web application.
#include "ui/navigation/WebView.h"

#include "DemoSiteFixture.h"
#include "QmlHarness.h"
#include "platform/ios/uikit/UIKitTesting.h"

#include <QQuickItem>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;

namespace {

// The onBack handler repeats what an application does with the arrow: step back while the page has
// history, otherwise leave. The backs counter therefore counts leavings, not taps. The url is
// filled in by loadText in each test.
const QByteArray SCREEN = R"(
import QtQuick
import Vintari
Item {
    property string url
    property var onBack: null
    property int backs: 0
    WebViewBackState { id: backState }
    WebScreen {
        anchors.fill: parent
        title: "Новости"
        url: parent.url
        errorTitle: "Не удалось загрузить новости"
        backState: backState
        onBack: () => {
            if (backState.canGoBack()) backState.goBack(); else parent.backs += 1
        }
    }
}
)";

// The browser engine says a few things of its own on its first start.
void allowEngineWarnings(QmlHarness &harness)
{
    harness.allowWarning(QRegularExpression("neither a QObject"));
    harness.allowWarning(QRegularExpression("^js: "));
}

// The web page under the host, with the title the page gave itself.
QQuickItem *pageOf(QmlHarness &harness)
{
    // The engine's view is the host's first child. Null stands for a page that is not there yet,
    // so pageTitle can be polled from the start.
    QQuickItem *host = harness.find("webViewHost");
    return host && !host->childItems().isEmpty() ? host->childItems().first() : nullptr;
}

QString pageTitle(QmlHarness &harness)
{
    QQuickItem *page = pageOf(harness);
    return page ? page->property("title").toString() : QString();
}

// Gives no result back and needs an existing page; a test sees that a script has run by a change
// it makes, such as a new title.
void runScript(QmlHarness &harness, const QString &script)
{
    QMetaObject::invokeMethod(pageOf(harness), "runJavaScript", Q_ARG(QString, script));
}

class WebScreenTest : public DemoSiteFixture {};

} // namespace

TEST_F(WebScreenTest, ShowsThePageUnderItsBarAndTheArrowWalksTheHistoryBeforeLeaving)
{
    QmlHarness harness;
    allowEngineWarnings(harness);
    QObject *root = harness.loadText(SCREEN, {{"url", baseUrl() + "/?native=1&analytics=0#/news"}});
    ASSERT_TRUE(root);
    // The page puts its own query and fragment into its title, so this shows that the address
    // arrived whole. The long limit covers the engine's first start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle(harness) == "webapp ?native=1&analytics=0#/news"; }, 20000))
        << pageTitle(harness).toStdString();
    EXPECT_EQ(harness.text("webTitle"), "Новости");
    EXPECT_TRUE(harness.isShown("webBackButton"));
    // The page begins exactly where the bar ends, with neither a gap nor an overlap.
    EXPECT_EQ(harness.geometry("webViewHost").top(), harness.geometry("webTopBar").bottom());
    EXPECT_FALSE(harness.isShown("webLoadError"));

    // A person's tap on the on-site link, laid over the page: pages may not add to the history by themselves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pageOf(harness)->property("loading").toBool(); }, 10000));
    // Stretched over the whole page, the link is hit by a click at the centre whatever the layout.
    // The title is set last in the same script, so seeing it means the link is already in place.
    runScript(harness, "document.getElementById('onsite').style.cssText = 'position:fixed;inset:0;z-index:9';"
                       "document.title = 'link laid over'");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle(harness) == "link laid over"; }, 10000));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry("webViewHost").center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle(harness) == "webapp page 2"; }, 10000));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry("webBackButton").center().toPoint());
    // Back on the first page, whose title starts with its query; the arrow went through the
    // history, so backs is still 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle(harness).startsWith("webapp ?"); }, 10000));
    EXPECT_EQ(root->property("backs").toInt(), 0);
    // The history is now used up, so the same arrow counts one leaving. No wait is needed, because
    // the handler runs during the click and no page has to load.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry("webBackButton").center().toPoint());
    EXPECT_EQ(root->property("backs").toInt(), 1);
}

TEST_F(WebScreenTest, AFailedLoadShowsThePanelWhoseButtonOpensTheWholeAddress)
{
    // Listening lets the system pick a free port, and closing leaves nothing behind it, so the
    // address made from it is refused at once without depending on a fixed port number.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/?native=1&analytics=0#/news").arg(probe.serverPort());
    probe.close();
    // Declared before the harness so that it is in place for the click and outlives the screen.
    ios::testing::Recorder recorder;
    QmlHarness harness;
    allowEngineWarnings(harness);
    ASSERT_TRUE(harness.loadText(SCREEN, {{"url", url}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.isShown("webLoadError"); }, 20000));
    harness.settle();
    EXPECT_EQ(harness.text("loadErrorTitle"), "Не удалось загрузить новости");
    // The wording comes from the browser engine, so the test asks just that there is some.
    EXPECT_FALSE(harness.text("loadErrorText").isEmpty());
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry("openInBrowserButton").center().toPoint());
    ASSERT_EQ(recorder.openedUrls().size(), 1);
    // The address is handed over whole, with the query and the fragment that name the page inside
    // the web application.
    EXPECT_EQ(recorder.openedUrls()[0].absoluteString(), url);
}
