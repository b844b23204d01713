// The top bar of the picker and the teacher screens: the back arrow when there is a back action, the
// title, and whatever actions the screen puts at the trailing edge.
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

Rectangle {
    id: root

    property string title
    property var titleStyle: Theme.typography.titleLarge
    // No arrow without one.
    property var onBack: null
    // The screen's buttons, at the trailing edge.
    default property alias actions: actionRow.data

    implicitHeight: 64
    color: Theme.colorScheme.background

    BarIconButton {
        id: back
        objectName: "topBarBack"
        visible: typeof root.onBack === "function"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        action: root.onBack
        description: LocalStrings.strings.text("navBack")

        Icon {
            anchors.centerIn: parent
            name: "arrow_back"
            autoMirror: true
            color: Theme.colorScheme.onSurface
        }
    }

    StyledText {
        objectName: "topBarTitle"
        anchors.left: back.visible ? back.right : parent.left
        anchors.leftMargin: back.visible ? 4 : 16
        anchors.right: actionRow.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: root.titleStyle
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.colorScheme.onSurface
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
}
