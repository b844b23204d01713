// The progress of a running lesson: a thin bar that fills up from the start. A bar that appears grows
// from empty to its value; later values slide from where the fill stands.
import QtQuick
import Vintari

Rectangle {
    id: root

    // The share of the lesson that has passed; drawn clamped to 0..1.
    property real progress: 0
    // The value the fill moves to: empty until the bar is made, then the progress.
    property real shown: 0
    property bool made: false

    implicitHeight: 4
    radius: 2
    color: Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b, 0.2)
    clip: true

    // A progress given while the bar is being made arrives before it is made and must not skip the growth.
    Component.onCompleted: {
        made = true
        shown = progress
    }
    onProgressChanged: if (made) shown = progress
    onShownChanged: {
        slide.to = shown
        slide.restart()
    }

    NumberAnimation {
        id: slide
        target: fill
        property: "fraction"
        duration: 700
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
    }

    Rectangle {
        id: fill
        objectName: "progressFill"
        property real fraction: 0

        anchors.left: parent.left
        height: parent.height
        width: parent.width * Math.min(Math.max(fraction, 0), 1)
        radius: 2
        color: Theme.colorScheme.primary
    }
}
