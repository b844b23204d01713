// A long break between two lessons: its length between two thin lines.
import QtQuick
import QtQuick.Layouts
import Vintari

RowLayout {
    id: root

    property int minutes: 0
    property var strings: LocalStrings.strings

    spacing: 0
    implicitHeight: label.implicitHeight + 4

    Rectangle {
        objectName: "gapLineStart"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 1
        color: Theme.colorScheme.outlineVariant
    }
    StyledText {
        id: label
        objectName: "gapText"
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        text: root.strings.lessonGap + " " + root.strings.formatDuration(root.minutes)
        textStyle: Theme.typography.labelSmall
        color: Theme.colorScheme.onSurfaceVariant
    }
    Rectangle {
        objectName: "gapLineEnd"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 1
        color: Theme.colorScheme.outlineVariant
    }
}
