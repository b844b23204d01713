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
    // The width the layout gives the block, known before the layout runs.
    required property real lineWidth

    readonly property bool focused: lessonIndex === WidgetRules.focus(entry)
    readonly property string label: WidgetRules.blockLabel(snapshot, entry)

    spacing: 1

    // The time with the status or the label beside it, or below it when the line has no room for both.
    GridLayout {
        readonly property real besideWidth: block.focused ? status.implicitWidth
                                            : labelText.visible ? labelText.implicitWidth : 0
        columns: time.implicitWidth + 6 + besideWidth <= block.lineWidth ? 2 : 1
        columnSpacing: 6
        rowSpacing: 1
        Layout.fillWidth: true
        Layout.minimumWidth: 0

        Text {
            id: time
            objectName: "blockTime"
            horizontalAlignment: Text.AlignLeft
            text: block.lesson.time
            font: WidgetRules.font("footnote", true)
            color: block.colors.accent
        }
        Status {
            id: status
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
            id: labelText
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

        // A long room gives way with an ellipsis, leaving a third of the line to the teacher.
        Text {
            objectName: "blockRoom"
            horizontalAlignment: Text.AlignLeft
            Layout.minimumWidth: 0
            Layout.preferredWidth: Math.min(implicitWidth, block.lesson.teacher === "" ? block.lineWidth
                                                                                       : block.lineWidth * 2 / 3)
            text: block.lesson.room
            font: WidgetRules.font("footnote", true)
            color: block.colors.room
            maximumLineCount: 1
            elide: Text.ElideRight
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
