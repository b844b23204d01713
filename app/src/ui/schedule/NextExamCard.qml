// The next exam after a day without exams in the exam session: a tap goes to its day.
import QtQuick
import Vintari

Item {
    id: root

    // An Exam record.
    required property var exam
    property var strings: LocalStrings.strings
    property var onClick: null

    implicitHeight: column.implicitHeight + 32

    CardFrame {
        objectName: "nextExamCard"
        anchors.fill: parent
        radius: 12
        color: Theme.colorScheme.primaryContainer
        raised: false
        clickable: typeof root.onClick === "function"
        onClicked: root.onClick()

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16

            StyledText {
                objectName: "nextExamLabel"
                width: parent.width
                text: root.strings.nextExamLabel
                textStyle: Theme.typography.labelMedium
                weight: Font.Bold
                color: Theme.colorScheme.onPrimaryContainer
            }
            StyledText {
                objectName: "nextExamSubject"
                width: parent.width
                topPadding: 4
                text: root.exam.subject
                textStyle: Theme.typography.bodyLarge
                weight: Font.Medium
                color: Theme.colorScheme.onPrimaryContainer
                wrapMode: Text.Wrap
            }
            StyledText {
                objectName: "nextExamDate"
                width: parent.width
                topPadding: 2
                text: CardTexts.nextExamText(root.exam, root.strings)
                textStyle: Theme.typography.bodySmall
                color: Theme.colorScheme.onPrimaryContainer
            }
        }
    }
}
