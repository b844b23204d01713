// The web view's engine on QtWebEngine: a WebEngineView made from QML in an engine of its own, whose
// signals come back here. Pages reach the application only through one object on a web channel, which
// can do nothing but post a message under a name.
#include "platform/ios/webkit/WebEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace ios {

namespace {

Q_LOGGING_CATEGORY(webLog, "vintari.webkit")

// Chromium's code for a load that was stopped (by a rejected navigation, a new load or stop()).
constexpr int CHROMIUM_ABORTED = -3;
constexpr int NSURL_ERROR_CANCELLED = -999;
// WebEngineView.HttpErrorDomain: the server answered with an error status. Such answers are pages.
constexpr int HTTP_ERROR_DOMAIN = 4;

const char *const VIEW_QML = R"(
import QtQuick
import QtWebEngine
import QtWebChannel

WebEngineView {
    id: view
    required property QtObject events
    required property QtObject messages

    webChannel: WebChannel { id: channel }
    // As on the device, a failed load leaves the page blank; the application shows its own panel.
    settings.errorPageEnabled: false

    onNavigationRequested: request => {
        if (!events.decide(request.url, true, request.isMainFrame))
            request.reject()
    }
    // No window is ever opened; the request is only shown to the delegate.
    onNewWindowRequested: request => events.decide(request.requestedUrl, false, false)
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadFailedStatus)
            events.failed(info.errorCode, info.errorDomain, info.errorString)
    }
    Component.onCompleted: channel.registerObject("vintariMessages", messages)

    function setUserScript(source) {
        userScripts.collection = source === "" ? [] : [{
            name: "vintari-message-handlers",
            sourceCode: source,
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.MainWorld
        }]
    }
}
)";

// Defines window.webkit.messageHandlers.<name>.postMessage for the given names; messages posted before
// the channel is up wait for it. A body that is not a string goes as "not a text".
const char *const HANDLERS_JS = R"(
(function (names) {
    var sink = null, waiting = [];
    function send(name, body) {
        var message = [name, typeof body === "string", typeof body === "string" ? body : ""];
        if (sink) sink.post(message[0], message[1], message[2]); else waiting.push(message);
    }
    var handlers = {};
    names.forEach(function (name) {
        handlers[name] = { postMessage: function (body) { send(name, body); } };
    });
    window.webkit = { messageHandlers: handlers };
    var tries = 0;
    (function connect() {
        if (!(window.qt && qt.webChannelTransport)) {
            if (++tries < 500) setTimeout(connect, 10);
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            sink = channel.objects.vintariMessages;
            waiting.forEach(function (m) { sink.post(m[0], m[1], m[2]); });
            waiting = [];
        });
    })();
})(%1);
)";

QQmlEngine &viewEngine()
{
    // Destroyed with the application, after the views (which the application's views own).
    static QPointer<QQmlEngine> engine;
    if (!engine)
        engine = new QQmlEngine(QCoreApplication::instance());
    return *engine;
}

QString webChannelScript()
{
    static const QString script = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(webLog) << "qwebchannel.js is not in the resources: pages cannot post messages";
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }();
    return script;
}

// Where the view's QML signals arrive.
class ViewEvents : public QObject {
    Q_OBJECT
public:
    explicit ViewEvents(WebEngine::Events events) : events_(std::move(events)) {}

    Q_INVOKABLE bool decide(const QUrl &url, bool hasTargetFrame, bool mainFrame)
    {
        const NSURLRequest request = [&] {
            if (const auto parsed = NSURL::URLWithString(url.toString(QUrl::FullyEncoded)))
                return NSURLRequest::requestWithURL(*parsed);
            return NSURLRequest::withoutURL();
        }();
        const std::optional<WKFrameInfo> frame =
            hasTargetFrame ? std::optional<WKFrameInfo>(WKFrameInfo(mainFrame)) : std::nullopt;
        return events_.decide(WKNavigationAction(request, frame)) ==
               WKNavigationActionPolicy::WKNavigationActionPolicyAllow;
    }

    Q_INVOKABLE void failed(int code, int domain, const QString &description)
    {
        if (domain == HTTP_ERROR_DOMAIN)
            return;
        events_.failed(NSError{QStringLiteral("NSURLErrorDomain"),
                               code == CHROMIUM_ABORTED ? NSURL_ERROR_CANCELLED : code, description});
    }

    void message(const QString &name, const QVariant &body) { events_.message(name, body); }

private:
    WebEngine::Events events_;
};

// The one object a page sees.
class PageMessages : public QObject {
    Q_OBJECT
public:
    explicit PageMessages(ViewEvents &events) : events_(events) {}

    Q_INVOKABLE void post(const QString &name, bool isString, const QString &value)
    {
        events_.message(name, isString ? QVariant(value) : QVariant());
    }

private:
    ViewEvents &events_;
};

class QtWebEngineView final : public WebEngine {
public:
    QtWebEngineView(bool javaScriptEnabled, Events events)
    {
        // Both belong to the item, so that a signal of an item on its way out still finds them.
        auto *viewEvents = new ViewEvents(std::move(events));
        auto *messages = new PageMessages(*viewEvents);
        QQmlComponent component(&viewEngine());
        component.setData(VIEW_QML, QUrl(QStringLiteral("WebView.qml")));
        if (!component.isReady())
            qFatal("The web view cannot be made: %s", qPrintable(component.errorString()));
        QObject *made = component.createWithInitialProperties(
            {{QStringLiteral("events"), QVariant::fromValue<QObject *>(viewEvents)},
             {QStringLiteral("messages"), QVariant::fromValue<QObject *>(messages)}});
        item_.reset(qobject_cast<QQuickItem *>(made));
        if (!item_)
            qFatal("The web view cannot be made: %s", qPrintable(component.errorString()));
        viewEvents->setParent(item_.get());
        messages->setParent(item_.get());
        if (QObject *settings = item_->property("settings").value<QObject *>())
            settings->setProperty("javascriptEnabled", javaScriptEnabled);
    }

    ~QtWebEngineView() override
    {
        item_->setParentItem(nullptr);
        item_->setVisible(false);
        // The browser engine may still be inside one of the view's signals.
        item_.release()->deleteLater();
    }

    QQuickItem *item() override { return item_.get(); }

    void load(const QUrl &url) override { item_->setProperty("url", url); }

    bool canGoBack() const override { return item_->property("canGoBack").toBool(); }

    void goBack() override { QMetaObject::invokeMethod(item_.get(), "goBack"); }

    void setMessageHandlerNames(const QStringList &names) override
    {
        QString source;
        if (!names.isEmpty()) {
            const QString handlers = QString::fromUtf8(
                QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
            source = webChannelScript() + QStringLiteral("\n") + QString::fromUtf8(HANDLERS_JS).arg(handlers);
        }
        QMetaObject::invokeMethod(item_.get(), "setUserScript", Q_ARG(QVariant, source));
    }

private:
    std::unique_ptr<QQuickItem> item_;
};

} // namespace

std::unique_ptr<WebEngine> makeQtWebEngine(bool javaScriptEnabled, WebEngine::Events events)
{
    return std::make_unique<QtWebEngineView>(javaScriptEnabled, std::move(events));
}

} // namespace ios

#include "QtWebEngine.moc"
