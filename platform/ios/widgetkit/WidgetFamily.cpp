#include "platform/ios/widgetkit/WidgetFamily.h"

#include <array>
#include <utility>

namespace ios {

namespace {

constexpr std::array<std::pair<WidgetFamily, const char *>, 6> families{{
    {WidgetFamily::systemSmall, "systemSmall"},
    {WidgetFamily::systemMedium, "systemMedium"},
    {WidgetFamily::systemLarge, "systemLarge"},
    {WidgetFamily::accessoryInline, "accessoryInline"},
    {WidgetFamily::accessoryCircular, "accessoryCircular"},
    {WidgetFamily::accessoryRectangular, "accessoryRectangular"},
}};

} // namespace

QString widgetFamilyName(WidgetFamily family)
{
    for (const auto &[value, name] : families) {
        if (value == family) {
            return QString::fromLatin1(name);
        }
    }
    return QString::number(static_cast<int>(family));
}

std::optional<WidgetFamily> widgetFamilyFromName(QStringView name)
{
    for (const auto &[value, text] : families) {
        if (name == QLatin1String(text)) {
            return value;
        }
    }
    return std::nullopt;
}

QDebug operator<<(QDebug debug, WidgetFamily family)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << widgetFamilyName(family);
    return debug;
}

} // namespace ios
