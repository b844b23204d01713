// A message in place of the lessons, with its detail below, centred in the height left to it.
import QtQuick
import QtQuick.Layouts
import VintariWidget

ColumnLayout {
    required property var entry
    required property var colors

    readonly property string detail: WidgetRules.detail(entry)

    objectName: "message"
    spacing: 2

    Item {
        Layout.fillHeight: true
    }
    Text {
        objectName: "messageText"
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: WidgetRules.message(parent.entry)
        font: WidgetRules.font("subheadline", true)
        color: parent.colors.text
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "messageDetail"
        horizontalAlignment: Text.AlignLeft
        visible: parent.detail !== ""
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: parent.detail
        font: WidgetRules.font("caption")
        color: parent.colors.muted
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Item {
        Layout.fillHeight: true
    }
}
