// The lessons of one side, or of both sides at once, at one time of a day card: each subject with its
// room below it, and an optional badge at the end.
import QtQuick
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    // Lesson records, in the order they show.
    property var lessons: []
    property color background: Theme.colorScheme.surfaceVariant
    // Empty for none.
    property string badge

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 14
    radius: 12
    clip: true
    color: background

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        // Only between the lessons and a shown badge.
        spacing: 8

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Repeater {
                model: root.lessons

                Column {
                    id: entry
                    required property var modelData
                    width: parent.width

                    Text {
                        objectName: "compareCellSubject"
                        width: parent.width
                        text: entry.modelData.subject
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: Theme.colorScheme.onSurface
                        font: Theme.typography.bodySmall.font
                    }
                    Text {
                        objectName: "compareCellRoom"
                        width: parent.width
                        visible: entry.modelData.room !== ""
                        text: entry.modelData.room
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: Theme.colorScheme.onSurfaceVariant
                        font: Theme.typography.labelSmall.font
                    }
                }
            }
        }

        Text {
            objectName: "compareCellBadge"
            visible: root.badge !== ""
            Layout.alignment: Qt.AlignVCenter
            text: root.badge
            color: Theme.colorScheme.secondary
            font.family: Theme.typography.labelSmall.font.family
            font.pixelSize: Theme.typography.labelSmall.font.pixelSize
            font.letterSpacing: Theme.typography.labelSmall.font.letterSpacing
            font.weight: Font.Medium
        }
    }
}
