// The device's appearance, light or dark, as UIKit reports it in its trait collection. The desktop's
// appearance is read from the application palette: dark when the window colour's lightness is below
// one half. Main thread only.
#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace ios {

enum class UIUserInterfaceStyle { Unspecified, Light, Dark };

class UITraitCollection {
public:
    // The traits in effect now; a test's override wins over the desktop palette.
    [[nodiscard]] static UITraitCollection currentTraitCollection();

    // Calls the action after each change of the appearance, until the context object is destroyed.
    static QMetaObject::Connection registerForUserInterfaceStyleChanges(QObject *context,
                                                                        std::function<void()> action);

    [[nodiscard]] UIUserInterfaceStyle userInterfaceStyle() const { return style_; }

private:
    explicit UITraitCollection(UIUserInterfaceStyle style) : style_(style) {}

    UIUserInterfaceStyle style_;
};

} // namespace ios

namespace ios::testing {

// Makes the appearance Light or Dark whatever the palette says; Unspecified follows the palette again.
void overrideUserInterfaceStyle(UIUserInterfaceStyle style);

} // namespace ios::testing
