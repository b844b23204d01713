#include "WidgetReload.h"

#include "platform/ios/widgetkit/WidgetCenter.h"

namespace vintari {

void vintariReloadWidgets()
{
    ios::WidgetCenter::shared().reloadAllTimelines();
}

} // namespace vintari

extern "C" void vintari_reload_widgets()
{
    vintari::vintariReloadWidgets();
}
