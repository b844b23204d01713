/*
 * Shows a web view inside a Qt Quick item while a separate holder keeps that view, its delegate
 * and its last requested address. Once the host is complete and in a window, attach finds the
 * holder in a store, points its bridge and error callback at this host, then creates or reuses the
 * view and loads the address. Navigation and message events come back through the two handler
 * classes, which reach the current host by way of the holder.
 */
#include "ui/navigation/WebViewHolder.h"

#include "glue/Platform.h"
#include "platform/ios/webkit/WebKit.h"
#include "ui/navigation/WebPolicy.h"
#include "ui/navigation/WebView.h"

namespace vintari {

namespace {

// Watches the holder through a QPointer, so a callback that arrives after the holder is destroyed
// finds null instead of a dangling pointer.
class NavigationDelegate : public ios::WKNavigationDelegate {
public:
    explicit NavigationDelegate(WebViewHolder &holder) : holder_(&holder) {}

    void webViewDecidePolicyForNavigationAction(ios::WKWebView &, const ios::WKNavigationAction &action,
                                                const ios::WKNavigationDecisionHandler &decisionHandler) override
    {
        const NavigationDecision decision =
            decideNavigation(action, holder_ ? holder_->lastRequested : std::nullopt);
        if (decision.openUrl)
            openUrl(*decision.openUrl);
        // Called once on each path, as WebKit requires an answer to every policy request.
        decisionHandler(decision.policy);
    }

    void webViewDidFailNavigation(ios::WKWebView &, ios::WKNavigation *, const ios::NSError &error) override
    {
        report(error);
    }

    void webViewDidFailProvisionalNavigation(ios::WKWebView &, ios::WKNavigation *, const ios::NSError &error) override
    {
        report(error);
    }

private:
    void report(const ios::NSError &error)
    {
        if (holder_ && isShownLoadFailure(error))
            holder_->onError(error.localizedDescription);
    }

    QPointer<WebViewHolder> holder_;
};

class MessageHandler : public ios::WKScriptMessageHandler {
public:
    explicit MessageHandler(WebViewHolder &holder) : holder_(&holder) {}

