// The title of the widget with the day and week captions at the other end.
import QtQuick
import VintariWidget

Item {
    id: header

    required property var snapshot
    required property var entry
    required property var colors

    objectName: "header"
    implicitHeight: Math.max(title.implicitHeight, caption.implicitHeight)

    // The title keeps its whole width up to half the row; the caption gives way first.
    TextMetrics {
        id: titleWidth

        font: title.font
        text: title.text
    }

    Text {
        id: title

        objectName: "headerTitle"
        horizontalAlignment: Text.AlignLeft
        anchors.left: parent.left
        anchors.right: caption.left
        anchors.rightMargin: caption.text === "" ? 0 : 4
        anchors.verticalCenter: parent.verticalCenter
        text: header.snapshot.group
        font: WidgetRules.font("caption", true)
        color: header.colors.accent
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Text {
        id: caption

        objectName: "headerCaption"
        horizontalAlignment: Text.AlignLeft
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, header.width - 4 - Math.min(Math.ceil(titleWidth.advanceWidth), header.width / 2))
        text: WidgetRules.headerCaption(header.entry)
        font: WidgetRules.font("caption2")
        color: header.colors.muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
