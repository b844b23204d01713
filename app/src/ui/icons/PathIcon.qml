// A vector picture built in code (LocalIcons), its fill tinted in the view's colour. It is mirrored
// in right-to-left layouts only when the picture asks for it.
import QtQuick
import QtQuick.Controls.Material
import Vintari

Item {
    id: root

    // A VectorImage.
    required property var image
    property color color: Material.foreground
    property real size: image.defaultWidth

    implicitWidth: size
    implicitHeight: size * image.defaultHeight / image.defaultWidth

    // Painted at the box's size, so its edges are smooth at any size.
    VectorPicture {
        anchors.fill: parent
        image: root.image
        color: root.color
        mirrored: root.image.autoMirror && root.LayoutMirroring.enabled
    }
}
