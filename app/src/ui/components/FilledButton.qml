// The filled button of every screen: its label as written (never in capitals), in the theme's label
// style and the role's "on" colour, on a pill of the role's colour, with an optional picture before the
// label; greyed while disabled. Every filled button of the application is one of these.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import Vintari

Button {
    id: control

    // The pill's colour and the colour of what is drawn on it.
    property color containerColor: Theme.colorScheme.primary
    property color contentColor: Theme.colorScheme.onPrimary
    // A handle of Res.drawable drawn before the label, mirrored in right-to-left layouts; none when unset.
    property var drawable: null

    readonly property bool hasPicture: drawable !== null && drawable !== undefined
    readonly property color drawnColor: enabled ? contentColor : Qt.rgba(Theme.colorScheme.onSurface.r,
                                                                      Theme.colorScheme.onSurface.g,
                                                                      Theme.colorScheme.onSurface.b, 0.38)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    topInset: 4
    bottomInset: 4
    topPadding: 14
    bottomPadding: 14
    leftPadding: hasPicture && !mirrored ? 16 : 24
    rightPadding: hasPicture && mirrored ? 16 : 24
    spacing: 8

    font.family: Theme.typography.labelLarge.font.family
    font.pixelSize: Theme.typography.labelLarge.font.pixelSize
    font.letterSpacing: Theme.typography.labelLarge.font.letterSpacing
    font.weight: Theme.typography.labelLarge.font.weight
    font.capitalization: Font.MixedCase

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
