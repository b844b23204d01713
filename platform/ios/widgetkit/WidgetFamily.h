// The sizes a widget is shown in: three on the home screen and three on the lock screen.
#pragma once

#include <QDebug>
#include <QString>
#include <QStringView>

#include <optional>

namespace ios {

enum class WidgetFamily {
    systemSmall,
    systemMedium,
    systemLarge,
    accessoryInline,
    accessoryCircular,
    accessoryRectangular,
};

// The family's own name ("systemSmall"), the form a host's options and messages use.
[[nodiscard]] QString widgetFamilyName(WidgetFamily family);
[[nodiscard]] std::optional<WidgetFamily> widgetFamilyFromName(QStringView name);

QDebug operator<<(QDebug debug, WidgetFamily family);

} // namespace ios
