// The four tabs of the bottom bar and of the tab shell, numbered in the order the bar shows them. QML
// reads them as AppTab.SCHEDULE and so on.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vintari {

namespace tabs {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppTab)

enum class AppTab { SCHEDULE, NAVIGATOR, CENTER, MENU };
Q_ENUM_NS(AppTab)
} // namespace tabs

using tabs::AppTab;

} // namespace vintari
