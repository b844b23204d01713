// One widget drawn by the host as on the phone's screen: the entry in a family's frame on the system
// background, the container painted behind home-screen families. Without a window on screen it draws
// into an image, which the host's render mode and the tests take.
#pragma once

#include "platform/ios/widgetkit/StaticConfiguration.h"

#include <QDateTime>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

namespace ios {

struct WidgetAppearance {
    WidgetFamily family = WidgetFamily::systemSmall;
    bool dark = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // Pixels per point of the image.
    qreal scale = 2;
};

// A QML engine with what the host gives every widget view: the system's symbol images.
[[nodiscard]] std::unique_ptr<QQmlEngine> makeHostEngine();

class WidgetScene {
public:
    // Draws with the software scene graph; call before the process makes its first Qt Quick window.
    static void useSoftwareRendering();

    WidgetScene(const StaticConfiguration &widget, const AnyTimelineEntry &entry, const WidgetAppearance &appearance,
                const QDateTime &now);
    ~WidgetScene();

    // The widget program's view; null when its component failed (see errors()).
    [[nodiscard]] QQuickItem *view() const;
    [[nodiscard]] QString errors() const { return errors_; }
    [[nodiscard]] QImage grab();

private:
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> frame_;
    QString errors_;
};

} // namespace ios
