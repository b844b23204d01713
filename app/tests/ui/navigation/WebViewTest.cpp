// The shared part of the web pages on the stand-in's fake engine: what links do, which messages reach
// the bridge, which failures are shown, when pages load, and what clearing the destination does.
#include "ui/navigation/WebPolicy.h"
#include "ui/navigation/WebView.h"
#include "ui/navigation/WebViewHolder.h"

#include "app/tests/di/ContainerFixture.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/webkit/WebKit.h"
#include "platform/ios/webkit/WebKitTesting.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace vintari;
using ios::testing::FakeWebEngine;
using ios::testing::FakeWebEngines;
using Policy = ios::WKNavigationActionPolicy;

namespace {

// The link cases below are judged against this page's host, 127.0.0.1. Changing it here without
// changing the table would turn on-site links into off-site ones.
const QString PAGE = QStringLiteral("http://127.0.0.1:8765/?native=1&analytics=0#/news");

// When URLWithString gives nothing, the request is built without a URL, so the policy can also be
// asked about a link that has no address. An empty mainFrame leaves the target frame out, which is
// how WebKit reports a link that asks for a new window.
ios::WKNavigationAction action(const QString &url, std::optional<bool> mainFrame)
{
    const auto parsed = ios::NSURL::URLWithString(url);
    return ios::WKNavigationAction(parsed ? ios::NSURLRequest::requestWithURL(*parsed) : ios::NSURLRequest::withoutURL(),
                                   mainFrame ? std::optional<ios::WKFrameInfo>(ios::WKFrameInfo(*mainFrame)) : std::nullopt);
}

// Both callbacks capture this, so an object must stay where it was made: a copy's bridge would go
// on counting into the original.
struct Bridged {
    int backs = 0;
    QStringList opened;
    WebBridge bridge{[this] { ++backs; }, [this](const QString &fragment) { opened.append(fragment); }};
};

// The engines and the recorder are declared before the holder, so they are destroyed after it and
// outlive the view it keeps.
class WebViewTest : public ::testing::Test {
protected:
    // The holder's web view with its page loaded, on a fake engine.
    FakeWebEngine &show(WebBridge *bridge, const QString &page = PAGE)
    {
        // The bridge goes in twice for two reasons: createWebView's argument decides whether the
        // view registers for messages, while the holder's field decides who receives them at the
        // time they arrive.
        holder.bridge = bridge;
        const auto view = createWebView(holder, &backState, bridge);
        // Creating the view loads nothing; the first load comes from this call.
        updateWebView(holder, *view, page);
        return *engines.last();
    }

    FakeWebEngines engines;
    ios::testing::Recorder recorder;
    WebViewHolder holder;
    WebViewBackState backState;
};

} // namespace

TEST_F(WebViewTest, LinksStayOnSiteGoToTheSystemOrAreDroppedByFrameAndScheme)
{
    struct Case {
        QString url;
        std::optional<bool> mainFrame;  // none: a new window
        Policy policy;
        bool opened;
    };
    const Policy allow = Policy::WKNavigationActionPolicyAllow;
    const Policy cancel = Policy::WKNavigationActionPolicyCancel;
    // An on-site materials file leaves the web view from either kind of frame, while other on-site
    // links load in place, even when they ask for a new window. Off-site https, mailto and tel
    // links are cancelled and handed to the system; ftp is cancelled and goes nowhere. Off-site
    // content embedded in a sub-frame is allowed, even under a materials path, because the site's
    // own host is part of that rule. The about: addresses and a text that is no address are let
    // through.
    const QList<Case> cases = {
        {"http://127.0.0.1:8765/api/materials/7/plan.pdf", false, cancel, true},
        {"http://127.0.0.1:8765/api/materials/7/plan.pdf", true, cancel, true},
        {"http://127.0.0.1:8765/?native=1#/news/5", true, allow, false},
        {"http://127.0.0.1:8765/about", std::nullopt, allow, false},
        {"https://velt.example/news", true, cancel, true},
        {"HTTPS://velt.example/caps", true, cancel, true},
        {"mailto:dean@velt.example", true, cancel, true},
        {"tel:+74950000000", std::nullopt, cancel, true},
        {"https://velt.example/window", std::nullopt, cancel, true},
        {"ftp://velt.example/file", true, cancel, false},
        {"https://maps.example/embed", false, allow, false},
        {"https://velt.example/api/materials/x.pdf", false, allow, false},
        {"about:blank", true, allow, false},
        {"about:srcdoc", false, allow, false},
        {"not a url", true, allow, false},
    };
    // The page has to be loaded before the first case, since the host that counts as on-site is
    // taken from it.
    FakeWebEngine &engine = show(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // The recorder gathers addresses over the whole loop, so each case looks just at those
        // added after this count.
        const qsizetype openedBefore = recorder.openedUrls().size();
        EXPECT_EQ(engine.navigate(action(c.url, c.mainFrame)), c.policy);
        const QList<ios::NSURL> opened = recorder.openedUrls().mid(openedBefore);
        // An assertion that stops the test, because opened[0] is read next.
        ASSERT_EQ(opened.size(), c.opened ? 1 : 0);
        if (c.opened) {
            // Both sides pass through NSURL, so the case with a capital HTTPS scheme does not
            // depend on how NSURL spells it.
            EXPECT_EQ(opened[0].absoluteString(), ios::NSURL::URLWithString(c.url)->absoluteString());
        }
    }
}

