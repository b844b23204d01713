// The messages a page posts to the application: handlers registered by name, reachable from the page
// as window.webkit.messageHandlers.<name>.postMessage(body).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

namespace ios {

class WKUserContentController;

// One message as the page posted it. A body that is text arrives as a QString; any other body (a
// number, an object) arrives as an empty variant: not a text.
class WKScriptMessage {
public:
    WKScriptMessage(QString name, QVariant body) : name_(std::move(name)), body_(std::move(body)) {}

    [[nodiscard]] const QString &name() const { return name_; }
    [[nodiscard]] const QVariant &body() const { return body_; }

private:
    QString name_;
    QVariant body_;
};

class WKScriptMessageHandler {
public:
    virtual ~WKScriptMessageHandler() = default;
    virtual void userContentControllerDidReceiveScriptMessage(WKUserContentController &controller,
                                                              const WKScriptMessage &message) = 0;
};

// Keeps its handlers (strongly, as the platform does) until they are removed. Main thread.
class WKUserContentController {
public:
    // A second handler under a taken name is refused, as on the platform (where it raises).
    void addScriptMessageHandler(std::shared_ptr<WKScriptMessageHandler> handler, const QString &name);
    // Harmless when nothing is registered under the name.
    void removeScriptMessageHandlerForName(const QString &name);

    [[nodiscard]] QStringList handlerNames() const;
    // Hands the message to the handler of its name; messages to names without one are dropped.
    void deliver(const WKScriptMessage &message);

    // Told after every change of the registered names (the web views that share the controller).
    void setNamesChanged(std::function<void()> namesChanged) { namesChanged_ = std::move(namesChanged); }

private:
    std::map<QString, std::shared_ptr<WKScriptMessageHandler>> handlers_;
    std::function<void()> namesChanged_;
};

} // namespace ios
