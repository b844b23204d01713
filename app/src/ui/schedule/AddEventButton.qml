// The button under a day's events that adds one: a round tonal button with a plus, centred.
import QtQuick
import Vintari

Item {
    id: root

    property var strings: LocalStrings.strings
    property var onClick: null

    implicitHeight: 40

    PressClickable {
        objectName: "addEventButton"
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        enabled: typeof root.onClick === "function"
        onClicked: root.onClick()
        Accessible.role: Accessible.Button
        Accessible.name: root.strings.text("dayEventAdd")
        Accessible.onPressAction: if (enabled) root.onClick()

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.colorScheme.secondaryContainer

            Icon {
                anchors.centerIn: parent
                name: "add"
                color: Theme.colorScheme.onSecondaryContainer
            }
        }
    }
}
