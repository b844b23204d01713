// The text button of every screen (dialog actions, retry, route): its label as written (never in
// capitals), in the theme's label style and the given colour, with the press ripple inside its pill;
// greyed while disabled. Every text button of the application is one of these.
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

ThemedButton {
    id: control

    // The label's weight, the style's when 0.
    property int weight: 0

    leftPadding: 12
    rightPadding: 12

    font.weight: weight > 0 ? weight : Theme.typography.labelLarge.font.weight

    contentItem: Text {
        objectName: "buttonLabel"
        text: control.text
        font: control.font
        color: control.drawnColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 48
        implicitHeight: 40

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