    void userContentControllerDidReceiveScriptMessage(ios::WKUserContentController &,
                                                      const ios::WKScriptMessage &message) override
    {
        // The bridge is read from the holder at delivery, so one replaced through setBridge
        // receives the next message.
        if (holder_)
            deliverScriptMessage(message.body(), holder_->bridge);
    }

private:
    QPointer<WebViewHolder> holder_;
};

} // namespace

WebViewHolder::WebViewHolder(QObject *parent) : QObject(parent) {}

WebViewHolder::~WebViewHolder() = default;

void WebViewHolder::onCleared()
{
    if (!webView)
        return;
    // The content controller retains its handlers, so the handler is taken out by the name it was
    // registered under.
    webView->configuration().userContentController().removeScriptMessageHandlerForName(WEB_MESSAGE_HANDLER);
    webView->removeFromSuperview();
}

std::shared_ptr<ios::WKWebView> createWebView(WebViewHolder &holder, WebViewBackState *backState,
                                              const WebBridge *bridge)
{
    if (holder.webView) {
        // A reused view keeps its page and history; it only leaves its previous parent so the new
        // host can take it.
        holder.webView->removeFromSuperview();
    } else {
        ios::WKWebpagePreferences preferences;
        preferences.setAllowsContentJavaScript(true);
        ios::WKWebViewConfiguration configuration;
        configuration.setDefaultWebpagePreferences(preferences);
        if (bridge) {
            configuration.userContentController().addScriptMessageHandler(std::make_shared<MessageHandler>(holder),
                                                                          WEB_MESSAGE_HANDLER);
        }
        auto webView = ios::WKWebView::initWithFrame({}, configuration);
        // The holder owns the delegate because WebKit refers to a navigation delegate weakly;
        // without this it would be gone at once.
        holder.delegate = std::make_shared<NavigationDelegate>(holder);
        webView->setNavigationDelegate(holder.delegate);
        holder.webView = std::move(webView);
    }
    if (backState) {
        // Weak, so the back state does not keep the view alive. Once the view is gone, canGoBack
        // answers false and goBack does nothing.
        const std::weak_ptr<ios::WKWebView> view = holder.webView;
        backState->setCallbacks(
            [view] {
                const auto shown = view.lock();
                return shown && shown->canGoBack();
            },
            [view] {
                if (const auto shown = view.lock())
                    shown->goBack();
            });
    }
    return holder.webView;
}

void updateWebView(WebViewHolder &holder, ios::WKWebView &webView, const QString &url)
{
    // Compares with the last request, not the page now shown, so a reattached view is not reloaded
    // after the user has followed links.
    if (holder.lastRequested == url)
        return;
    const std::optional<ios::NSURL> parsed = ios::NSURL::URLWithString(url);
    if (!parsed)
        return;
    // Set before loading, because the delegate judges the resulting navigation against this
    // address's host. An address that does not parse leaves the old one in place.
    holder.lastRequested = url;
    webView.loadRequest(ios::NSURLRequest::requestWithURL(*parsed));
}

WebViewHost::WebViewHost(QQuickItem *parent) : QQuickItem(parent) {}

WebViewHost::~WebViewHost()
{
    // Another host may have taken the view over from the same holder, and then it must stay where
    // it is.
    if (webView_ && webView_->superview() == this)
        webView_->removeFromSuperview();
}

void WebViewHost::setUrl(const QString &url)
{
    if (url == url_)
        return;
    url_ = url;
    emit urlChanged();
    // Before attach there is no view, so the address is only stored and attach loads it.
    if (holder_ && webView_)
        updateWebView(*holder_, *webView_, url_);
}

void WebViewHost::setBackState(WebViewBackState *backState)
{
    if (backState == backState_)
        return;
    backState_ = backState;
    emit backStateChanged();
}

void WebViewHost::setBridge(WebBridge *bridge)
{
    if (bridge == bridge_)
        return;
    bridge_ = bridge;
    if (holder_)
        holder_->bridge = bridge_;
    emit bridgeChanged();
}

void WebViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    attach();
}

void WebViewHost::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Covers an item completed before it had a window; componentComplete covers the opposite
    // order, and attach ignores a second call once it has a view.
    if (change == ItemSceneChange && value.window && isComponentComplete())
        attach();
}

void WebViewHost::attach()
{
    // Until it is in a window the host may not yet sit in its destination's page.
    if (webView_ || !window())
        return;
    auto &holder = store().get<WebViewHolder>([] { return std::make_unique<WebViewHolder>(); });
    holder_ = &holder;
    holder.bridge = bridge_;
    // The callback is stored in the holder, which can outlive this host, so it must not capture a
    // bare this.
    const QPointer<WebViewHost> self(this);
    holder.onError = [self](const QString &text) {
        if (self)
            emit self->failed(text);
    };
    webView_ = createWebView(holder, backState_, bridge_);
    webView_->addSubviewTo(this);
    // Comes last, so the error callback, bridge and delegate are in place before any load starts.
    updateWebView(holder, *webView_, url_);
}

// Walks up from the parent and takes the nearest ancestor whose "entry" property holds a store
// owner. An item without that property yields null and is passed over.
StateHolderStore &WebViewHost::store()
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (auto *owner = dynamic_cast<StateHolderOwner *>(item->property("entry").value<QObject *>()))
            return owner->stateHolders();
    }
    // With no such ancestor, the host makes one store and keeps it, so the returned reference and
    // the holder in it last as long as the host does.
    if (!ownStore_)
        ownStore_ = std::make_unique<StateHolderStore>();
    return *ownStore_;
}

} // namespace vintari
