// A row of the menu with a switch at the end: the title and its subtitle. A tap on the row outside the
// switch calls onCheckedChange with the opposite of `checked`, a toggle of the switch with its new state;
// the row never changes `checked` itself: the caller passes the stored value back.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vintari

Item {
    id: root

    property string title
    property string subtitle
    property bool checked: false
    // Called with the new state.
    property var onCheckedChange: null

    function change(value) {
        if (typeof root.onCheckedChange === "function")
            root.onCheckedChange(value)
    }

    implicitWidth: 390
    implicitHeight: row.implicitHeight + 24

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.change(!root.checked)
    }

    RowPress {
        mouseArea: area
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            StyledText {
                objectName: "switchRowTitle"
                Layout.fillWidth: true
                text: root.title
                textStyle: Theme.typography.bodyLarge
                weight: 500
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurface
            }
            StyledText {
                objectName: "switchRowSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurfaceVariant
            }
        }

        BoundSwitch {
            objectName: "switchRowSwitch"
            value: root.checked
            Accessible.name: root.title
            onChangeRequested: v => root.change(v)
        }
    }
}
