// What the pages of the service's web application share: the common query of their addresses, the
// back state a page steps back through, and the bridge that receives the page's messages.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vintari {

// "native=1&aid=<anonymous id>" while analytics is on, "native=1&analytics=0" otherwise; the id goes in
// as stored. Reads the container's analytics client (building it on first use).
[[nodiscard]] QString webAppQuery();

// Lets a page go back through its web view's history before it leaves the screen. Until a web view
// takes it over it has no history: canGoBack answers false and goBack does nothing. Main thread.
class WebViewBackState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using CanGoBack = std::function<bool()>;
    using GoBack = std::function<void()>;

    explicit WebViewBackState(QObject *parent = nullptr);

    Q_INVOKABLE [[nodiscard]] bool canGoBack() const { return canGoBack_(); }
    Q_INVOKABLE void goBack() { goBack_(); }

    void setCallbacks(CanGoBack canGoBack, GoBack goBack);

private:
    CanGoBack canGoBack_;
    GoBack goBack_;
};

// The application's side of the page's messages: "back" calls onBack, "open:<fragment>" calls onOpen
// with the fragment. Made once by a page; QML gives functions, C++ may set the callbacks itself.
class WebBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue onBack READ onBackValue WRITE setOnBackValue)
    Q_PROPERTY(QJSValue onOpen READ onOpenValue WRITE setOnOpenValue)

public:
    using OnBack = std::function<void()>;
    using OnOpen = std::function<void(const QString &)>;

    explicit WebBridge(QObject *parent = nullptr);
    WebBridge(OnBack onBack, OnOpen onOpen, QObject *parent = nullptr);

    void back() const;
    void open(const QString &fragment) const;

private:
    [[nodiscard]] QJSValue onBackValue() const { return onBackValue_; }
    [[nodiscard]] QJSValue onOpenValue() const { return onOpenValue_; }
    void setOnBackValue(const QJSValue &value);
    void setOnOpenValue(const QJSValue &value);

    OnBack onBack_;
    OnOpen onOpen_;
    QJSValue onBackValue_;
    QJSValue onOpenValue_;
};

// The web pages' platform calls for views.
class WebPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString webAppQuery() const { return vintari::webAppQuery(); }
    // Opens the address in the system browser (or mail, or phone).
    Q_INVOKABLE void openInSystem(const QString &url) const;
};

} // namespace vintari
