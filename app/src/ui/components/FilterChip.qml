// A filter chip 32 high: outlined while not selected, filled with a check before its label while selected.
// It only reports taps; the owner decides what is selected. Colours change in 150 ms on the standard curve.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

T.AbstractButton {
    id: control

    property bool selected: false
    // A picture of the icon package before the label while not selected; the check takes its place.
    property string leadingIcon
    property real cornerRadius: 8

    readonly property bool hasIcon: selected || leadingIcon.length > 0
    readonly property color contentColor: !enabled ? fade(Theme.colorScheme.onSurface, 0.38)
                                        : selected ? Theme.colorScheme.onSecondaryContainer
                                        : Theme.colorScheme.onSurfaceVariant

    function fade(c, alpha) {
        return Qt.rgba(c.r, c.g, c.b, c.a * alpha)
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    // The touch target is 48 high; the chip drawn in it is 32.
    implicitHeight: 48
    topInset: 8
    bottomInset: 8
    leftPadding: LayoutMirroring.enabled ? 16 : (hasIcon ? 8 : 16)
    rightPadding: LayoutMirroring.enabled ? (hasIcon ? 8 : 16) : 16
    font: Theme.typography.labelLarge.font
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        objectName: "chipBackground"
        radius: control.cornerRadius
        color: !control.selected ? "transparent"
             : control.enabled ? Theme.colorScheme.secondaryContainer : control.fade(Theme.colorScheme.onSurface, 0.12)
        border.width: control.selected ? 0 : 1
        border.color: control.enabled ? Theme.colorScheme.outlineVariant : control.fade(Theme.colorScheme.onSurface, 0.12)
        Behavior on color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
        }

        Ripple {
            anchors.fill: parent
            clipRadius: control.cornerRadius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.Material.rippleColor
        }
    }

    contentItem: Row {
        spacing: 8
        Icon {
            objectName: "chipIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.hasIcon
            name: control.selected ? "check" : control.leadingIcon
            size: 18
            color: control.selected || !control.enabled ? control.contentColor : Theme.colorScheme.primary
        }
        Text {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.contentColor
        }
    }
}
