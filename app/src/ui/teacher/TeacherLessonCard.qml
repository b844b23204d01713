// One lesson of a teacher's week: the time and room, the subject, and the chips of its type, its
// parity and its groups.
import QtQuick
import Vintari

Rectangle {
    id: root

    // A TeacherLesson record.
    required property var lesson
    property var s: LocalStrings.strings
    // Called with the room to route to; none for chips without a route.
    property var onOpenRoute: null

    readonly property string frequencyText: CardTexts.frequencyLabel(lesson.frequency, s)

    implicitHeight: column.implicitHeight + 12 + 14
    radius: 18
    color: Theme.colorScheme.surface

    component SmallChip: Rectangle {
        property alias text: label.text
        property alias textColor: label.color
        property alias weight: label.weight

        implicitWidth: label.implicitWidth + 12
        implicitHeight: label.implicitHeight + 4
        radius: 4

        StyledText {
            id: label
            anchors.centerIn: parent
            textStyle: Theme.typography.labelSmall
        }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.topMargin: 12

        Item {
            width: parent.width
            height: Math.max(time.implicitHeight, root.lesson.room !== "" ? room.implicitHeight : 0)

            StyledText {
                id: time
                objectName: "teacherLessonTime"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.lesson.time
                textStyle: Theme.typography.titleSmall
                weight: 600
                color: Theme.colorScheme.primary
            }
            RoomBadge {
                id: room
                objectName: "teacherLessonRoom"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                availableWidth: parent.width - time.implicitWidth - 8
                visible: root.lesson.room !== ""
                room: root.lesson.room
                onRoute: root.onOpenRoute
            }
        }

        Item {
            width: 1
            height: 4
        }

        StyledText {
            objectName: "teacherLessonSubject"
            width: parent.width
            text: root.lesson.subject
            wrapMode: Text.Wrap
            textStyle: Theme.typography.titleMedium
            weight: 600
            color: Theme.colorScheme.onSurface
        }

        Item {
            width: 1
            height: 8
        }

        Flow {
            objectName: "teacherLessonChips"
            width: parent.width
            spacing: 4

            LessonTypeChip {
                objectName: "teacherLessonType"
                type: root.lesson.type
                strings: root.s
            }
            SmallChip {
                objectName: "teacherLessonFrequency"
                visible: root.frequencyText !== ""
                color: Qt.rgba(Theme.colorScheme.outlineVariant.r, Theme.colorScheme.outlineVariant.g,
                               Theme.colorScheme.outlineVariant.b, 0.5)
                text: root.frequencyText
                textColor: Theme.colorScheme.onSurfaceVariant
            }
            Repeater {
                model: root.lesson.groups
                SmallChip {
                    required property string modelData
                    objectName: "teacherLessonGroup"
                    color: Theme.colorScheme.tertiaryContainer
                    text: modelData
                    textColor: Theme.colorScheme.onTertiaryContainer
                    weight: 600
                }
            }
        }
    }
}
