// The root theme every screen is drawn in: picks the dark flag and the palette for the theme mode,
// publishes the colour scheme through the Theme singleton, colours the stock Material controls to match,
// and lays the window's popups out in its own reading direction.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vintari

Item {
    id: root

    // A ThemeMode entry name: "SYSTEM", "LIGHT", "DARK" or "CUSTOM".
    property string themeMode: "DARK"
    // A CustomThemeColors, used only in the mode CUSTOM; undefined for none.
    property var customColors
    default property alias content: contentHolder.data

    readonly property bool dark: Theme.isDark(themeMode, customColors, Theme.systemDark)
    readonly property var colorScheme: Theme.colorSchemeFor(themeMode, customColors, dark)

    Material.theme: dark ? Material.Dark : Material.Light
    Material.primary: colorScheme.primary
    Material.accent: colorScheme.primary
    Material.background: colorScheme.background
    Material.foreground: colorScheme.onBackground

    Binding {
        target: Theme
        property: "colorScheme"
        value: root.colorScheme
    }
    Binding {
        target: Theme
        property: "dark"
        value: root.dark
    }

    // Popups live in the window's overlay, which stands beside this item rather than inside it, so they
    // inherit no direction from here: the overlay takes this item's, and hands it down to every popup.
    Binding {
        target: root.T.Overlay.overlay ? root.T.Overlay.overlay.LayoutMirroring : null
        property: "enabled"
        value: root.LayoutMirroring.enabled
    }
    Binding {
        target: root.T.Overlay.overlay ? root.T.Overlay.overlay.LayoutMirroring : null
        property: "childrenInherit"
        value: true
    }

    Item {
        id: contentHolder
        anchors.fill: parent
    }
}
