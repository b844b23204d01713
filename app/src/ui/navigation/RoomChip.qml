// A room drawn as a small chip. Given an action it becomes a coloured button with footprints that
// opens a route to the room; without one it is grey, ignores taps and describes nothing of its own.
// Given less width than its text takes, the text wraps at word boundaries and the chip grows taller.
import QtQuick
import Vintari

Item {
    id: root

    property string room
    // Called on a tap.
    property var onOpen: null

    readonly property bool openable: typeof onOpen === "function"
    readonly property color contentColor: openable ? Theme.colorScheme.onSecondaryContainer
                                                   : Theme.colorScheme.onSurfaceVariant
    readonly property int startPadding: openable ? 8 : 10
    readonly property int endPadding: 10

    readonly property real iconSpace: openable ? 16 + 4 : 0
    // The most the chip may take: it keeps the width of its room on one line up to it and wraps beyond.
    property real availableWidth: Infinity

    implicitWidth: iconSpace + Math.ceil(roomWidth.advanceWidth) + startPadding + endPadding
    implicitHeight: Math.max(30, roomText.height + 10)
    width: Math.max(0, Math.min(implicitWidth, availableWidth))

    Accessible.role: openable ? Accessible.Button : Accessible.StaticText
    Accessible.name: openable ? LocalStrings.strings.navHowToGet + ": " + room : ""
    Accessible.ignored: !openable
    Accessible.onPressAction: if (openable) root.onOpen()

    // The room on one line, measured apart from the text, whose own measure follows its wrapping.
    TextMetrics {
        id: roomWidth
        font: roomText.font
        text: root.room
    }

    PressClickable {
        objectName: "roomChipPress"
        anchors.fill: parent
        radius: 15
        enabled: root.openable
        onClicked: root.onOpen()

        Rectangle {
            objectName: "roomChipShape"
            anchors.fill: parent
            radius: 15
            clip: true
            color: root.openable ? Theme.colorScheme.secondaryContainer : Theme.colorScheme.surfaceVariant

            Row {
                id: content
                anchors.fill: parent
                anchors.leftMargin: root.startPadding
                anchors.rightMargin: root.endPadding
                spacing: 4

                Icon {
                    id: footprints
                    objectName: "roomChipFootprints"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.openable
                    drawable: Res.drawable.ic_footprints
                    size: 16
                    color: root.contentColor
                }

                Text {
                    id: roomText
                    objectName: "roomChipText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(Math.ceil(roomWidth.advanceWidth), content.width - root.iconSpace)
                    text: root.room
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: root.contentColor
                    font.pixelSize: Theme.typography.labelLarge.font.pixelSize
                    font.letterSpacing: Theme.typography.labelLarge.font.letterSpacing
                    font.weight: 600
                    lineHeight: Theme.typography.labelLarge.lineHeight
                    lineHeightMode: Text.FixedHeight
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: root.openable
                }
            }
        }
    }
}
