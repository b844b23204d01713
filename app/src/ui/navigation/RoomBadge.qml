// A room chip that opens a route to the room once the campus navigator is known to have it. Without
// an action nothing is asked of the navigator.
import QtQuick
import Vintari

Item {
    id: root

    property string room
    // Called with the first room of the text, as the navigator knows it.
    property var onRoute: null

    readonly property bool routable: typeof onRoute === "function"

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    RoutableRoom {
        id: routableRoom
        room: root.routable ? root.room : ""
    }

    RoomChip {
        id: chip
        objectName: "roomChip"
        anchors.fill: parent
        room: root.room
        onOpen: root.routable && routableRoom.target !== "" ? () => root.onRoute(routableRoom.target) : null
    }
}
