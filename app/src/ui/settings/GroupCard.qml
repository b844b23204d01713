// The card at the top of the menu: the followed subject's name over a caption, and the action word with
// a chevron at the end. The whole card is one tap target and shrinks slightly while pressed.
import QtQuick
import QtQuick.Layouts
import Vintari

PressClickable {
    id: root

    property string name
    property string caption
    property string action
    property var onClick: null

    radius: 20
    implicitWidth: 390
    implicitHeight: row.implicitHeight + 28
    Accessible.role: Accessible.Button
    Accessible.name: root.caption + " " + root.name + ", " + root.action
    onClicked: if (typeof root.onClick === "function") root.onClick()

    Rectangle {
        objectName: "groupCardBackground"
        width: root.width
        height: root.height
        radius: 20
        color: Theme.colorScheme.primaryContainer

        RowLayout {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                StyledText {
                    objectName: "groupCardName"
                    Layout.fillWidth: true
                    text: root.name
                    textStyle: Theme.typography.titleLarge
                    weight: 600
                    wrapMode: Text.Wrap
                    color: Theme.colorScheme.onPrimaryContainer
                }
                StyledText {
                    objectName: "groupCardCaption"
                    Layout.fillWidth: true
                    text: root.caption
                    textStyle: Theme.typography.bodySmall
                    wrapMode: Text.Wrap
                    color: Theme.colorScheme.onPrimaryContainer
                    opacity: 0.85
                }
            }

            StyledText {
                objectName: "groupCardAction"
                text: root.action
                textStyle: Theme.typography.labelLarge
                color: Theme.colorScheme.onPrimaryContainer
            }

            Icon {
                objectName: "groupCardChevron"
                drawable: Res.drawable.ms_chevron_right
                size: 18
                autoMirror: true
                color: Theme.colorScheme.onPrimaryContainer
            }
        }
    }
}
