// One of the user's own events of a day: its time, text and room. A tap anywhere edits it; the room chip
// routes to the room once the navigator is offered and knows the room.
import QtQuick
import Vintari

Item {
    id: root

    // A DayEvent record.
    required property var event
    // Where a route to the event's room starts.
    property string navFrom: "main-entrance-glk"
    // The day's events and their actions: { events, onAdd, onEdit(event), onOpenRoute(from, to) or none }.
    property var ui: ({})

    readonly property bool routable: typeof ui.onOpenRoute === "function"
    // The height follows this, never the badge's `visible`, which reads false while the page is hidden.
    readonly property bool hasRoom: event.room !== ""

    implicitHeight: content.implicitHeight + 12 + 14

    CardFrame {
        objectName: "dayEventCard"
        anchors.fill: parent
        radius: 18
        color: Theme.colorScheme.surface
        border.width: 1
        border.color: Qt.rgba(Theme.colorScheme.tertiary.r, Theme.colorScheme.tertiary.g,
                              Theme.colorScheme.tertiary.b, 0.45)
        clickable: typeof root.ui.onEdit === "function"
        onClicked: root.ui.onEdit(root.event)

        // Widths follow the card's own, so that the card is as tall when a list places it as it stays (as
        // the lesson card).
        Column {
            id: content
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.top: parent.top
            anchors.topMargin: 12
            width: root.width - 16 - 12

            // The icon, the time and the room chip, centred on one line; the chip takes what the time leaves
            // and a longer room wraps inside it.
            Item {
                id: topRow
                width: parent.width
                implicitHeight: Math.max(30, time.implicitHeight, root.hasRoom ? roomBadge.height : 0)

                Icon {
                    id: icon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    drawable: Res.drawable.ms_sticky_note
                    size: 16
                    color: Theme.colorScheme.tertiary
                }
                StyledText {
                    id: time
                    objectName: "eventTime"
                    anchors.left: icon.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.event.time
                    textStyle: Theme.typography.titleSmall
                    weight: 600
                    color: Theme.colorScheme.tertiary
                }
                RoomBadge {
                    id: roomBadge
                    objectName: "eventRoom"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    availableWidth: topRow.width - icon.width - 6 - time.implicitWidth - 8
                    visible: root.hasRoom
                    room: root.event.room
                    onRoute: root.routable ? target => root.ui.onOpenRoute(root.navFrom, target) : null
                }
            }

            StyledText {
                objectName: "eventText"
                width: parent.width
                topPadding: 4
                text: root.event.text
                textStyle: Theme.typography.bodyLarge
                weight: Font.Medium
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
            }
        }
    }
}
