// The filled button of every screen: its label as written (never in capitals), in the theme's label
// style and the role's "on" colour, on a pill of the role's colour, with an optional picture before the
// label; greyed while disabled. Every filled button of the application is one of these.
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

ThemedButton {
    id: control

    // The pill's colour; what is drawn on it takes contentColor.
    property color containerColor: Theme.colorScheme.primary
    // A handle of Res.drawable drawn before the label, mirrored in right-to-left layouts; none when unset.
    property var drawable: null

    readonly property bool hasPicture: drawable !== null && drawable !== undefined

    contentColor: Theme.colorScheme.onPrimary
    leftPadding: hasPicture && !mirrored ? 16 : 24
    rightPadding: hasPicture && mirrored ? 16 : 24
    spacing: 8

    contentItem: Item {
        id: content

        readonly property real pictureWidth: control.hasPicture ? 18 + control.spacing : 0

        // From the label's own width, so that a narrower button elides the label rather than grows.
        implicitWidth: pictureWidth + label.implicitWidth
        implicitHeight: label.implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: control.spacing

            Icon {
                visible: control.hasPicture
                anchors.verticalCenter: parent.verticalCenter
                drawable: control.drawable
                size: 18
                autoMirror: true
                color: control.drawnColor
            }
            Text {
                id: label
                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, content.width - content.pictureWidth))
                text: control.text
                font: control.font
                color: control.drawnColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: height / 2
        color: control.enabled ? control.containerColor
                               : Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                                         Theme.colorScheme.onSurface.b, 0.12)

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: height / 2
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus
            color: Qt.rgba(control.contentColor.r, control.contentColor.g, control.contentColor.b, 0.12)
        }
    }
}