// Calls decideNavigation directly with the loaded page as its second argument. With no page, even
// the demo host's own address is cancelled and handed out as the address to open.
TEST_F(WebViewTest, BeforeAnyLoadEveryHostIsOffSite)
{
    EXPECT_EQ(decideNavigation(action("http://127.0.0.1:8765/", true), std::nullopt),
              (NavigationDecision{Policy::WKNavigationActionPolicyCancel, "http://127.0.0.1:8765/"}));
    // A page without a host shares "no host" with links without one.
    EXPECT_EQ(decideNavigation(action("file:///tmp/b.html", true), "file:///tmp/a.html"), NavigationDecision{});
}

TEST_F(WebViewTest, OnlyBackAndOpenTextsReachTheBridge)
{
    struct Case {
        QVariant body;
        int backs;
        QStringList opened;
    };
    // The match is exact: another letter case, a leading space or a missing colon drops the
    // message, and so does a body that is not text. What follows "open:" is passed on undecoded,
    // so %20 stays as it is, and an empty rest still opens with an empty fragment.
    const QList<Case> cases = {
        {QString("back"), 1, {}},
        {QString("open:"), 0, {""}},
        {QString("open:/nav?to=A%201"), 0, {"/nav?to=A%201"}},
        {QString("open:#/settings/teacher/5?name=X"), 0, {"#/settings/teacher/5?name=X"}},
        {QString("open"), 0, {}},
        {QString("Back"), 0, {}},
        {QString(" back"), 0, {}},
        {QVariant(), 0, {}},
        {QVariant(42), 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString().toStdString());
        Bridged bridged;
        // A holder, a bridge and a set of engines of its own let each case count from zero and
        // make last() the engine of this case's view.
        WebViewHolder caseHolder;
        FakeWebEngines caseEngines;
        caseHolder.bridge = &bridged.bridge;
        (void)createWebView(caseHolder, nullptr, &bridged.bridge);
        caseEngines.last()->post(WEB_MESSAGE_HANDLER, c.body);
        EXPECT_EQ(bridged.backs, c.backs);
        EXPECT_EQ(bridged.opened, c.opened);
    }
}

// Registration is settled when the view is made, the receiver when a message arrives. The first
// half changes the holder's bridge under one living view, the second gives a bridge to a view made
// without one.
TEST_F(WebViewTest, MessagesNeedTheBridgeOfNowAndAViewMadeWithOne)
{
    Bridged first, second;
    FakeWebEngine &engine = show(&first.bridge);
    holder.bridge = &second.bridge;
    engine.post(WEB_MESSAGE_HANDLER, QString("back"));
    EXPECT_EQ(first.backs, 0);
    EXPECT_EQ(second.backs, 1);
    // The view is still registered here, so the message does arrive and has to be dropped because
    // there is no bridge: the count stays 1.
    holder.bridge = nullptr;
    engine.post(WEB_MESSAGE_HANDLER, QString("back"));
    EXPECT_EQ(second.backs, 1);

    // A view made without a bridge never registers for messages, whatever bridge comes later.
    WebViewHolder plain;
    (void)createWebView(plain, nullptr, nullptr);
    plain.bridge = &second.bridge;
    EXPECT_TRUE(engines.last()->messageHandlerNames().isEmpty());
    engines.last()->post(WEB_MESSAGE_HANDLER, QString("back"));
    EXPECT_EQ(second.backs, 1);
}

