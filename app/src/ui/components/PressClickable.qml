// Click handling with press feedback: while pressed the whole element, its press ripple included,
// shrinks to 96 %; the ripple follows the rounded shape given by radius. Each tap emits clicked once; a
// long press emits longPressed instead, where a long press is enabled, and is a slow tap elsewhere.
// A clickable element inside the content answers its own taps.
import QtQuick
import QtQuick.Controls.Material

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

    // Over the content.
    LazyRipple {
        area: area
        host: root
        clipRadius: root.radius
        anchor: root
        showsOnHover: true
        color: root.Material.rippleColor
    }
}
