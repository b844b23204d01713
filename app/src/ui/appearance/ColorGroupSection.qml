// One group of colour roles in the editor: its title, then a card with a row per role, divided by lines.
import QtQuick
import Vintari

Column {
    id: section

    property string title
    // ColorEntry records of the group, in order.
    property var entries: []
    property var strings: LocalStrings.strings
    // The palette shown, a CustomThemeColors.
    property var colors
    // Called with the tapped entry.
    property var onPick: null

    StyledText {
        objectName: "groupTitle"
        width: parent.width
        startPadding: 4
        topPadding: 12
        bottomPadding: 8
        text: section.title
        color: Theme.colorScheme.onSurfaceVariant
        textStyle: Theme.typography.titleSmall
        weight: 600
    }
    Rectangle {
        width: parent.width
        height: rows.implicitHeight
        radius: 20
        color: Theme.colorScheme.surface

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: section.entries
                Column {
                    id: entryItem
                    required property var modelData
                    required property int index
                    width: rows.width

                    Rectangle {
                        objectName: "roleDivider"
                        visible: entryItem.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.colorScheme.outlineVariant
                    }
                    ColorRow {
                        objectName: "role_" + entryItem.modelData.key
                        width: parent.width
                        label: AppearanceRules.roleName(section.strings, entryItem.modelData.key)
                        hint: AppearanceRules.roleHint(section.strings, entryItem.modelData.key)
                        color: section.colors ? AppearanceRules.roleValue(section.colors, entryItem.modelData.key) : 0
                        onClick: () => {
                            if (typeof section.onPick === "function")
                                section.onPick(entryItem.modelData)
                        }
                    }
                }
            }
        }
    }
}
