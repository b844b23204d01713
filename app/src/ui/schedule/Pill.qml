// A small label tinted with one colour: the text in the colour over a faint wash of it.
import QtQuick
import Vintari

Item {
    id: root

    property string label
    property color color: Theme.colorScheme.primary
    property real alpha: 1

    implicitWidth: text.implicitWidth + 12
    implicitHeight: text.implicitHeight + 4

    Rectangle {
        objectName: "pillBackground"
        anchors.fill: parent
        radius: 4
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.15 * root.alpha)
    }

    StyledText {
        id: text
        objectName: "pillText"
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.typography.labelSmall
        weight: 600
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.alpha)
    }
}
