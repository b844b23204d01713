/*
 * Sorts navigations, page messages and load errors for the web view's delegates. A navigation is
 * judged by its own host, path, scheme and frame against the host of the last requested address,
 * and the answer pairs a policy with an address to open elsewhere. The functions keep no state.
 */
#include "ui/navigation/WebPolicy.h"

#include "platform/ios/foundation/NSURL.h"
#include "ui/navigation/WebView.h"

namespace vintari {

namespace {

constexpr qint64 CANCELLED_LOAD = -999;

} // namespace

NavigationDecision decideNavigation(const ios::WKNavigationAction &action, const std::optional<QString> &lastRequested)
{
    using Policy = ios::WKNavigationActionPolicy;
    const std::optional<ios::NSURL> &url = action.request().URL();
    if (!url)
        return {};

    std::optional<QString> pageHost;
    if (lastRequested) {
        if (const auto page = ios::NSURL::URLWithString(*lastRequested))
            pageHost = page->host();
    }
    const std::optional<QString> scheme = url->scheme();
    const bool onSite = url->host() == pageHost;

    // Tested before the frame, so a file link inside a subframe goes to the system as well.
    if (onSite && url->path().startsWith(MATERIAL_FILES_PATH))
        return {Policy::WKNavigationActionPolicyCancel, url->absoluteString()};

    // An action without a target frame, as for a link to a new window, counts as main frame.
    const bool mainFrame = !action.targetFrame() || action.targetFrame()->isMainFrame();
    if (mainFrame && scheme != QStringLiteral("about")) {
        if (onSite)
            return {};
        // An off-site mailto link is cancelled and handed over; one with an unlisted scheme is
        // cancelled and goes nowhere.
        if (scheme && EXTERNAL_SCHEMES.contains(*scheme))
            return {Policy::WKNavigationActionPolicyCancel, url->absoluteString()};
        return {Policy::WKNavigationActionPolicyCancel, std::nullopt};
    }
    return {};
}

void deliverScriptMessage(const QVariant &body, const WebBridge *bridge)
{
    if (body.typeId() != QMetaType::QString || !bridge)
        return;
    const QString text = body.toString();
    static const QString openPrefix = QStringLiteral("open:");
    if (text == QLatin1String("back"))
        bridge->back();
    else if (text.startsWith(openPrefix))
        bridge->open(text.mid(openPrefix.size()));
}

bool isShownLoadFailure(const ios::NSError &error)
{
    return error.code != CANCELLED_LOAD;
}

} // namespace vintari
