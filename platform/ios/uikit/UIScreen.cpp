/*
 * Answers questions about the screen and the device with fixed values and a few read from Qt,
 * through singletons made on first use.
 */
#include "UIScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace ios {

UIScreen &UIScreen::mainScreen()
{
    static UIScreen screen;
    return screen;
}

CGRect UIScreen::bounds() const
{
    return CGRect{0, 0, CGSize{390, 844}};
}

CGFloat UIScreen::scale() const
{
    // A program without a QGuiApplication has no primary screen to ask, so it gets 1.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->devicePixelRatio();
    }
    return 1.0;
}

UIDevice &UIDevice::currentDevice()
{
    static UIDevice device;
    return device;
}

QString UIDevice::systemVersion() const
{
    return QSysInfo::productVersion();
}

QString UIDevice::model() const
{
    return QStringLiteral("Desktop");
}

} // namespace ios
