// Shows or hides its content by growing or shrinking along one axis while fading: while it grows, the
// content is revealed from its start edge (the right one in right-to-left layouts, the top when vertical).
// One 250 ms standard curve drives both the size and the opacity.
import QtQuick

Item {
    id: root

    // Whether the content is shown; a change animates.
    property bool shown: true
    // Qt.Horizontal grows the width, Qt.Vertical the height; the other side always has the content's size.
    property int orientation: Qt.Horizontal
    property int duration: 250
    default property alias content: holder.data

    // 0 hidden, 1 shown; between the two while it animates.
    readonly property alias progress: state.progress
    readonly property bool horizontal: orientation === Qt.Horizontal

    implicitWidth: horizontal ? holder.implicitWidth * progress : holder.implicitWidth
    implicitHeight: horizontal ? holder.implicitHeight : holder.implicitHeight * progress
    opacity: progress
    visible: progress > 0
    clip: progress < 1

    QtObject {
        id: state
        property real progress: root.shown ? 1 : 0
        // Starts at its target: only later changes animate.
        property bool ready: false

        Behavior on progress {
            enabled: state.ready
            NumberAnimation {
                duration: root.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
        }
    }

    Component.onCompleted: state.ready = true

    Item {
        id: holder
        anchors.left: parent.left
        anchors.top: parent.top
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        width: implicitWidth
        height: implicitHeight
    }
}
