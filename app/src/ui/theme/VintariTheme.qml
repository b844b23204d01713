// The root theme every screen is drawn in: picks the dark flag and the palette for the theme mode,
// publishes the colour scheme through the Theme singleton, and colours the stock Material controls to
// match.
import QtQuick
import QtQuick.Controls.Material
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

    Item {
        id: contentHolder
        anchors.fill: parent
    }
}
