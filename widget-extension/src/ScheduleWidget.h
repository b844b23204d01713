// The plug-in's entry: the one widget of the extension, the schedule of the followed group.
#pragma once

#include "platform/ios/widgetkit/WidgetExtension.h"

#include <QObject>

namespace vintari::widget {

class ScheduleWidget final : public QObject, public ios::WidgetExtension {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IosWidgetExtension_iid FILE "../VintariWidget.json")
    Q_INTERFACES(ios::WidgetExtension)

public:
    [[nodiscard]] ios::StaticConfiguration widget(const ios::WidgetHostEnvironment &host) const override;
};

} // namespace vintari::widget
