// A one-line tinted card above the day pager: a text and an action word, clickable as a whole. The text
// wraps in the room the action word leaves it; the word keeps its place at the trailing edge.
import QtQuick
import Vintari

Item {
    id: root

    property string text
    property string action
    property var onClick: null

    implicitHeight: card.implicitHeight + 12

    Accessible.role: Accessible.Button
    Accessible.name: root.text + ", " + root.action
    Accessible.onPressAction: if (typeof root.onClick === "function") root.onClick()

    Rectangle {
        id: card
        objectName: "bannerCard"
        x: 12
        y: 6
        width: root.width - 24
        implicitHeight: Math.max(label.implicitHeight, actionLabel.implicitHeight) + 20
        height: implicitHeight
        radius: 10
        color: Theme.colorScheme.primaryContainer

        Text {
            id: label
            objectName: "bannerText"
            anchors.left: parent.left
            anchors.right: actionLabel.left
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.colorScheme.onPrimaryContainer
            font: Theme.typography.bodySmall.font
            lineHeight: Theme.typography.bodySmall.lineHeight
            lineHeightMode: Text.FixedHeight
        }

        Text {
            id: actionLabel
            objectName: "bannerAction"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.action
            color: Theme.colorScheme.onPrimaryContainer
            font.family: Theme.typography.labelMedium.font.family
            font.pixelSize: Theme.typography.labelMedium.font.pixelSize
            font.letterSpacing: Theme.typography.labelMedium.font.letterSpacing
            font.weight: Font.Bold
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: if (typeof root.onClick === "function") root.onClick()
        }

        // Over the texts.
        LazyRipple {
            area: area
            host: card
            clipRadius: card.radius
            color: Qt.rgba(Theme.colorScheme.onPrimaryContainer.r, Theme.colorScheme.onPrimaryContainer.g,
                           Theme.colorScheme.onPrimaryContainer.b, 0.12)
        }
    }
}
