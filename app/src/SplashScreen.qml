// What shows while the schedule's first state loads: the round application icon above a spinner, both
// centred. No background of its own, so the root's shows through.
import QtQuick
import QtQuick.Shapes
import Vintari

Item {
    id: root

    Column {
        anchors.centerIn: parent
        spacing: 24

        Image {
            objectName: "splashIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize: Qt.size(96, 96)
            fillMode: Image.PreserveAspectFit
            source: Res.drawable.ic_launcher_round.url
            Accessible.role: Accessible.Graphic
            Accessible.name: "Vintari"
        }

        // An arc that turns and breathes; drawn in a multisampled layer so that its edges are smooth.
        Item {
            id: spinner
            objectName: "splashSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            layer.enabled: true
            layer.samples: 4

            property real sweep: 60

            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: Theme.colorScheme.primary
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 16
                        centerY: 16
                        radiusX: 14.5
                        radiusY: 14.5
                        startAngle: -90
                        sweepAngle: spinner.sweep
                    }
                }
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1333
                loops: Animation.Infinite
            }
            SequentialAnimation on sweep {
                loops: Animation.Infinite
                NumberAnimation { from: 60; to: 280; duration: 666; easing.type: Easing.InOutCubic }
                NumberAnimation { from: 280; to: 60; duration: 666; easing.type: Easing.InOutCubic }
            }
        }
    }
}
