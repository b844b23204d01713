// What a web view asks its navigation delegate: whether a navigation may go on, and where loads failed.
#pragma once

#include "platform/ios/foundation/NSError.h"
#include "platform/ios/foundation/NSURLRequest.h"

#include <functional>
#include <optional>

namespace ios {

class WKWebView;

enum class WKNavigationActionPolicy { WKNavigationActionPolicyCancel, WKNavigationActionPolicyAllow };

// The frame a navigation targets.
class WKFrameInfo {
public:
    explicit WKFrameInfo(bool mainFrame) : mainFrame_(mainFrame) {}
    [[nodiscard]] bool isMainFrame() const { return mainFrame_; }

private:
    bool mainFrame_;
};

// One navigation the page asks for: a followed link, a typed address, a frame's load, a new window.
class WKNavigationAction {
public:
    // A request for a new window has no target frame.
    WKNavigationAction(NSURLRequest request, std::optional<WKFrameInfo> targetFrame)
        : request_(std::move(request)), targetFrame_(targetFrame)
    {
    }

    [[nodiscard]] const NSURLRequest &request() const { return request_; }
    [[nodiscard]] const std::optional<WKFrameInfo> &targetFrame() const { return targetFrame_; }

private:
    NSURLRequest request_;
    std::optional<WKFrameInfo> targetFrame_;
};

// A load in progress; the stand-in hands none out, so the failure calls receive null.
class WKNavigation;

using WKNavigationDecisionHandler = std::function<void(WKNavigationActionPolicy)>;

// Every call has a default: navigations are allowed and failures go unread.
class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;

    virtual void webViewDecidePolicyForNavigationAction(WKWebView &webView, const WKNavigationAction &action,
                                                        const WKNavigationDecisionHandler &decisionHandler);
    virtual void webViewDidFailNavigation(WKWebView &webView, WKNavigation *navigation, const NSError &error);
    virtual void webViewDidFailProvisionalNavigation(WKWebView &webView, WKNavigation *navigation,
                                                     const NSError &error);
};

} // namespace ios
