/*
 * Ties a page engine to a navigation delegate and to script message handlers. Making a view builds
 * its engine with three callbacks: navigation questions and load failures go to the delegate, and
 * page messages go to the content controller, which picks the handler by name. In the other
 * direction, a change of the registered names makes the controller call back into the view, which
 * passes the new list to its engine. Loading, history and placement calls are handed straight to
 * the engine or its item.
 */
#include "platform/ios/webkit/WKWebView.h"

#include "platform/ios/uikit/ViewLayout.h"
#include "platform/ios/webkit/WebEngine.h"

#include <QQuickItem>

namespace ios {

namespace {

WebEngineFactory &engineFactory()
{
    // Built on first use, so a call made during another file's static initialisation still finds
    // it ready. Empty means the QtWebEngine maker is used.
    static WebEngineFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<WebEngine> makeWebEngine(bool javaScriptEnabled, WebEngine::Events events)
{
    if (engineFactory())
        return engineFactory()(javaScriptEnabled, std::move(events));
    return makeQtWebEngine(javaScriptEnabled, std::move(events));
}

void setWebEngineFactory(WebEngineFactory factory)
{
    // Affects only engines made afterwards. An empty function brings the QtWebEngine maker back.
    engineFactory() = std::move(factory);
}

void WKNavigationDelegate::webViewDecidePolicyForNavigationAction(WKWebView &, const WKNavigationAction &,
                                                                  const WKNavigationDecisionHandler &decisionHandler)
{
    decisionHandler(WKNavigationActionPolicy::WKNavigationActionPolicyAllow);
}

void WKNavigationDelegate::webViewDidFailNavigation(WKWebView &, WKNavigation *, const NSError &) {}

void WKNavigationDelegate::webViewDidFailProvisionalNavigation(WKWebView &, WKNavigation *, const NSError &) {}

std::shared_ptr<WKWebView> WKWebView::initWithFrame(CGRect, const WKWebViewConfiguration &configuration)
{
    // The constructor is private, so std::make_shared cannot reach it. start() is a separate step
    // because weak_from_this() yields an empty pointer until a shared_ptr owns the view.
    std::shared_ptr<WKWebView> view(new WKWebView(configuration));
    view->start();
    return view;
}

WKWebView::WKWebView(const WKWebViewConfiguration &configuration) : configuration_(configuration) {}

WKWebView::~WKWebView()
{
    configuration_.userContentController().setNamesChanged({});
}

void WKWebView::start()
{
    // The view owns the engine that receives these callbacks, so a strong pointer here could form
    // a cycle that keeps both alive.
    const std::weak_ptr<WKWebView> self = weak_from_this();
    WebEngine::Events events;
    events.decide = [self](const WKNavigationAction &action) {
        const auto view = self.lock();
        const auto delegate = view ? view->delegate_.lock() : nullptr;
        if (!delegate)
            return WKNavigationActionPolicy::WKNavigationActionPolicyAllow;
        // A delegate that keeps the handler and answers later is answered for: the engine cannot
        // wait, so the navigation goes on.
        auto decision = std::make_shared<std::optional<WKNavigationActionPolicy>>();
        // The result sits in shared storage because the delegate may keep the handler beyond this
        // call. The first answer counts: Cancel followed by Allow stays Cancel.
        delegate->webViewDecidePolicyForNavigationAction(*view, action, [decision](WKNavigationActionPolicy policy) {
            if (!*decision)
                *decision = policy;
        });
        return decision->value_or(WKNavigationActionPolicy::WKNavigationActionPolicyAllow);
    };
    events.failed = [self](const NSError &error) {
        const auto view = self.lock();
        // Engine failures are all reported through the provisional call, whatever stage the load
        // had reached.
        if (const auto delegate = view ? view->delegate_.lock() : nullptr)
            delegate->webViewDidFailProvisionalNavigation(*view, nullptr, error);
    };
    events.message = [self](const QString &name, const QVariant &body) {
        if (const auto view = self.lock())
            view->configuration_.userContentController().deliver(WKScriptMessage(name, body));
    };
    engine_ = makeWebEngine(configuration_.defaultWebpagePreferences().allowsContentJavaScript(), std::move(events));
    WKUserContentController &controller = configuration_.userContentController();
    // Passes on the names registered before the view existed; the callback below covers later
    // changes and needs engine_ to be set.
    engine_->setMessageHandlerNames(controller.handlerNames());
    controller.setNamesChanged([self] {
        if (const auto view = self.lock())
            view->engine_->setMessageHandlerNames(view->configuration_.userContentController().handlerNames());
    });
    engine_->item()->setVisible(false);
}

void WKWebView::loadRequest(const NSURLRequest &request)
{
    if (request.URL())
        engine_->load(request.URL()->url());
}

bool WKWebView::canGoBack() const
{
    return engine_->canGoBack();
}

void WKWebView::goBack()
{
    engine_->goBack();
}

QQuickItem *WKWebView::view() const
{
    return engine_->item();
}

void WKWebView::addSubviewTo(QQuickItem *host)
{
    fillWith(host, engine_->item());
    engine_->item()->setVisible(true);
}

void WKWebView::removeFromSuperview()
{
    // Clearing the visual parent does not delete the item, which the engine still owns.
    engine_->item()->setParentItem(nullptr);
    engine_->item()->setVisible(false);
}

QQuickItem *WKWebView::superview() const
{
    return engine_->item()->parentItem();
}

void WKUserContentController::addScriptMessageHandler(std::shared_ptr<WKScriptMessageHandler> handler,
                                                      const QString &name)
{
    if (!handler || handlers_.contains(name))
        return;
    handlers_.emplace(name, std::move(handler));
    // Called after the map has changed, because the callback reads handlerNames() again.
    if (namesChanged_)
        namesChanged_();
}

void WKUserContentController::removeScriptMessageHandlerForName(const QString &name)
{
    // erase() returns 0 for an unknown name, so the callback runs only after a real removal.
    if (handlers_.erase(name) && namesChanged_)
        namesChanged_();
}

QStringList WKUserContentController::handlerNames() const
{
    QStringList names;
    // The map is sorted, so names come out in key order: registering "b" and then "a" gives "a",
    // "b".
    for (const auto &[name, handler] : handlers_)
        names.append(name);
    return names;
}

void WKUserContentController::deliver(const WKScriptMessage &message)
{
    const auto found = handlers_.find(message.name());
    if (found == handlers_.end())
        return;
    // The handler may remove itself while it reads the message.
    const std::shared_ptr<WKScriptMessageHandler> handler = found->second;
    handler->userContentControllerDidReceiveScriptMessage(*this, message);
}

} // namespace ios
