// A view that shows web pages. It asks its navigation delegate about every navigation, reports load
// failures to it and hands the page's messages to the configuration's handlers. Main thread.
#pragma once

#include "platform/ios/foundation/NSURLRequest.h"
#include "platform/ios/uikit/UIGeometry.h"
#include "platform/ios/webkit/WKNavigationDelegate.h"
#include "platform/ios/webkit/WKWebViewConfiguration.h"

#include <memory>

class QQuickItem;

namespace ios {

class WebEngine;

class WKWebView : public std::enable_shared_from_this<WKWebView> {
public:
    // The configuration is copied; its user content controller is shared, as on the platform.
    [[nodiscard]] static std::shared_ptr<WKWebView> initWithFrame(CGRect frame,
                                                                  const WKWebViewConfiguration &configuration);
    ~WKWebView();
    WKWebView(const WKWebView &) = delete;
    WKWebView &operator=(const WKWebView &) = delete;

    // The delegate is not kept alive by the view.
    void setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<WKNavigationDelegate> navigationDelegate() const { return delegate_.lock(); }

    // Requests without a URL load nothing.
    void loadRequest(const NSURLRequest &request);
    [[nodiscard]] bool canGoBack() const;
    void goBack();

    [[nodiscard]] WKWebViewConfiguration &configuration() { return configuration_; }

    // The item that shows the page. A host places it with addSubviewTo; the same item moves between
    // hosts with its page, scroll position and history.
    [[nodiscard]] QQuickItem *view() const;
    // Places the view in `host`, covering it and following its size, and shows it.
    void addSubviewTo(QQuickItem *host);
    // Takes the view out of its host and hides it; the page stays loaded.
    void removeFromSuperview();
    [[nodiscard]] QQuickItem *superview() const;

private:
    explicit WKWebView(const WKWebViewConfiguration &configuration);
    void start();

    WKWebViewConfiguration configuration_;
    std::weak_ptr<WKNavigationDelegate> delegate_;
    std::unique_ptr<WebEngine> engine_;
};

} // namespace ios
