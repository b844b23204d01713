// An all-day entry of the timetable day: its label (with the parity it keeps) above its title.
import QtQuick
import Vintari

Item {
    id: root

    // An AllDayActivity record.
    required property var activity
    property var strings: LocalStrings.strings

    implicitHeight: column.implicitHeight + 24

    CardFrame {
        anchors.fill: parent
        radius: 12
        color: Theme.colorScheme.tertiaryContainer
        clickable: false

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 4

            StyledText {
                objectName: "allDayLabel"
                width: parent.width
                text: CardTexts.allDayLabel(root.activity, root.strings)
                textStyle: Theme.typography.labelSmall
                weight: Font.Bold
                color: Theme.colorScheme.onTertiaryContainer
                wrapMode: Text.Wrap
            }
            StyledText {
                objectName: "allDayTitle"
                width: parent.width
                text: root.activity.title
                textStyle: Theme.typography.bodyLarge
                color: Theme.colorScheme.onTertiaryContainer
                wrapMode: Text.Wrap
            }
        }
    }
}
