// One weekday of the comparison: a line per time at which either group has a lesson, the time at the
// start, then one wide cell when both groups have the same lessons, else a cell or a "no class" box
// per group, the left group's first. Cells of a line share its height.
import QtQuick
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    property string dayName
    // CompareRow records, in time order.
    property var rows: []
    property string bothLabel
    property string noLessonLabel

    implicitHeight: column.implicitHeight
    radius: 20
    clip: true
    color: Theme.colorScheme.surface

    Column {
        id: column
        x: 12
        width: root.width - 24
        topPadding: 12
        bottomPadding: 4

        Text {
            objectName: "compareDayTitle"
            width: parent.width
            bottomPadding: 8
            text: root.dayName
            horizontalAlignment: Text.AlignLeft
            color: Theme.colorScheme.onSurface
            font.family: Theme.typography.titleSmall.font.family
            font.pixelSize: Theme.typography.titleSmall.font.pixelSize
            font.letterSpacing: Theme.typography.titleSmall.font.letterSpacing
            font.weight: Font.DemiBold
        }

        Repeater {
            model: root.rows

            Column {
                id: line
                objectName: "compareRow"
                required property var modelData
                required property int index
                readonly property real cellWidth: (width - timeColumn.width - 2 * 8) / 2

                width: parent.width
                bottomPadding: 2

                Item {
                    width: parent.width
                    height: 13
                    visible: line.index > 0

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Theme.colorScheme.outlineVariant
                    }
                }

                RowLayout {
                    width: parent.width
                    spacing: 8

                    Column {
                        id: timeColumn
                        Layout.preferredWidth: CompareScreen.TIME_COLUMN - 8
                        Layout.alignment: Qt.AlignTop

                        Text {
                            objectName: "compareRowStart"
                            width: parent.width
                            text: line.modelData.start
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.colorScheme.primary
                            font.family: Theme.typography.labelMedium.font.family
                            font.pixelSize: Theme.typography.labelMedium.font.pixelSize
                            font.letterSpacing: Theme.typography.labelMedium.font.letterSpacing
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "compareRowEnd"
                            width: parent.width
                            visible: line.modelData.end !== ""
                            text: line.modelData.end
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.colorScheme.onSurfaceVariant
                            font: Theme.typography.labelMedium.font
                        }
                    }

                    CompareCell {
                        objectName: "compareSharedCell"
                        visible: line.modelData.shared
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignTop
                        lessons: line.modelData.left
                        background: Qt.rgba(Theme.colorScheme.secondary.r, Theme.colorScheme.secondary.g,
                                            Theme.colorScheme.secondary.b, 0.14)
                        badge: root.bothLabel
                    }

                    Repeater {
                        model: line.modelData.shared ? [] : [line.modelData.left, line.modelData.right]

                        Loader {
                            id: slot
                            required property var modelData
                            required property int index
                            objectName: slot.index === 0 ? "compareLeftSlot" : "compareRightSlot"
                            Layout.preferredWidth: line.cellWidth
                            Layout.fillHeight: true
                            Layout.alignment: Qt.AlignTop
                            sourceComponent: slot.modelData.length > 0 ? sideCell : placeholder

                            Component {
                                id: sideCell
                                CompareCell {
                                    objectName: "compareSideCell"
                                    lessons: slot.modelData
                                    background: Theme.colorScheme.surfaceVariant
                                }
                            }
                            Component {
                                id: placeholder
                                Rectangle {
                                    objectName: "compareNoLesson"
                                    implicitHeight: noLessonText.implicitHeight + 16
                                    radius: 12
                                    color: "transparent"
                                    border.width: 1
                                    border.color: Theme.colorScheme.outlineVariant

                                    Text {
                                        id: noLessonText
                                        objectName: "compareNoLessonText"
                                        anchors.fill: parent
                                        anchors.margins: 8
                                        text: root.noLessonLabel
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        wrapMode: Text.Wrap
                                        color: Theme.colorScheme.onSurfaceVariant
                                        font: Theme.typography.labelMedium.font
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 8
        }
    }
}
