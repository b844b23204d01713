/*
 * Builds one widget picture from a QML engine, a window that is not shown here and the frame
 * component filled from entry and appearance. The constructor does all the work; view() and grab()
 * only read the result. When creation fails, frame_ stays null and errors_ holds the reason.
 */
#include "WidgetScene.h"

#include "SystemSymbols.h"
#include "WidgetHost.h"

#include "platform/ios/uikit/UIColor.h"

#include <QQmlComponent>
#include <QSGRendererInterface>

namespace ios {

std::unique_ptr<QQmlEngine> makeHostEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    // The engine takes ownership of the provider.
    engine->addImageProvider(QStringLiteral("system"), new SystemSymbols);
    return engine;
}

void WidgetScene::useSoftwareRendering()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

WidgetScene::WidgetScene(const StaticConfiguration &widget, const AnyTimelineEntry &entry,
                         const WidgetAppearance &appearance, const QDateTime &now)
    : engine_(makeHostEngine()), window_(std::make_unique<QQuickWindow>())
{
    const QSizeF points = widgetFamilySize(appearance.family);
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/vintari-widget-host/WidgetFrame.qml")));
    const UIUserInterfaceStyle style = appearance.dark ? UIUserInterfaceStyle::Dark : UIUserInterfaceStyle::Light;
    QObject *made = component.createWithInitialProperties({
        {QStringLiteral("content"), widget.content()},
        {QStringLiteral("entryValue"), entry.value},
        {QStringLiteral("family"), widgetFamilyName(appearance.family)},
        {QStringLiteral("colorScheme"), appearance.dark ? QStringLiteral("dark") : QStringLiteral("light")},
        {QStringLiteral("now"), now},
        {QStringLiteral("layoutDirection"), static_cast<int>(appearance.direction)},
        {QStringLiteral("frameSize"), points},
        {QStringLiteral("backdrop"), UIColor::systemBackgroundColor(style)},
        {QStringLiteral("zoom"), appearance.scale},
    });
    errors_ = component.errorString();
    frame_.reset(qobject_cast<QQuickItem *>(made));
    // The component may have made an object that is no item; frame_ does not own it then, so it is
    // deleted here. Deleting null does nothing.
    if (!frame_) {
        delete made;
        return;
    }
    // The frame is measured in points, the window in pixels: 364 by 170 at scale 2 gives 728 by
    // 340.
    const QSize pixels = (points * appearance.scale).toSize();
    window_->resize(pixels);
    window_->setColor(UIColor::systemBackgroundColor(style));
    frame_->setParentItem(window_->contentItem());
}

WidgetScene::~WidgetScene()
{
    // The item goes before the window whose content item is its parent; the engine, declared
    // first, outlives both.
    frame_.reset();
    window_.reset();
}

QQuickItem *WidgetScene::view() const
{
    return frame_ ? frame_->property("view").value<QQuickItem *>() : nullptr;
}

QImage WidgetScene::grab()
{
    return window_->grabWindow();
}

} // namespace ios
