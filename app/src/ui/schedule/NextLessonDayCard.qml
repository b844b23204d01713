// Leads from a day without lessons to the next day that has some: a tap goes there.
import QtQuick
import QtQuick.Layouts
import Vintari

Item {
    id: root

    // The ISO date of the next day with lessons.
    property string date
    property var strings: LocalStrings.strings
    property var onClick: null

    implicitHeight: row.implicitHeight + 32

    CardFrame {
        objectName: "nextLessonDayCard"
        anchors.fill: parent
        radius: 12
        color: Theme.colorScheme.primaryContainer
        raised: false
        clickable: typeof root.onClick === "function"
        onClicked: root.onClick()

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 0

            StyledText {
                objectName: "nextLessonDayLabel"
                Layout.fillWidth: true
                text: root.strings.nextLessonDayLabel
                textStyle: Theme.typography.labelLarge
                weight: Font.Bold
                color: Theme.colorScheme.onPrimaryContainer
                wrapMode: Text.Wrap
            }
            StyledText {
                objectName: "nextLessonDayDate"
                text: CardTexts.dayMonth(root.date, root.strings)
                textStyle: Theme.typography.bodyMedium
                color: Theme.colorScheme.onPrimaryContainer
            }
        }
    }
}
