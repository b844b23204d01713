// A round 48 by 48 icon button of a top bar, with the press ripple; its picture is its content.
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

Item {
    id: button

    property string description
    // Called on a tap.
    property var action: null

    width: 48
    height: 48
    Accessible.role: Accessible.Button
    Accessible.name: description
    Accessible.onPressAction: if (typeof action === "function") action()

    Ripple {
        anchors.fill: parent
        clipRadius: 24
        pressed: area.pressed
        anchor: area
        active: area.pressed
        color: Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                       Theme.colorScheme.onSurface.b, 0.12)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (typeof button.action === "function") button.action()
    }
}
