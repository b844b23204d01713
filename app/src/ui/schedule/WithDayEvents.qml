// A page above the day's own events and the button that adds one. The events take the height they need
// (scrolling once they need more than the page) and the page takes what is left.
import QtQuick
import Vintari

Item {
    id: root

    // The day's events and their actions: { events, onAdd, onEdit(event), onOpenRoute(from, to) or none }.
    property var ui: ({})
    property var strings: LocalStrings.strings
    default property alias content: page.data

    Item {
        id: page
        objectName: "withDayEventsPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: events.top
    }

    Flickable {
        id: events
        objectName: "withDayEventsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(contentHeight, root.height)
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 12
            spacing: 8

            Repeater {
                model: root.ui.events ?? []
                DayEventCard {
                    required property var modelData
                    width: column.width
                    event: modelData
                    ui: root.ui
                }
            }
            AddEventButton {
                width: column.width
                strings: root.strings
                onClick: root.ui.onAdd ?? null
            }
        }
    }
}
