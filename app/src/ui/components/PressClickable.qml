// Click handling with press feedback: while pressed the whole element, its press ripple included,
// shrinks to 96 %; the ripple follows the rounded shape given by radius. Each tap emits clicked once; a
// long press emits longPressed instead, where a long press is enabled, and is a slow tap elsewhere.
// A clickable element inside the content answers its own taps.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

Item {
    id: root

    // Corner radius of the element's shape.
    property real radius: 0
    property bool longPressEnabled: false
    readonly property alias pressed: area.pressed
    default property alias content: contentHolder.data

    signal clicked()
    signal longPressed()

    implicitWidth: contentHolder.children.length > 0 ? contentHolder.children[0].implicitWidth : 0
    implicitHeight: contentHolder.children.length > 0 ? contentHolder.children[0].implicitHeight : 0
    scale: area.pressed ? 0.96 : 1.0

    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
    }

    // Under the content, so that a clickable element inside (a chip on a card) takes its own taps.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onPressAndHold: mouse => {
            if (root.longPressEnabled)
                root.longPressed()
            else
                mouse.accepted = false
        }
    }

    Item {
        id: contentHolder
        anchors.fill: parent
        clip: true
    }

    // Over the content; it draws nothing before the first press or hover, and is made then.
    property Item _ripple: null
    readonly property bool _rippleWanted: area.pressed || area.containsMouse
    on_RippleWantedChanged: if (_rippleWanted && !_ripple) _ripple = rippleComponent.createObject(root)

    Component {
        id: rippleComponent
        Ripple {
            anchors.fill: parent
            clipRadius: root.radius
            pressed: area.pressed
            anchor: root
            active: area.pressed || area.containsMouse
            color: root.Material.rippleColor
        }
    }
}
