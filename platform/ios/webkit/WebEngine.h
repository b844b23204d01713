// What draws a web view's pages: QtWebEngine in the application, a fake that tests drive elsewhere.
// The web view owns its engine and hears from it through the events below.
#pragma once

#include "platform/ios/foundation/NSError.h"
#include "platform/ios/webkit/WKNavigationDelegate.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QQuickItem;

namespace ios {

class WebEngine {
public:
    struct Events {
        // Asks whether the navigation may go on; answers once, before it returns.
        std::function<WKNavigationActionPolicy(const WKNavigationAction &)> decide;
        std::function<void(const NSError &)> failed;
        std::function<void(const QString &name, const QVariant &body)> message;
    };

    virtual ~WebEngine() = default;

    // The item that shows the pages; owned by the engine.
    [[nodiscard]] virtual QQuickItem *item() = 0;
    virtual void load(const QUrl &url) = 0;
    [[nodiscard]] virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    // The names under which pages may post messages; others are never reachable from a page.
    virtual void setMessageHandlerNames(const QStringList &names) = 0;
};

using WebEngineFactory = std::function<std::unique_ptr<WebEngine>(bool javaScriptEnabled, WebEngine::Events)>;

// The engine every new web view gets: QtWebEngine unless a test installed its own maker.
[[nodiscard]] std::unique_ptr<WebEngine> makeWebEngine(bool javaScriptEnabled, WebEngine::Events events);
void setWebEngineFactory(WebEngineFactory factory);

// The QtWebEngine one. Its first use starts the browser engine's processes.
[[nodiscard]] std::unique_ptr<WebEngine> makeQtWebEngine(bool javaScriptEnabled, WebEngine::Events events);

} // namespace ios
