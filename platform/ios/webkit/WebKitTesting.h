// What the WebKit stand-in offers tests: while a FakeWebEngines lives, every new web view runs on a
// fake engine that starts no browser. Tests drive its pages (navigations, failures, messages) and read
// what the view decided and loaded.
#pragma once

#include "platform/ios/webkit/WebEngine.h"

#include <QList>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace ios::testing {

class FakeWebEngine final : public WebEngine {
public:
    FakeWebEngine(bool javaScriptEnabled, Events events);
    ~FakeWebEngine() override;

    QQuickItem *item() override;
    void load(const QUrl &url) override;
    [[nodiscard]] bool canGoBack() const override { return history_.size() > 1; }
    void goBack() override;
    void setMessageHandlerNames(const QStringList &names) override { names_ = names; }

    // The page asks for a navigation: the view's answer. An allowed main-frame navigation joins the
    // history as a load of the page would.
    WKNavigationActionPolicy navigate(const WKNavigationAction &action);
    // The page failed to load.
    void fail(const NSError &error);
    // The page posts `body` to the handler `name`; only names the view registered are reachable.
    void post(const QString &name, const QVariant &body);

    // Every address the view was asked to load, in order.
    [[nodiscard]] const QList<QUrl> &loads() const { return loads_; }
    // The pages back to the first one, the current page last.
    [[nodiscard]] const QList<QUrl> &history() const { return history_; }
    [[nodiscard]] const QStringList &messageHandlerNames() const { return names_; }
    [[nodiscard]] bool javaScriptEnabled() const { return javaScriptEnabled_; }

private:
    bool javaScriptEnabled_;
    Events events_;
    std::unique_ptr<QQuickItem> item_;
    QList<QUrl> loads_;
    QList<QUrl> history_;
    QStringList names_;
};

class FakeWebEngines {
public:
    FakeWebEngines();
    ~FakeWebEngines();
    FakeWebEngines(const FakeWebEngines &) = delete;
    FakeWebEngines &operator=(const FakeWebEngines &) = delete;

    // The engines made while this lives and still alive, oldest first.
    [[nodiscard]] QList<FakeWebEngine *> engines() const;
    // The newest one; null when there is none.
    [[nodiscard]] FakeWebEngine *last() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace ios::testing
