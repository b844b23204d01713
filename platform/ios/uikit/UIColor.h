// UIKit's system colours that change with the appearance, resolved for one style. Header-only, so that
// a widget program can draw with them without linking the rest of UIKit.
#pragma once

#include "platform/ios/uikit/UITraitCollection.h"

#include <QColor>

namespace ios::UIColor {

// Behind a screen's content: white in the light appearance, black in the dark one.
[[nodiscard]] inline QColor systemBackgroundColor(UIUserInterfaceStyle style)
{
    return style == UIUserInterfaceStyle::Dark ? QColor(Qt::black) : QColor(Qt::white);
}

// The primary text colour, the opposite of the background.
[[nodiscard]] inline QColor labelColor(UIUserInterfaceStyle style)
{
    return style == UIUserInterfaceStyle::Dark ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace ios::UIColor
