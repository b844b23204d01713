// One room of room search: its name with an optional route button, then a line per occupied slot with
// the weekday, the time, the subject and, when there is one, the parity and the groups.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    property string room
    // RoomSlotRow records, in the order they show.
    property var roomSlots: []
    // Called without arguments; no route button without it.
    property var onRoute: null
    property string routeLabel

    implicitHeight: column.implicitHeight + 28
    radius: 12
    color: Theme.colorScheme.surfaceVariant

    Column {
        id: column
        x: 14
        y: 14
        width: root.width - 28

        RowLayout {
            width: parent.width
            spacing: 0

            Text {
                objectName: "roomCardName"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.room
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.colorScheme.primary
                font.family: Theme.typography.titleMedium.font.family
                font.pixelSize: Theme.typography.titleMedium.font.pixelSize
                font.letterSpacing: Theme.typography.titleMedium.font.letterSpacing
                font.weight: Font.Bold
            }

            TextButton {
                objectName: "roomCardRoute"
                visible: typeof root.onRoute === "function"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredHeight: 40
                topInset: 0
                bottomInset: 0
                topPadding: 10
                bottomPadding: 10
                text: root.routeLabel
                onClicked: root.onRoute()
            }
        }

        Item {
            width: 1
            height: 6
        }

        Repeater {
            model: root.roomSlots

            RowLayout {
                id: slotLine
                objectName: "roomSlot"
                required property var modelData
                width: parent.width
                spacing: 0

                Text {
                    objectName: "roomSlotDay"
                    Layout.preferredWidth: 35
                    Layout.alignment: Qt.AlignTop
                    text: slotLine.modelData.day
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.colorScheme.onSurfaceVariant
                    font.family: Theme.typography.labelSmall.font.family
                    font.pixelSize: Theme.typography.labelSmall.font.pixelSize
                    font.letterSpacing: Theme.typography.labelSmall.font.letterSpacing
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "roomSlotTime"
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignTop
                    text: slotLine.modelData.time
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.colorScheme.primary
                    font: Theme.typography.labelSmall.font
                }
                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    bottomPadding: 4

                    Text {
                        objectName: "roomSlotSubject"
                        width: parent.width
                        text: slotLine.modelData.subject
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.colorScheme.onSurface
                        font: Theme.typography.bodySmall.font
                    }
                    Text {
                        objectName: "roomSlotDetail"
                        width: parent.width
                        visible: slotLine.modelData.detail !== ""
                        text: slotLine.modelData.detail
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.colorScheme.onSurfaceVariant
                        font: Theme.typography.labelSmall.font
                    }
                }
            }
        }
    }
}