// The callback is replaced after the view was made, so a view that kept a copy of the first one
// would fill the wrong list.
TEST_F(WebViewTest, FailuresButCancellationsReachTheLatestErrorCallbackOnce)
{
    QStringList first, latest;
    holder.onError = [&](const QString &text) { first.append(text); };
    FakeWebEngine &engine = show(nullptr);
    holder.onError = [&](const QString &text) { latest.append(text); };
    // Code -999 is dropped under both domains, so the code decides and not the domain. The -1004
    // failure comes through with its description as the text.
    engine.fail({"NSURLErrorDomain", -999, "cancelled"});
    engine.fail({"WebKitErrorDomain", -999, "frame load interrupted"});
    engine.fail({"NSURLErrorDomain", -1004, "Connection refused"});
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(latest, QStringList{"Connection refused"});
}

TEST_F(WebViewTest, PagesLoadOnlyForANewReadableAddressAndSurviveReattaching)
{
    FakeWebEngine &engine = show(nullptr);
    ios::WKWebView &view = *holder.webView;
    updateWebView(holder, view, PAGE);
    // An address that cannot be read neither loads nor replaces lastRequested, so the page on show
    // is still known as PAGE afterwards.
    updateWebView(holder, view, "a b");
    EXPECT_EQ(holder.lastRequested, PAGE);
    updateWebView(holder, view, PAGE + "?2");
    // Four updates, counting the one in show(), made two loads: the repeated PAGE and the
    // unreadable text added none.
    EXPECT_EQ(engine.loads(), QList<QUrl>({QUrl(PAGE), QUrl(PAGE + "?2")}));

    QQuickItem firstHost, secondHost;
    view.addSubviewTo(&firstHost);
    // With a view already in the holder, createWebView returns that same view and detaches it from
    // its old host, so that it can be put under another one. No second engine appears.
    const auto again = createWebView(holder, &backState, nullptr);
    EXPECT_EQ(again.get(), &view);
    EXPECT_EQ(view.superview(), nullptr);
    EXPECT_EQ(engines.engines().size(), 1);
    updateWebView(holder, *again, PAGE + "?2");
    // The address equals the last one requested, so coming back to the page does not reload it.
    EXPECT_EQ(engine.loads().size(), 2);

    // The back state walks the view's history.
    EXPECT_TRUE(backState.canGoBack());
    // Two loads leave one step to go back, and after it the history is used up.
    backState.goBack();
    EXPECT_FALSE(backState.canGoBack());
    // A back state that was not given to a view has to answer too: it reports no history, and
    // goBack() can be called on it.
    WebViewBackState untouched;
    EXPECT_FALSE(untouched.canGoBack());
    untouched.goBack();
}

TEST_F(WebViewTest, ClearingTheDestinationUnregistersMessagesAndTakesTheViewOffTheScreen)
{
    Bridged bridged;
    FakeWebEngine &engine = show(&bridged.bridge);
    QQuickItem host;
    holder.webView->addSubviewTo(&host);
    holder.onCleared();
    // The holder keeps the view after onCleared(); it is just taken off its host, which is why
    // webView can still be read here.
    EXPECT_EQ(holder.webView->superview(), nullptr);
    EXPECT_TRUE(engine.messageHandlerNames().isEmpty());
    engine.post(WEB_MESSAGE_HANDLER, QString("back"));
    EXPECT_EQ(bridged.backs, 0);
    // Clearing a holder that has not made a view has to work as well.
    WebViewHolder empty;
    empty.onCleared();
}

class WebAppQueryTest : public vintari::test::ContainerFixture {};

TEST_F(WebAppQueryTest, CarriesTheAnonymousIdOnlyWhileAnalyticsIsOn)
{
    AnalyticsClient &analytics = container->analytics();
    analytics.setEnabled(true);
    // Without this check an empty id would satisfy the comparison below with a bare "aid=".
    ASSERT_FALSE(analytics.anonymousId().isEmpty());
    EXPECT_EQ(webAppQuery(), "native=1&aid=" + analytics.anonymousId());
    analytics.setEnabled(false);
    EXPECT_EQ(webAppQuery(), "native=1&analytics=0");
}
