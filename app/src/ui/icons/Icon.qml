// A picture drawn in one colour: a drawable handle (Res.drawable.<name>) or a picture of the icon
// package that the build lists by name. An unknown name draws nothing and warns.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.impl

Item {
    id: root

    // A handle of Res.drawable; when set, name is not read.
    property var drawable
    // A picture of the icon package, as the build's list of pictures names it.
    property string name
    property color color: Material.foreground
    property real size: 24
    // Drawn mirrored in right-to-left layouts; for pictures that point along the reading direction.
    property bool autoMirror: false

    implicitWidth: size
    implicitHeight: size

    // The picture is found by its address only, never in the desktop's icon theme.
    IconImage {
        anchors.fill: parent
        sourceSize: Qt.size(root.size, root.size)
        fillMode: Image.PreserveAspectFit
        color: root.color
        mirror: root.autoMirror && root.LayoutMirroring.enabled
        source: root.drawable ? root.drawable.url : root.name ? "qrc:/Vintari/symbols/" + root.name + ".svg" : ""
    }
}
