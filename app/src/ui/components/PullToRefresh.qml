// Pull-to-refresh around a body: pulling down from the top brings a round indicator down with the finger;
// released past `threshold` it asks once for a refresh, and while the owner says `refreshing` the
// indicator spins below the top edge. A list inside that can still scroll takes the drag itself, and a
// pager inside keeps its sideways swipes: the pull follows the vertical axis only and takes over no drag
// that an item has already taken. The indicator returns in 250 ms on the standard curve.
import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Material.impl
import Vintari

Item {
    id: root

    // The body, filling the box.
    default property alias content: body.data
    // Bound by the owner while its refresh runs.
    property bool refreshing: false
    // How far the indicator has to come down, in pixels, for a release to ask for a refresh.
    property real threshold: 80
    // How far the indicator is down now: half the finger's travel, up to one and a half thresholds.
    readonly property real pullDistance: gesture.active ? Math.min(Math.max(0, gesture.translation.y / 2),
                                                                   1.5 * threshold) : 0

    signal refreshRequested()

    clip: true

    Item {
        id: body
        anchors.fill: parent
    }

    // The deepest list under `at` (in the body's coordinates) that has more than it shows, or null.
    function listAt(at) {
        let found = null
        let current = body
        let point = at
        while (current) {
            if (current.flickableDirection !== undefined && current.interactive && current.contentHeight > current.height)
                found = current
            const child = current.childAt(point.x, point.y)
            if (child)
                point = current.mapToItem(child, point.x, point.y)
            current = child
        }
        return found
    }

    DragHandler {
        id: gesture

        // The list under the press. While the drag goes up, or the list is not at its top, the pull takes
        // the drag from no item: the list keeps it, also when the press landed on a card that takes taps.
        property var list: null
        readonly property int takeNothing: PointerHandler.CanTakeOverFromHandlersOfDifferentType
                                           | PointerHandler.ApprovesTakeOverByAnything
        readonly property int takeFromItems: takeNothing | PointerHandler.CanTakeOverFromItems

        target: null
        xAxis.enabled: false
        // Seen before the drag passes the threshold, so the grab it then asks for follows the direction.
        onCentroidChanged: {
            if (active)
                return
            const moved = centroid.position.y - centroid.pressPosition.y
            if (moved === 0)
                list = root.listAt(body.mapFromItem(root, centroid.pressPosition))
            grabPermissions = moved >= 0 && (list === null || list.atYBeginning) ? takeFromItems : takeNothing
        }
        onActiveChanged: {
            if (active) {
                indicator.returning = false
                return
            }
            if (indicator.shownDistance >= root.threshold)
                root.refreshRequested()
            indicator.returning = true
        }
        onTranslationChanged: if (active) indicator.pulled = root.pullDistance
    }

    Rectangle {
        id: indicator
        objectName: "pullIndicator"

        property real pulled: 0
        property bool returning: false
        readonly property real shownDistance: gesture.active ? root.pullDistance : pulled
        readonly property real restDistance: height + 16
        readonly property real distance: root.refreshing ? Math.max(shownDistance, restDistance) : shownDistance

        width: 40
        height: 40
        radius: 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: distance - height
        visible: distance > 0
        opacity: root.refreshing ? 1 : Math.min(1, shownDistance / root.threshold)
        color: Theme.colorScheme.surfaceContainerHigh
        layer.enabled: visible
        layer.effect: ElevationEffect {
            elevation: 3
        }

        Behavior on y {
            enabled: !gesture.active && !returnToTop.running
            NumberAnimation {
                duration: 250
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
        }

        NumberAnimation on pulled {
            id: returnToTop
            running: indicator.returning
            to: 0
            duration: 250
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }

        // Multisampled, so that the arc's edges are smooth; the arc turns inside the layer.
        Item {
            anchors.centerIn: parent
            width: 22
            height: 22
            layer.enabled: true
            layer.samples: 4

            Shape {
                anchors.fill: parent

                ShapePath {
                    strokeColor: Theme.colorScheme.primary
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 11
                        centerY: 11
                        radiusX: 9
                        radiusY: 9
                        startAngle: -90
                        sweepAngle: root.refreshing ? 270
                                                    : 270 * Math.min(1, indicator.shownDistance / root.threshold)
                    }
                }

                RotationAnimator on rotation {
                    running: root.refreshing && indicator.visible
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
        }
    }
}
