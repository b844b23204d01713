// A continuous slider: a 4 high track, filled from the start edge to a 20 wide round thumb in one tint
// (primary unless given), the rest of the track in surfaceVariant; mirrored in right-to-left layouts.
// Value, range and the moved signal are the stock Slider's.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

T.Slider {
    id: control

    property color tint: Theme.colorScheme.primary

    readonly property color activeColor: enabled ? tint : Qt.rgba(Theme.colorScheme.onSurface.r,
                                                                  Theme.colorScheme.onSurface.g,
                                                                  Theme.colorScheme.onSurface.b, 0.38)

    implicitWidth: 200
    implicitHeight: 48
    padding: 0
    live: true

    // The track runs between the centres of the thumb at its two ends, where the slider reads positions.
    background: Item {
        x: control.leftPadding + 10
        width: control.availableWidth - 20
        height: control.height

        Rectangle {
            objectName: "sliderTrack"
            y: (parent.height - height) / 2
            width: parent.width
            height: 4
            radius: 2
            color: control.enabled ? Theme.colorScheme.surfaceVariant
                                   : Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                                             Theme.colorScheme.onSurface.b, 0.12)
        }
        Rectangle {
            objectName: "sliderActiveTrack"
            x: control.mirrored ? parent.width - width : 0
            y: (parent.height - height) / 2
            width: control.position * parent.width
            height: 4
            radius: 2
            color: control.activeColor
        }
    }

    handle: Item {
        objectName: "sliderThumb"
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: (control.height - height) / 2
        width: 20
        height: 20

        Ripple {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 40
            height: 40
            pressed: control.pressed
            active: control.pressed || control.visualFocus || control.hovered
            color: Qt.rgba(control.tint.r, control.tint.g, control.tint.b, 0.12)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: control.activeColor
        }
    }
}
