// A room chip that opens a route to the room once the campus navigator is known to have it. Without
// an action nothing is asked of the navigator.
import QtQuick
import Vintari

Item {
    id: root

    property string room
    // Called with the first room of the text, as the navigator knows it.
    property var onRoute: null

    // As on the chip: the most the badge may take before its room wraps.
    property alias availableWidth: chip.availableWidth

    readonly property bool routable: typeof onRoute === "function"

    implicitWidth: chip.width
    implicitHeight: chip.height

    RoutableRoom {
        id: routableRoom
        room: root.routable ? root.room : ""
    }

    RoomChip {
        id: chip
        objectName: "roomChip"
        room: root.room
        onOpen: root.routable && routableRoom.target !== "" ? () => root.onRoute(routableRoom.target) : null
    }
}
