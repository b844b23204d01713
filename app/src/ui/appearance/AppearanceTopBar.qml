// The top bar of the appearance screens: an optional back arrow, the title, and room for actions at
// the trailing edge; on the theme's background.
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

Rectangle {
    id: bar

    property string title
    // Absent: no back arrow.
    property var onBack: null
    default property alias actions: actionRow.data

    implicitHeight: 64
    color: Theme.colorScheme.background

    BarButton {
        id: back
        objectName: "backButton"
        visible: typeof bar.onBack === "function"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        action: bar.onBack
        Icon {
            anchors.fill: parent
            name: "arrow_back"
            autoMirror: true
            color: Theme.colorScheme.onSurface
        }
    }
    Text {
        objectName: "topBarTitle"
        anchors.left: back.visible ? back.right : parent.left
        anchors.leftMargin: back.visible ? 4 : 16
        anchors.right: actionRow.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.colorScheme.onSurface
        font: Theme.typography.titleLarge.font
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    // An icon button of the bar: 48 square, a round ripple, the picture centred at 24.
    component BarButton: Item {
        id: button

        property string description
        property var action: null
        default property alias picture: holder.data

        width: 48
        height: 48
        Accessible.role: Accessible.Button
        Accessible.name: description
        Accessible.onPressAction: if (typeof action === "function") action()

        Item {
            id: holder
            anchors.centerIn: parent
            width: 24
            height: 24
        }
        Ripple {
            anchors.fill: parent
            clipRadius: 24
            pressed: area.pressed
            anchor: area
            active: area.pressed
            color: Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                           Theme.colorScheme.onSurface.b, 0.12)
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: if (typeof button.action === "function") button.action()
        }
    }
}
