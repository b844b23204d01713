#include "platform/ios/webkit/WebKit.h"
#include "platform/ios/webkit/WebKitTesting.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ios;
using ios::testing::FakeWebEngines;
using Policy = WKNavigationActionPolicy;

namespace {

// A plain copy of one question to the delegate. mainFrame is false also when the action has no
// target frame, so hasFrame has to be read with it.
struct Decision {
    QString url;
    bool hasFrame;
    bool mainFrame;
};

// A delegate that answers from a rule and keeps what it was asked and told.
class RecordingDelegate : public WKNavigationDelegate {
public:
    // Allows everything until a test sets its own rule.
    std::function<Policy(const WKNavigationAction &)> rule = [](const WKNavigationAction &) {
        return Policy::WKNavigationActionPolicyAllow;
    };
    QList<Decision> asked;
    QList<NSError> failures;

    void webViewDecidePolicyForNavigationAction(WKWebView &, const WKNavigationAction &action,
                                                const WKNavigationDecisionHandler &decisionHandler) override
    {
        const auto &url = action.request().URL();
        // An action without a URL is kept as an empty text. The question is recorded before the
        // rule runs, so refused navigations are listed as well.
        asked.append({url ? url->absoluteString() : QString(), action.targetFrame().has_value(),
                      action.targetFrame() && action.targetFrame()->isMainFrame()});
        // Answers exactly once and before returning, which lets the fake engine's navigate hand
        // back the policy directly.
        decisionHandler(rule(action));
    }
    void webViewDidFailProvisionalNavigation(WKWebView &, WKNavigation *, const NSError &error) override
    {
        failures.append(error);
    }
};

class RecordingHandler : public WKScriptMessageHandler {
public:
    QList<QVariant> bodies;
    void userContentControllerDidReceiveScriptMessage(WKUserContentController &, const WKScriptMessage &message) override
    {
        // Keeps messages in order of arrival, including those with an invalid body.
        bodies.append(message.body());
    }
};

// Text that does not parse gives a request without a URL. mainFrame has three states: true, false,
// and nullopt for an action that has no target frame.
WKNavigationAction action(const QString &url, std::optional<bool> mainFrame)
{
    const auto parsed = NSURL::URLWithString(url);
    return WKNavigationAction(parsed ? NSURLRequest::requestWithURL(*parsed) : NSURLRequest::withoutURL(),
                              mainFrame ? std::optional<WKFrameInfo>(WKFrameInfo(*mainFrame)) : std::nullopt);
}

} // namespace

