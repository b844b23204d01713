/*
 * Gives the rest of the app its iOS services: sharing a file, opening links, the clipboard, device
 * and screen details, and the construction of the preferences store and HTTP client. The public
 * functions call `platformValues` before they touch the system, except `formatScreenMetrics`,
 * which works on its arguments alone. Sharing and opening a link do nothing visible when there is
 * no controller or valid URL, and report nothing to the caller.
 */
#include "glue/Platform.h"

#include "glue/PlatformValues.h"
#include "platform/ios/foundation/Foundation.h"
#include "platform/ios/uikit/UIKit.h"

#include <QString>

#include <charconv>
#include <climits>
#include <cmath>

namespace vintari {

namespace {

// Looks for the key window's root controller in the first connected scene, then falls back to the
// application's own key window. Null when neither has one, so callers must check.
std::shared_ptr<ios::UIViewController> presentingController()
{
    ios::UIApplication &application = ios::UIApplication::sharedApplication();
    const QList<std::shared_ptr<ios::UIScene>> scenes = application.connectedScenes();
    // `value(0)` gives a null pointer for an empty list, and the cast keeps it null, so having no
    // scenes leads to the fallback.
    if (const auto scene = std::dynamic_pointer_cast<ios::UIWindowScene>(scenes.value(0))) {
        for (const std::shared_ptr<ios::UIWindow> &window : scene->windows()) {
            if (window->isKeyWindow()) {
                if (std::shared_ptr<ios::UIViewController> root = window->rootViewController())
                    return root;
                break;
            }
        }
    }
    const std::shared_ptr<ios::UIWindow> keyWindow = application.keyWindow();
    return keyWindow ? keyWindow->rootViewController() : nullptr;
}

// The caller names the file after outside data (a group's name): it must not reach another folder.
QString safeFileName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    // These two names mean folders even without a slash: ".." becomes "__", while a name such as
    // "a.b" keeps its dot.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name;
}

// Cuts towards zero, so 390.7 gives 390. The range is checked before the cast because converting
// an out-of-range double to an integer is undefined, and NaN is checked first because it fails
// both comparisons.
qint32 pointsOf(ios::CGFloat value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return qint32(std::trunc(value));
}

QString scaleText(ios::CGFloat scale)
{
    // The largest finite double has 309 digits in fixed notation, so 400 characters leave room.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, scale, std::chars_format::fixed);
    QString text = error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString::number(scale);
    // A whole number gets a decimal part, so 3 reads "3.0" and 2.5 stays "2.5"; infinity and NaN
    // are left as they are.
    if (std::isfinite(scale) && !text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

} // namespace

void shareText(const QString &text, const QString &fileName)
{
    platformValues();
    // No separator is added, so the path relies on the temporary directory ending in "/".
    const QString path = ios::NSTemporaryDirectory() + safeFileName(fileName);
    ios::NSString(text).writeToFile(path, true, ios::NSUTF8StringEncoding);
    const ios::NSURL url = ios::NSURL::fileURLWithPath(path);
    const std::shared_ptr<ios::UIViewController> presenting = presentingController();
    // The file has already been written by now; only the share sheet is skipped.
    if (!presenting)
        return;
    presenting->presentViewController(ios::UIActivityViewController::create({url}), true);
}

std::unique_ptr<platform::PreferencesStore> createDataStore()
{
    platformValues();
    const std::optional<ios::NSURL> documents = ios::NSFileManager::defaultManager().URLForDirectory(
        ios::NSDocumentDirectory, ios::NSUserDomainMask, std::nullopt, false);
    // Without the folder the store has no file to read or write: it is empty and every commit fails.
    const QString path = documents ? documents->path() + QStringLiteral("/vintari_prefs.preferences_pb")
                                   : QString();
    return std::make_unique<platform::PreferencesStore>(path);
}

std::unique_ptr<platform::HttpClient> createHttpClient(platform::HttpTimeouts timeouts)
{
    platformValues();
    return std::make_unique<platform::HttpClient>(timeouts);
}

QString getPlatformName()
{
    platformValues();
    return QStringLiteral("iOS ") + ios::UIDevice::currentDevice().systemVersion();
}

ios::NSLocale calendarLocale(const QString &languageTag)
{
    platformValues();
    // Turns a language tag into the underscore form of a locale identifier: "en-US" becomes
    // "en_US".
    return ios::NSLocale(QString(languageTag).replace(QLatin1Char('-'), QLatin1Char('_')));
}

QString screenMetrics()
{
    platformValues();
    const ios::UIScreen &screen = ios::UIScreen::mainScreen();
    const ios::CGRect bounds = screen.bounds();
    return formatScreenMetrics(bounds.size.width, bounds.size.height, screen.scale(),
                               ios::UIDevice::currentDevice().model());
}

QString formatScreenMetrics(ios::CGFloat width, ios::CGFloat height, ios::CGFloat scale, const QString &model)
{
    // For 390, 844, 3 and "iPhone" this gives "390x844pt scale=3.0 model=iPhone". Scale and model
    // are filled in by one `arg` call, so a "%" sequence inside the scale text or model is not
    // taken for a placeholder.
    return QStringLiteral("%1x%2pt scale=%3 model=%4")
        .arg(pointsOf(width))
        .arg(pointsOf(height))
        .arg(scaleText(scale), model);
}

void openUrl(const QString &url)
{
    platformValues();
    const std::optional<ios::NSURL> nsUrl = ios::NSURL::URLWithString(url);
    if (!nsUrl)
        return;
    ios::UIApplication::sharedApplication().openURL(*nsUrl);
}

void copyText(const QString &text)
{
    platformValues();
    ios::UIPasteboard::generalPasteboard().setString(text);
}

QString networkStatus()
{
    platformValues();
    // A constant: no connectivity is measured, so callers can't use it to tell online from
    // offline.
    return QStringLiteral("unknown");
}

} // namespace vintari
