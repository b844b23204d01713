// One lesson of the small and medium layouts: its time with the status or the next label, the subject,
// then the room and the teacher.
import QtQuick
import QtQuick.Layouts
import VintariWidget

ColumnLayout {
    id: block

    required property var snapshot
    required property var entry
    required property var lesson
    required property int lessonIndex
    required property var colors
    required property int lines
    required property date date
    required property date now

    readonly property bool focused: lessonIndex === WidgetRules.focus(entry)
    readonly property string label: WidgetRules.blockLabel(snapshot, entry)

    spacing: 1

    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Layout.minimumWidth: 0

        Text {
            objectName: "blockTime"
            horizontalAlignment: Text.AlignLeft
            text: block.lesson.time
            font: WidgetRules.font("footnote", true)
            color: block.colors.accent
        }
        Status {
            visible: block.focused
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            snapshot: block.snapshot
            entry: block.entry
            lesson: block.lesson
            date: block.date
            now: block.now
            textFont: WidgetRules.font("caption2")
            textColor: block.colors.muted
        }
        Text {
            objectName: "blockLabel"
            horizontalAlignment: Text.AlignLeft
            visible: !block.focused && block.label !== ""
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: block.label
            font: WidgetRules.font("caption2")
            color: block.colors.muted
        }
    }
    Text {
        objectName: "blockSubject"
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: block.lesson.subject
        font: WidgetRules.font("subheadline")
        color: block.colors.text
        wrapMode: Text.Wrap
        maximumLineCount: block.lines
        elide: Text.ElideRight
    }
    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Layout.minimumWidth: 0

        Text {
            objectName: "blockRoom"
            horizontalAlignment: Text.AlignLeft
            text: block.lesson.room
            font: WidgetRules.font("footnote", true)
            color: block.colors.room
        }
        Text {
            objectName: "blockTeacher"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: block.lesson.teacher
            font: WidgetRules.font("caption")
            color: block.colors.muted
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
