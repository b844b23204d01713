// The Material press ripple of a tapped area, made on the first press (or hover, with showsOnHover): until
// then nothing of it exists, so the many tappable things of a first page cost no item for it. It fills
// `host`, over what `host` holds by then.
import QtQuick
import QtQuick.Controls.Material.impl

QtObject {
    id: lazy

    required property MouseArea area
    required property Item host
    property real clipRadius: 0
    property color color
    // Where the wave starts from.
    property Item anchor: area
    // Also shown while the pointer is over the area.
    property bool showsOnHover: false

    readonly property bool wanted: area.pressed || (showsOnHover && area.containsMouse)
    property Item ripple: null
    onWantedChanged: if (wanted && !ripple) ripple = made.createObject(host)

    readonly property Component made: Component {
        Ripple {
            anchors.fill: parent
            clipRadius: lazy.clipRadius
            pressed: lazy.area.pressed
            anchor: lazy.anchor
            active: lazy.wanted
            color: lazy.color
        }
    }
}
