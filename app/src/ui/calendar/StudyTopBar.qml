// The top bar of the academic calendar and the curriculum: the back arrow where the screen has a back
// action, the title, and the refresh and configure buttons at the trailing edge.
import QtQuick
import Vintari

Rectangle {
    id: bar

    property string title
    // No arrow without a back action.
    property var onBack: null
    property var onRefresh: null
    property var onEdit: null

    readonly property var strings: LocalStrings.strings
    readonly property bool hasBack: typeof onBack === "function"

    implicitHeight: 64
    color: Theme.colorScheme.background

    component BarButton: PressClickable {
        id: button

        property string description
        property string icon
        property var action: null

        width: 48
        height: 48
        radius: 24
        Accessible.role: Accessible.Button
        Accessible.name: description
        Accessible.onPressAction: if (typeof action === "function") action()
        onClicked: if (typeof action === "function") action()

        Icon {
            anchors.centerIn: parent
            name: button.icon
            color: Theme.colorScheme.onSurfaceVariant
        }
    }

    PressClickable {
        id: back
        objectName: "screenBack"
        visible: bar.hasBack
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        Accessible.role: Accessible.Button
        Accessible.name: bar.strings.text("navBack")
        onClicked: bar.onBack()

        Icon {
            anchors.centerIn: parent
            name: "arrow_back"
            autoMirror: true
            color: Theme.colorScheme.onSurface
        }
    }

    StyledText {
        objectName: "screenTitle"
        anchors.left: parent.left
        anchors.right: actions.left
        anchors.leftMargin: bar.hasBack ? 56 : 16
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: bar.title
        textStyle: Theme.typography.titleLarge
        color: Theme.colorScheme.onSurface
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        BarButton {
            objectName: "studyRefresh"
            description: bar.strings.refresh
            icon: "refresh"
            action: bar.onRefresh
        }
        BarButton {
            objectName: "studyEdit"
            description: bar.strings.calendarSetupConfigure
            icon: "edit"
            action: bar.onEdit
        }
    }
}
