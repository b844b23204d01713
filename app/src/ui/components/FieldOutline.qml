// The frame of an outlined text field: the rounded outline, the label that rests inside the box while the
// field is empty and unfocused and otherwise floats into a gap of the top border, and the supporting line
// under the box. The label floats and sinks in 150 ms on the standard curve.
import QtQuick
import QtQuick.Shapes
import Vintari

Item {
    id: root

    property string label
    // The label sits on the top border (the field has focus or text).
    property bool floated: false
    property bool focused: false
    property bool error: false
    property string supportingText
    property real radius: 4
    // The box: from boxTop, boxHeight high; the supporting line goes below it.
    property real boxTop: 0
    property real boxHeight: height - boxTop
    // Where the resting label starts, from the start edge, and the height of its centre in the frame.
    property real restingStart: 16
    property real restingCenterY: boxTop + boxHeight / 2

    readonly property bool rtl: LayoutMirroring.enabled
    readonly property color outlineColor: !enabled ? fade(Theme.colorScheme.onSurface, 0.12)
                                        : error ? Theme.colorScheme.error
                                        : focused ? Theme.colorScheme.primary : Theme.colorScheme.outline
    readonly property color labelColor: !enabled ? fade(Theme.colorScheme.onSurface, 0.38)
                                      : error ? Theme.colorScheme.error
                                      : focused ? Theme.colorScheme.primary : Theme.colorScheme.onSurfaceVariant
    readonly property real floatStart: Math.max(16, radius + 4)
    // What the supporting line takes under the box, its gap included; 0 without one.
    readonly property real supportingHeight: supportingText ? 4 + supporting.height : 0
    readonly property real floatScale: Theme.typography.bodySmall.font.pixelSize / Theme.typography.bodyLarge.font.pixelSize

    function fade(c, alpha) {
        return Qt.rgba(c.r, c.g, c.b, c.a * alpha)
    }

    QtObject {
        id: motion
        // 0 resting, 1 floated.
        property real progress: root.floated ? 1 : 0
        Behavior on progress {
            NumberAnimation {
                duration: 150
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
        }
    }

    Shape {
        id: outline
        objectName: "fieldOutline"
        readonly property real stroke: root.focused && root.enabled ? 2 : 1
        readonly property real x0: stroke / 2
        readonly property real x1: root.width - stroke / 2
        readonly property real y0: root.boxTop + stroke / 2
        readonly property real y1: root.boxTop + root.boxHeight - stroke / 2
        readonly property real r: Math.max(Math.min(root.radius, root.boxHeight / 2) - stroke / 2, 0)
        readonly property real gapWidth: root.label ? motion.progress * (labelText.width * root.floatScale + 8) : 0
        readonly property real gapStart: root.rtl ? root.width - root.floatStart + 4 - gapWidth : root.floatStart - 4
        readonly property real gapEnd: gapStart + gapWidth

        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.outlineColor
            strokeWidth: outline.stroke
            startX: outline.gapEnd
            startY: outline.y0

            PathLine { x: outline.x1 - outline.r; y: outline.y0 }
            PathArc { x: outline.x1; y: outline.y0 + outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.x1; y: outline.y1 - outline.r }
            PathArc { x: outline.x1 - outline.r; y: outline.y1; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.x0 + outline.r; y: outline.y1 }
            PathArc { x: outline.x0; y: outline.y1 - outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.x0; y: outline.y0 + outline.r }
            PathArc { x: outline.x0 + outline.r; y: outline.y0; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.gapStart; y: outline.y0 }
        }
    }

    Text {
        id: labelText
        objectName: "fieldLabel"
        readonly property real start: root.restingStart + (root.floatStart - root.restingStart) * motion.progress

        visible: root.label.length > 0
        text: root.label
        font: Theme.typography.bodyLarge.font
        color: root.labelColor
        elide: Text.ElideRight
        width: Math.min(implicitWidth, Math.max(root.width - root.restingStart - 16, 0))
        x: root.rtl ? root.width - start - width : start
        y: root.restingCenterY + (root.boxTop - root.restingCenterY) * motion.progress - height / 2
        transformOrigin: root.rtl ? Item.Right : Item.Left
        scale: 1 - (1 - root.floatScale) * motion.progress
    }

    // Wraps rather than cuts: an error that names the expected form is read whole.
    Text {
        id: supporting
        objectName: "fieldSupportingText"
        visible: root.supportingText.length > 0
        x: 16
        y: root.boxTop + root.boxHeight + 4
        width: root.width - 32
        text: root.supportingText
        font: Theme.typography.bodySmall.font
        lineHeight: Theme.typography.bodySmall.lineHeight
        lineHeightMode: Text.FixedHeight
        wrapMode: Text.Wrap
        color: !root.enabled ? root.fade(Theme.colorScheme.onSurface, 0.38)
             : root.error ? Theme.colorScheme.error : Theme.colorScheme.onSurfaceVariant
        horizontalAlignment: Text.AlignLeft
    }
}
