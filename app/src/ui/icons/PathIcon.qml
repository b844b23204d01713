// A vector picture built in code (LocalIcons), its fill tinted in the view's colour. It is mirrored
// in right-to-left layouts only when the picture asks for it.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Shapes

Item {
    id: root

    // A VectorImage.
    required property var image
    property color color: Material.foreground
    property real size: image.defaultWidth

    implicitWidth: size
    implicitHeight: size * image.defaultHeight / image.defaultWidth
    // The paths are drawn into a multisampled layer at the final size, so their edges are smooth.
    layer.enabled: true
    layer.samples: 4

    // The viewport scaled to fit the box, centred in it.
    Item {
        readonly property real fit: Math.min(root.width / root.image.viewportWidth,
                                             root.height / root.image.viewportHeight)
        x: (root.width - width * fit) / 2
        y: (root.height - height * fit) / 2
        width: root.image.viewportWidth
        height: root.image.viewportHeight
        transformOrigin: Item.TopLeft
        transform: Scale {
            origin.x: root.image.viewportWidth / 2
            xScale: root.image.autoMirror && root.LayoutMirroring.enabled ? -1 : 1
        }
        scale: fit

        Repeater {
            model: root.image.paths

            Shape {
                required property var modelData
                anchors.fill: parent

                ShapePath {
                    fillRule: modelData.fillRule
                    fillColor: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a * modelData.fillAlpha)
                    strokeColor: modelData.stroke.a > 0
                                 ? Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a * modelData.strokeAlpha)
                                 : "transparent"
                    strokeWidth: modelData.stroke.a > 0 ? modelData.strokeLineWidth : -1
                    capStyle: modelData.strokeLineCap
                    joinStyle: modelData.strokeLineJoin
                    miterLimit: modelData.strokeLineMiter

                    PathSvg {
                        path: modelData.pathData
                    }
                }
            }
        }
    }
}
