// A ready-made theme's card, drawn in the theme's own colours whatever the current theme is: its
// background, its accents as three dots and its caption; only the highlight border (selected, or its
// family unfolded) takes the current theme's primary.
import QtQuick
import Vintari

PressClickable {
    id: card

    // A ThemePreset.
    required property var preset
    property string name
    property bool selected: false
    property bool open: false
    property var onClick: null

    readonly property var colors: preset.colors

    radius: 12
    implicitHeight: body.implicitHeight + 20
    onClicked: if (typeof onClick === "function") onClick()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppearanceRules.color(card.colors.background)

        Column {
            id: body
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            Item {
                width: parent.width
                height: 16

                Row {
                    anchors.left: parent.left
                    spacing: 4
                    Repeater {
                        model: [card.colors.primary, card.colors.secondary, card.colors.tertiary]
                        Rectangle {
                            required property var modelData
                            width: 16
                            height: 16
                            radius: 8
                            color: AppearanceRules.color(modelData)
                        }
                    }
                }
                Icon {
                    objectName: "presetCheck"
                    anchors.right: parent.right
                    visible: card.selected
                    size: 16
                    drawable: Res.drawable.ms_check
                    color: AppearanceRules.color(card.colors.primary)
                }
            }
            StyledText {
                objectName: "presetName"
                width: parent.width
                text: card.name
                maximumLineCount: 1
                elide: Text.ElideRight
                textStyle: Theme.typography.bodyMedium
                color: AppearanceRules.color(card.colors.onBackground)
            }
        }
    }
    // The border, over the content in the same shape.
    Rectangle {
        objectName: "presetBorder"
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: card.selected || card.open ? 2 : 1
        border.color: card.selected || card.open ? Theme.colorScheme.primary
                                                 : AppearanceRules.color(card.colors.outlineVariant)
    }
}
