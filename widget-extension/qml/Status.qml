// The status of the lesson in focus: the day it falls on, or the now or next label with the time left
// to its end or start. The caller gives the style.
import QtQuick
import QtQuick.Layouts
import VintariWidget

RowLayout {
    id: status

    required property var snapshot
    required property var entry
    required property var lesson
    required property date date
    required property date now
    property font textFont
    property color textColor

    readonly property var line: WidgetRules.status(snapshot, entry, lesson, date)

    objectName: "status"
    spacing: 4

    // Squeezed, the label gives way and the count-down keeps its digits.
    TextMetrics {
        id: labelWidth

        font: status.textFont
        text: status.line.label
    }
    Text {
        objectName: "statusLabel"
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(labelWidth.advanceWidth)
        text: status.line.label
        font: status.textFont
        color: status.textColor
        maximumLineCount: 1
        elide: Text.ElideRight
        Layout.minimumWidth: 0
    }
    Text {
        id: countdown

        objectName: "countdown"
        horizontalAlignment: Text.AlignLeft
        visible: status.line.countsDown
        Layout.minimumWidth: implicitWidth
        text: visible ? WidgetRules.timerText(status.now, status.line.from, status.line.target) : ""
        font: WidgetRules.timerFont(status.textFont)
        color: status.textColor
    }
}