TEST(WebKitFakeEngine, CarriesTheDelegatesAnswersFailuresAndMessagesOfRegisteredNamesOnly)
{
    FakeWebEngines engines;
    WKWebpagePreferences preferences;
    preferences.setAllowsContentJavaScript(false);
    WKWebViewConfiguration configuration;
    configuration.setDefaultWebpagePreferences(preferences);
    auto handler = std::make_shared<RecordingHandler>();
    configuration.userContentController().addScriptMessageHandler(handler, "vintari");
    const auto view = WKWebView::initWithFrame({}, configuration);
    auto delegate = std::make_shared<RecordingDelegate>();
    // Reads the host without checking the URL, so it suits requests that have one.
    delegate->rule = [](const WKNavigationAction &a) {
        return a.request().URL()->host() == "velt.example" ? Policy::WKNavigationActionPolicyAllow
                                                            : Policy::WKNavigationActionPolicyCancel;
    };
    view->setNavigationDelegate(delegate);

    // Steers the engine behind the view just created; the assertion guards the calls that follow.
    auto *engine = engines.last();
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(engine->javaScriptEnabled());
    EXPECT_EQ(engine->messageHandlerNames(), QStringList{"vintari"});

    // The request without a URL is dropped: the engine's list holds the second load alone. Neither
    // load asks the delegate, as the count of two below comes from the navigate calls.
    view->loadRequest(NSURLRequest::withoutURL());
    view->loadRequest(NSURLRequest::requestWithURL(*NSURL::URLWithString("https://velt.example/")));
    EXPECT_EQ(engine->loads(), QList<QUrl>{QUrl("https://velt.example/")});
    EXPECT_EQ(engine->navigate(action("https://velt.example/a", true)), Policy::WKNavigationActionPolicyAllow);
    // A refused navigation adds nothing to the history. The load and the allowed page make two
    // entries, so a single goBack uses up the way back.
    EXPECT_EQ(engine->navigate(action("https://other.example/", std::nullopt)), Policy::WKNavigationActionPolicyCancel);
    ASSERT_EQ(delegate->asked.size(), 2);
    EXPECT_FALSE(delegate->asked[1].hasFrame);
    EXPECT_TRUE(view->canGoBack());
    view->goBack();
    EXPECT_FALSE(view->canGoBack());

    engine->fail({"NSURLErrorDomain", -1004, "refused"});
    EXPECT_EQ(delegate->failures, (QList<NSError>{NSError{"NSURLErrorDomain", -1004, "refused"}}));

    engine->post("vintari", QString("back"));
    // An invalid body is still a message and is delivered, whereas the unregistered name below
    // loses its text.
    engine->post("vintari", QVariant());
    engine->post("other", QString("lost"));
    EXPECT_EQ(handler->bodies, (QList<QVariant>{QString("back"), QVariant()}));

    // Without its handler the name is no longer reachable from the page.
    view->configuration().userContentController().removeScriptMessageHandlerForName("vintari");
    // Removing a name that is already gone must do no harm.
    view->configuration().userContentController().removeScriptMessageHandlerForName("vintari");
    EXPECT_TRUE(engine->messageHandlerNames().isEmpty());
    engine->post("vintari", QString("late"));
    EXPECT_EQ(handler->bodies.size(), 2);
}

// A view without a host is hidden. On being added it shows itself and takes the host's size, here
// 300 by 200, and then follows it: widening the second host gives 120 by 50.
TEST(WebKitFakeEngine, TheViewMovesBetweenHostsAndHidesWhileItHasNone)
{
    FakeWebEngines engines;
    const auto view = WKWebView::initWithFrame({}, WKWebViewConfiguration());
    QQuickItem first, second;
    first.setSize({300, 200});
    second.setSize({100, 50});
    EXPECT_FALSE(view->view()->isVisible());
    view->addSubviewTo(&first);
    EXPECT_EQ(view->superview(), &first);
    EXPECT_TRUE(view->view()->isVisible());
    EXPECT_EQ(view->view()->size(), QSizeF(300, 200));
    view->removeFromSuperview();
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_FALSE(view->view()->isVisible());
    view->addSubviewTo(&second);
    second.setWidth(120);
    EXPECT_EQ(view->view()->size(), QSizeF(120, 50));
}

// The real browser engine, on pages of a temporary folder and a port where nothing listens.
class WebKitRealEngine : public ::testing::Test {
protected:
    // Puts the view into a shown window, as the real engine has to load pages and receive a mouse
    // click there.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        window_.resize(390, 600);
        window_.show();
        handler_ = std::make_shared<RecordingHandler>();
        delegate_ = std::make_shared<RecordingDelegate>();
        WKWebViewConfiguration configuration;
        configuration.userContentController().addScriptMessageHandler(handler_, "vintari");
        view_ = WKWebView::initWithFrame({}, configuration);
        view_->setNavigationDelegate(delegate_);
        view_->addSubviewTo(window_.contentItem());
    }

    // Writes a page and returns its file URL. The file is closed when the function returns, so the
    // content is on disk before a test loads it.
    QUrl page(const QString &name, const QByteArray &html)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return QUrl::fromLocalFile(file.fileName());
    }

    // Goes through the URL's text because the request takes an NSURL; the text must parse, as the
    // result is dereferenced.
    void load(const QUrl &url)
    {
        view_->loadRequest(NSURLRequest::requestWithURL(*NSURL::URLWithString(url.toString())));
    }

    // Declared first and therefore destroyed last, so the pages outlive the window and the
    // fixture's hold on the view.
    QTemporaryDir dir_;
    QQuickWindow window_;
    std::shared_ptr<RecordingHandler> handler_;
    std::shared_ptr<RecordingDelegate> delegate_;
    std::shared_ptr<WKWebView> view_;
};

