// One discipline of the curriculum: its name, its forms of assessment as tinted tags, its weekly hours
// and its other work. Lines without parts are left out.
import QtQuick
import Vintari

Rectangle {
    id: card

    // A DisciplineItem.
    property var discipline

    readonly property var tags: discipline ? discipline.tags : []
    readonly property string hoursLine: discipline ? discipline.hoursLine : ""
    readonly property string workLine: discipline ? discipline.workLine : ""

    implicitHeight: column.implicitHeight + 28
    radius: 18
    color: Theme.colorScheme.surface

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 14
        y: 14

        StyledText {
            objectName: "disciplineName"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.discipline ? card.discipline.name : ""
            textStyle: Theme.typography.titleMedium
            weight: Font.DemiBold
            color: Theme.colorScheme.onSurface
        }

        // Tags 6 apart in a line and 4 apart between lines: each takes 2 less than its height, and the
        // last line gets them back below.
        Flow {
            objectName: "disciplineTags"
            visible: card.tags.length > 0
            width: parent.width
            topPadding: 6
            bottomPadding: 2
            spacing: 6

            Repeater {
                model: card.tags
                Item {
                    required property int index
                    required property var modelData
                    width: pill.width
                    height: pill.height - 2

                    Pill {
                        id: pill
                        objectName: "disciplineTag" + parent.index
                        label: parent.modelData.text
                        color: Theme.colorScheme[parent.modelData.color]
                    }
                }
            }
        }

        StyledText {
            objectName: "disciplineHours"
            visible: card.hoursLine !== ""
            width: parent.width
            topPadding: 6
            wrapMode: Text.Wrap
            text: card.hoursLine
            textStyle: Theme.typography.bodySmall
            color: Theme.colorScheme.onSurfaceVariant
        }

        StyledText {
            objectName: "disciplineWork"
            visible: card.workLine !== ""
            width: parent.width
            topPadding: 2
            wrapMode: Text.Wrap
            text: card.workLine
            textStyle: Theme.typography.bodySmall
            color: Theme.colorScheme.onSurfaceVariant
        }
    }
}
