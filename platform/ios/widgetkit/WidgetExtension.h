// The entry of a widget program, as a Qt plug-in interface: the host loads the plug-in, hands it what
// the phone gives a widget program, and takes the configuration of the program's widget.
#pragma once

#include "platform/ios/widgetkit/PluginBundle.h"
#include "platform/ios/widgetkit/StaticConfiguration.h"

#include <QDateTime>
#include <QString>
#include <QtPlugin>

#include <functional>

namespace ios {

// What the host gives a widget program: its bundle, the folder under which the shared application-group
// containers live, and the clock every "now" of the program reads.
struct WidgetHostEnvironment {
    PluginBundle bundle;
    QString containersRoot;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

class WidgetExtension {
public:
    virtual ~WidgetExtension() = default;

    [[nodiscard]] virtual StaticConfiguration widget(const WidgetHostEnvironment &host) const = 0;
};

} // namespace ios

#define IosWidgetExtension_iid "org.vintari.ios.WidgetExtension/1.0"
Q_DECLARE_INTERFACE(ios::WidgetExtension, IosWidgetExtension_iid)
