// One web view per navigation destination: the holder keeps it in the destination's state-holder store,
// so the page, its scroll position and its history outlive the views that show it; the host item shows
// the holder's web view wherever a page places it.
#pragma once

#include "ui/StateHolderStore.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace ios {
class WKNavigationDelegate;
class WKWebView;
} // namespace ios

namespace vintari {

class WebBridge;
class WebViewBackState;

// The name under which pages post their messages.
inline const QString WEB_MESSAGE_HANDLER = QStringLiteral("vintari");

// Main thread. The delegate and the message handler read the holder's current values when they are
// called, so the latest page's callbacks are the ones used.
class WebViewHolder : public QObject, public ClearHook {
    Q_OBJECT

public:
    explicit WebViewHolder(QObject *parent = nullptr);
    ~WebViewHolder() override;

    std::shared_ptr<ios::WKWebView> webView;
    // Kept for as long as the view: the view itself does not keep its delegate alive.
    std::shared_ptr<ios::WKNavigationDelegate> delegate;
    std::function<void(const QString &)> onError = [](const QString &) {};
    QPointer<WebBridge> bridge;
    // The address the web view was last asked to load.
    std::optional<QString> lastRequested;

    // Unregisters the page's messages and takes the view off the screen.
    void onCleared() override;
};

// The holder's web view, made on first use (JavaScript on; messages only when a bridge is given now;
// the holder as navigation delegate) or taken out of where it was shown. Either way the back state,
// when given, now asks and moves that view's history.
[[nodiscard]] std::shared_ptr<ios::WKWebView> createWebView(WebViewHolder &holder, WebViewBackState *backState,
                                                            const WebBridge *bridge);

// Loads `url` unless it is the address last asked for or no URL at all.
void updateWebView(WebViewHolder &holder, ios::WKWebView &webView, const QString &url);

// Shows the web view of the destination it is placed in: the nearest item above it with an `entry`
// (a StateHolderOwner, the back-stack entry) gives the store; outside a destination the host keeps a
// store of its own.
class WebViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(vintari::WebViewBackState *backState READ backState WRITE setBackState NOTIFY backStateChanged)
    Q_PROPERTY(vintari::WebBridge *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)

public:
    explicit WebViewHost(QQuickItem *parent = nullptr);
    ~WebViewHost() override;

    [[nodiscard]] QString url() const { return url_; }
    void setUrl(const QString &url);
    [[nodiscard]] WebViewBackState *backState() const { return backState_; }
    void setBackState(WebViewBackState *backState);
    [[nodiscard]] WebBridge *bridge() const { return bridge_; }
    void setBridge(WebBridge *bridge);

signals:
    void urlChanged();
    void backStateChanged();
    void bridgeChanged();
    // A load failed; `text` is the engine's description.
    void failed(const QString &text);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void attach();
    [[nodiscard]] StateHolderStore &store();

    QString url_;
    QPointer<WebViewBackState> backState_;
    QPointer<WebBridge> bridge_;
    QPointer<WebViewHolder> holder_;
    std::shared_ptr<ios::WKWebView> webView_;
    std::unique_ptr<StateHolderStore> ownStore_;
};

} // namespace vintari
