// One lesson of the large layout: the time column beside the subject, the room and the status or the
// teacher; the focused row stands on the highlight, lessons before it are muted.
import QtQuick
import QtQuick.Layouts
import VintariWidget

Rectangle {
    id: row

    required property var snapshot
    required property var entry
    required property var lesson
    required property int lessonIndex
    required property var colors
    required property date date
    required property date now

    readonly property bool focused: lessonIndex === entry.focus
    readonly property bool past: lessonIndex < entry.focus
    // The width beside the time column, from the row's own width: the layouts inside never size the row,
    // so this does not move while they place their items. Never negative: a layout reads a negative
    // preferred width as none and would give the room its whole text before the row has its width.
    readonly property real lineWidth: Math.max(0, width - 2 * 8 - 44 - 8)

    objectName: "row" + lessonIndex
    implicitHeight: content.implicitHeight + 10
    radius: 10
    color: focused ? colors.highlight : "transparent"

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 8

        // 44 wide whatever the time's text and the subject beside it: the subjects of all rows line up.
        ColumnLayout {
            Layout.fillWidth: false
            Layout.minimumWidth: 44
            Layout.preferredWidth: 44
            Layout.maximumWidth: 44
            Layout.alignment: Qt.AlignTop
            spacing: 1

            Text {
                objectName: "rowStart"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: WidgetRules.startTime(row.lesson.time)
                font: WidgetRules.font("footnote", true)
                color: row.past ? row.colors.muted : row.colors.accent
            }
            Text {
                objectName: "rowEnd"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: WidgetRules.endTime(row.lesson.time)
                font: WidgetRules.font("caption2")
                color: row.colors.muted
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            spacing: 1

            Text {
                objectName: "rowSubject"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: row.lesson.subject
                font: WidgetRules.font("subheadline", row.focused)
                color: row.focused ? row.colors.onHighlight : row.past ? row.colors.muted : row.colors.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                Layout.minimumWidth: 0

                // A long room gives way with an ellipsis: the status beside it keeps its whole width, and
                // the teacher keeps a third of the line.
                Text {
                    objectName: "rowRoom"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: row.focused
                    Layout.minimumWidth: 0
                    Layout.maximumWidth: implicitWidth
                    Layout.preferredWidth: row.focused || row.lesson.teacher === ""
                                           ? implicitWidth : Math.min(implicitWidth, row.lineWidth * 2 / 3)
                    text: row.lesson.room
                    font: WidgetRules.font("caption", true)
                    color: row.past ? row.colors.muted : row.colors.room
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Status {
                    visible: row.focused
                    Layout.minimumWidth: implicitWidth
                    snapshot: row.snapshot
                    entry: row.entry
                    lesson: row.lesson
                    date: row.date
                    now: row.now
                    textFont: WidgetRules.font("caption")
                    textColor: row.colors.onHighlight
                }
                Text {
                    objectName: "rowTeacher"
                    horizontalAlignment: Text.AlignLeft
                    visible: !row.focused
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: row.lesson.teacher
                    font: WidgetRules.font("caption")
                    color: row.colors.muted
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
