// The end-of-year card above the day pager: moving on to next year's group (dismiss and accept buttons)
// or the end of study (a single close button, which accepts). The buttons stand at the trailing edge.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

Item {
    id: root

    // A YearTransitionPrompt case.
    property var prompt
    property var strings: LocalStrings.strings
    property var onAccept: null
    property var onDismiss: null

    readonly property var texts: DialogRules.yearBannerTexts(prompt, strings)

    implicitHeight: card.height + 12

    component BannerButton: TextButton {
        property bool bold: false
        topInset: 0
        bottomInset: 0
        contentColor: Theme.colorScheme.onPrimaryContainer
        weight: bold ? Font.Bold : Font.Medium
    }

    Rectangle {
        id: card
        objectName: "yearBannerCard"
        x: 12
        y: 6
        width: root.width - 24
        height: column.implicitHeight + 20
        radius: 10
        color: Theme.colorScheme.primaryContainer

        Column {
            id: column
            x: 12
            y: 10
            width: parent.width - 24

            Text {
                objectName: "yearBannerTitle"
                width: parent.width
                text: root.texts.title
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onPrimaryContainer
                font.family: Theme.typography.labelLarge.font.family
                font.pixelSize: Theme.typography.labelLarge.font.pixelSize
                font.letterSpacing: Theme.typography.labelLarge.font.letterSpacing
                font.weight: Font.Bold
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: "yearBannerMessage"
                width: parent.width
                text: root.texts.message
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onPrimaryContainer
                font: Theme.typography.bodySmall.font
                lineHeight: Theme.typography.bodySmall.lineHeight
                lineHeightMode: Text.FixedHeight
            }
            Item { width: 1; height: 6 }
            Item {
                width: parent.width
                height: buttons.implicitHeight

                Row {
                    id: buttons
                    anchors.right: parent.right
                    spacing: 4

                    BannerButton {
                        objectName: "yearBannerDismiss"
                        visible: root.texts.showDismiss
                        text: root.texts.dismissLabel
                        onClicked: if (typeof root.onDismiss === "function") root.onDismiss()
                    }
                    BannerButton {
                        objectName: "yearBannerAccept"
                        bold: true
                        text: root.texts.acceptLabel
                        onClicked: if (typeof root.onAccept === "function") root.onAccept()
                    }
                }
            }
        }
    }
}
