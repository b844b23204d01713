#include "platform/ios/widgetkit/StaticConfiguration.h"

namespace ios {

StaticConfiguration &StaticConfiguration::configurationDisplayName(LocalizedText name)
{
    displayName_ = std::move(name);
    return *this;
}

StaticConfiguration &StaticConfiguration::description(LocalizedText text)
{
    description_ = std::move(text);
    return *this;
}

StaticConfiguration &StaticConfiguration::supportedFamilies(QList<WidgetFamily> families)
{
    families_ = std::move(families);
    return *this;
}

} // namespace ios
