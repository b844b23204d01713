// A row of the picker's lists: a card with the name and, for extramural groups, a second line; the
// whole card is tapped.
import QtQuick
import Vintari

Item {
    id: root

    property string title
    // No second line when empty.
    property string subtitle
    property var onClick: null

    implicitHeight: card.implicitHeight + 8

    PressClickable {
        id: card
        objectName: "subjectItem"
        y: 4
        width: parent.width
        implicitHeight: column.implicitHeight + 32
        radius: 12
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        onClicked: if (typeof root.onClick === "function") root.onClick()

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.colorScheme.surfaceContainerHighest

            Column {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16

                StyledText {
                    objectName: "subjectTitle"
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    textStyle: Theme.typography.bodyLarge
                    color: Theme.colorScheme.onSurface
                }
                StyledText {
                    objectName: "subjectSubtitle"
                    width: parent.width
                    visible: root.subtitle !== ""
                    text: root.subtitle
                    wrapMode: Text.Wrap
                    textStyle: Theme.typography.bodySmall
                    color: Theme.colorScheme.primary
                }
            }
        }
    }
}
