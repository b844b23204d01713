// The rules of the embedded web pages: which links stay in the web view, which go to the system and
// which are dropped; which page messages reach the bridge; which load failures are shown.
#pragma once

#include "platform/ios/foundation/NSError.h"
#include "platform/ios/webkit/WKNavigationDelegate.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

class WebBridge;

// Off-site main-frame links with these schemes open in the system.
inline const QSet<QString> EXTERNAL_SCHEMES = {QStringLiteral("http"), QStringLiteral("https"),
                                               QStringLiteral("mailto"), QStringLiteral("tel")};

// Where the page keeps its file downloads; they always open in the system.
inline constexpr QStringView MATERIAL_FILES_PATH = u"/api/materials/";

struct NavigationDecision {
    ios::WKNavigationActionPolicy policy = ios::WKNavigationActionPolicy::WKNavigationActionPolicyAllow;
    // Handed to the system before the navigation is cancelled.
    std::optional<QString> openUrl;

    friend bool operator==(const NavigationDecision &, const NavigationDecision &) = default;
};

// `lastRequested` is the address the web view was last asked to load: its host is the page's host.
[[nodiscard]] NavigationDecision decideNavigation(const ios::WKNavigationAction &action,
                                                  const std::optional<QString> &lastRequested);

// Hands a page message to the bridge: "back", or "open:" and the fragment after it. Anything else, a
// body that is no text and a message without a bridge are dropped.
void deliverScriptMessage(const QVariant &body, const WebBridge *bridge);

// A load the web view cancelled itself (a refused link, a new load) is no failure to show.
[[nodiscard]] bool isShownLoadFailure(const ios::NSError &error);

} // namespace vintari
