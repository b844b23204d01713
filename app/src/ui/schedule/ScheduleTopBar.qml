// The schedule's top bar: the followed subject's name with the parity of the shown day below it, and
// the go-to-date, today and refresh buttons at the trailing edge.
import QtQuick
import Vintari

Rectangle {
    id: root

    property string title
    // The parity line; empty for none.
    property string parityLine
    property bool showToday: false
    property bool refreshEnabled: true
    property var onGoToDate: null
    property var onToday: null
    property var onRefresh: null

    readonly property var strings: LocalStrings.strings

    implicitHeight: 64
    color: Theme.colorScheme.background

    component BarButton: Item {
        id: button

        property string description
        property var action: null
        default property alias picture: holder.data

        width: 48
        height: 48
        opacity: enabled ? 1 : 0.38
        Accessible.role: Accessible.Button
        Accessible.name: description
        Accessible.onPressAction: if (enabled && typeof action === "function") action()

        Item {
            id: holder
            anchors.centerIn: parent
            width: 24
            height: 24
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: if (typeof button.action === "function") button.action()
        }
        // Over the picture.
        LazyRipple {
            area: area
            host: button
            clipRadius: 24
            color: Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                           Theme.colorScheme.onSurface.b, 0.12)
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: actions.left
        anchors.leftMargin: 16
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "scheduleTitle"
            width: parent.width
            text: root.title
            // The leading edge whatever the script, as the layout mirrors.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.colorScheme.onSurface
            font: Theme.typography.titleMedium.font
        }
        Text {
            objectName: "scheduleParity"
            width: parent.width
            visible: root.parityLine !== ""
            text: root.parityLine
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.colorScheme.onSurfaceVariant
            font: Theme.typography.bodySmall.font
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        BarButton {
            objectName: "goToDateButton"
            description: root.strings.goToDate
            action: root.onGoToDate
            PathIcon {
                anchors.fill: parent
                image: LocalIcons.CalendarMonth
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
        BarButton {
            objectName: "todayButton"
            visible: root.showToday
            description: root.strings.today
            action: root.onToday
            Icon {
                anchors.fill: parent
                name: "home-fill"
                color: Theme.colorScheme.primary
            }
        }
        BarButton {
            objectName: "refreshButton"
            enabled: root.refreshEnabled
            description: root.strings.refresh
            action: root.onRefresh
            Icon {
                anchors.fill: parent
                name: "refresh"
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
    }
}
