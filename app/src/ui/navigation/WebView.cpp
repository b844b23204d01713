/*
 * Joins pages to the web view through replaceable callbacks. The back state forwards to whatever
 * pair was last set, and the bridge forwards messages to C++ functions or to QML functions wrapped
 * in them. The address query is built from the analytics state at the time of the call.
 */
#include "ui/navigation/WebView.h"

#include "data/analytics/AnalyticsClient.h"
#include "di/AppDependencies.h"
#include "glue/Platform.h"

#include <QLoggingCategory>

namespace vintari {

namespace {

Q_LOGGING_CATEGORY(bridgeLog, "vintari.webbridge")

// A QML function called with the arguments; a failure in it is the page's own and only logged.
void callFunction(QJSValue function, const QJSValueList &arguments)
{
    if (!function.isCallable())
        return;
    const QJSValue result = function.call(arguments);
    if (result.isError())
        qCWarning(bridgeLog) << "bridge callback failed:" << result.toString();
}

} // namespace

QString webAppQuery()
{
    const AnalyticsClient &analytics = AppDependencies::instance().analytics();
    if (analytics.enabled())
        return QStringLiteral("native=1&aid=") + analytics.anonymousId();
    return QStringLiteral("native=1&analytics=0");
}

WebViewBackState::WebViewBackState(QObject *parent)
    : QObject(parent), canGoBack_([] { return false; }), goBack_([] {})
{
}

void WebViewBackState::setCallbacks(CanGoBack canGoBack, GoBack goBack)
{
    canGoBack_ = std::move(canGoBack);
    goBack_ = std::move(goBack);
}

// Leaves both callbacks empty, so back and open do nothing until one is set.
WebBridge::WebBridge(QObject *parent) : QObject(parent) {}

WebBridge::WebBridge(OnBack onBack, OnOpen onOpen, QObject *parent)
    : QObject(parent), onBack_(std::move(onBack)), onOpen_(std::move(onOpen))
{
}

void WebBridge::back() const
{
    if (onBack_)
        onBack_();
}

void WebBridge::open(const QString &fragment) const
{
    if (onOpen_)
        onOpen_(fragment);
}

void WebPages::openInSystem(const QString &url) const
{
    openUrl(url);
}

void WebBridge::setOnBackValue(const QJSValue &value)
{
    onBackValue_ = value;
    // Replaces a callback given in C++. Setting undefined still installs a wrapper, but
    // callFunction skips a value that is not callable.
    onBack_ = [value] { callFunction(value, {}); };
}

void WebBridge::setOnOpenValue(const QJSValue &value)
{
    onOpenValue_ = value;
    onOpen_ = [value](const QString &fragment) { callFunction(value, {QJSValue(fragment)}); };
}

} // namespace vintari
