// One day of the week strip: its short weekday name, the day of the month and a dot per lesson (five at
// most). The selected day is filled in primary; today, while another day is selected, is ringed in it;
// Sunday is written in the error colour.
import QtQuick
import Vintari

Item {
    id: root

    // ISO date of the cell.
    property string date
    // Monday 0 … Sunday 6.
    property int dayIndex: 0
    // Day of the month.
    property int day: 1
    property bool isSelected: false
    property bool isToday: false
    // Dots shown, already capped.
    property int dots: 0
    // What a screen reader says of the cell.
    property string description
    property var onClick: null

    readonly property color containerColor: isSelected ? Theme.colorScheme.primary : Theme.colorScheme.surface
    readonly property color contentColor: isSelected ? Theme.colorScheme.onPrimary
                                        : dayIndex === 6 ? Theme.colorScheme.error
                                        : Theme.colorScheme.onSurfaceVariant

    implicitHeight: column.implicitHeight + 15

    Accessible.role: Accessible.Button
    Accessible.name: description
    Accessible.onPressAction: if (typeof root.onClick === "function") root.onClick()

    Rectangle {
        id: shape
        objectName: "dayCellShape"
        anchors.fill: parent
        radius: 14
        color: root.containerColor
        border.width: root.isToday && !root.isSelected ? 1.5 : 0
        border.color: Theme.colorScheme.primary

        Behavior on color {
            ColorAnimation { duration: 300 }
        }
    }

    Column {
        id: column
        y: 8
        width: parent.width

        Text {
            objectName: "dayCellName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: LocalStrings.strings.daysShort[root.dayIndex] || ""
            color: root.contentColor
            font.family: Theme.typography.labelMedium.font.family
            font.pixelSize: 12
            font.weight: Font.Medium

            Behavior on color {
                ColorAnimation { duration: 300 }
            }
        }

        Text {
            objectName: "dayCellNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.day
            color: root.isSelected ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurface
            font.family: Theme.typography.titleMedium.font.family
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }

        Row {
            objectName: "dayCellDots"
            anchors.horizontalCenter: parent.horizontalCenter
            // 2 above the dots.
            topPadding: 2
            height: 6
            spacing: 3

            Repeater {
                model: root.dots

                Rectangle {
                    width: 4
                    height: 4
                    radius: 2
                    color: root.contentColor
                    opacity: 0.6
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (typeof root.onClick === "function") root.onClick()
    }

    // Over the content.
    LazyRipple {
        area: area
        host: root
        clipRadius: shape.radius
        color: Qt.rgba(root.contentColor.r, root.contentColor.g, root.contentColor.b, 0.12)
    }
}