TEST_F(WebKitRealEngine, PagesPostTextsAndNonTextsToRegisteredHandlersAndCancelledLinksStaySilent)
{
    // This page really exists, so it is the delegate's rule that keeps it from loading and not a
    // missing file.
    const QUrl other = page("other.html", "<p>other</p>");
    const QUrl first = page("first.html", R"(<script>
        window.webkit.messageHandlers.vintari.postMessage("open:/nav");
        window.webkit.messageHandlers.vintari.postMessage(42);
        window.webkit.messageHandlers.vintari.postMessage(typeof window.webkit.messageHandlers.other);
        location.href = "other.html";
    </script>)");
    delegate_->rule = [other](const WKNavigationAction &a) {
        return a.request().URL()->url() == other ? Policy::WKNavigationActionPolicyCancel
                                                  : Policy::WKNavigationActionPolicyAllow;
    };
    load(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return handler_->bodies.size() >= 3; }, 20000));
    // The number 42 arrives as an invalid QVariant, since it is no text. The third message shows
    // that the page has no object for an unregistered name.
    EXPECT_EQ(handler_->bodies, (QList<QVariant>{QString("open:/nav"), QVariant(), QString("undefined")}));
    // The script's navigation is asked about separately from its messages, so it needs a wait of
    // its own.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::any_of(delegate_->asked.begin(), delegate_->asked.end(),
                           [&](const Decision &d) { return d.url == other.toString(); });
    }, 10000));
    // The absence of an event cannot be waited for, so a late failure is given a moment to arrive.
    QTest::qWait(300);
    // The list may be empty, but a failure in it must carry -999, the code Apple's URL errors use
    // for a cancelled load.
    for (const NSError &error : delegate_->failures)
        EXPECT_EQ(error.code, -999) << error.localizedDescription.toStdString();
    EXPECT_FALSE(view_->canGoBack());
}

TEST_F(WebKitRealEngine, AFailedLoadIsReportedAndHistoryMovesBackAcrossHosts)
{
    // Listening without a given port lets the system pick a free one. The number is read before
    // closing, because a closed server reports 0, and afterwards nothing answers there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate_->failures.isEmpty(); }, 20000));
    EXPECT_NE(delegate_->failures[0].code, -999);
    EXPECT_FALSE(delegate_->failures[0].localizedDescription.isEmpty());

    const QUrl second = page("second.html", "<p>second</p>");
    // The link is fixed over the whole page, so the click at (100, 100) below hits it whatever the
    // text layout.
    const QUrl first = page("first.html", "<title>first</title><a href='second.html' style='position:fixed;inset:0'>next</a>");
    load(first);
    // A person's tap: pages may not add to the history by themselves.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The title proves that this page has replaced the failed load, and the loading flag that
        // it is ready for the click.
        return view_->view()->property("title") == "first" && !view_->view()->property("loading").toBool();
    }, 20000));
    QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->canGoBack(); }, 20000));
    // Moving the view to another window must keep its history, so going back is tried after the
    // move.
    QQuickWindow elsewhere;
    view_->removeFromSuperview();
    view_->addSubviewTo(elsewhere.contentItem());
    EXPECT_TRUE(view_->canGoBack());
    view_->goBack();
    // Going back takes time. That nothing is left after one step also shows that the failed load
    // did not stay in the history.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view_->canGoBack(); }, 10000));
}
