// One date of a teacher's extramural timetable: the day and month over every row of that date, by
// time text, with dividers between them.
import QtQuick
import Vintari

Rectangle {
    id: root

    // Day and month.
    property string date
    // The ZaochLesson records of the date, in the order shown.
    property var lessons: []
    property var s: LocalStrings.strings
    property var onOpenRoute: null

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.colorScheme.surfaceVariant

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16

        StyledText {
            objectName: "zaochDate"
            width: parent.width
            text: root.date
            textStyle: Theme.typography.titleMedium
            weight: Font.Bold
            color: Theme.colorScheme.primary
        }

        Item {
            width: 1
            height: 8
        }

        Repeater {
            model: root.lessons

            Column {
                id: entry

                required property var modelData
                required property int index

                width: column.width

                Row {
                    width: parent.width

                    StyledText {
                        objectName: "zaochTime"
                        width: 96
                        text: entry.modelData.time
                        wrapMode: Text.Wrap
                        textStyle: Theme.typography.bodySmall
                        weight: 600
                        color: Theme.colorScheme.primary
                    }
                    Column {
                        width: parent.width - 96

                        StyledText {
                            objectName: "zaochSubject"
                            width: parent.width
                            text: entry.modelData.subject
                            wrapMode: Text.Wrap
                            textStyle: Theme.typography.bodyMedium
                            color: Theme.colorScheme.onSurface
                        }
                        StyledText {
                            objectName: "zaochWho"
                            width: parent.width
                            visible: entry.modelData.who !== ""
                            text: entry.modelData.who
                            wrapMode: Text.Wrap
                            textStyle: Theme.typography.bodySmall
                            color: Theme.colorScheme.onSurfaceVariant
                        }
                        Item {
                            visible: entry.modelData.room !== ""
                            width: parent.width
                            height: zaochRoom.implicitHeight + 4

                            RoomBadge {
                                id: zaochRoom
                                objectName: "zaochRoom"
                                anchors.left: parent.left
                                y: 4
                                availableWidth: parent.width
                                room: entry.modelData.room
                                onRoute: root.onOpenRoute
                            }
                        }
                        StyledText {
                            objectName: "zaochExam"
                            visible: entry.modelData.isExam
                            text: root.s.examLabel
                            textStyle: Theme.typography.labelSmall
                            weight: Font.Bold
                            color: Theme.colorScheme.error
                        }
                    }
                }

                Item {
                    visible: entry.index < root.lessons.length - 1
                    width: parent.width
                    height: 17

                    Rectangle {
                        objectName: "zaochDivider"
                        y: 8
                        width: parent.width
                        height: 1
                        color: Theme.colorScheme.outlineVariant
                    }
                }
            }
        }
    }
}
