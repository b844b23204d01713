// The card of one exam: the date block (when the date is shown), the time and room, the subject, the
// teacher (when asked for) and how many days are left.
import QtQuick
import Vintari

Rectangle {
    id: root

    // An Exam record.
    required property var exam
    property var strings: LocalStrings.strings
    property bool showDate: true
    property bool showTeacher: true
    // Called with the room to route to; none for a card without routes.
    property var onRoute: null

    // Fixed when the card appears: a card left on screen across midnight keeps counting from that day.
    readonly property string today: CardTexts.today()
    readonly property var texts: CardTexts.examCard(exam, today, strings)
    readonly property string teacherText: showTeacher && exam.teacher ? exam.teacher : ""
    readonly property string daysLeftText: showDate ? texts.daysLeft : ""

    implicitHeight: Math.max(root.showDate ? dateBlock.height : 0, details.implicitHeight) + 24
    radius: 18
    color: Theme.colorScheme.surface

    Rectangle {
        id: dateBlock
        objectName: "examDateBlock"
        visible: root.showDate
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.top: parent.top
        anchors.topMargin: 12
        width: 54
        height: dateColumn.implicitHeight + 16
        radius: 14
        color: Theme.colorScheme.primaryContainer

        Column {
            id: dateColumn
            y: 8
            width: parent.width

            StyledText {
                objectName: "examDay"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.texts.day
                textStyle: Theme.typography.titleLarge
                weight: Font.Bold
                color: Theme.colorScheme.onPrimaryContainer
            }
            StyledText {
                objectName: "examMonth"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.texts.month
                textStyle: Theme.typography.labelMedium
                color: Theme.colorScheme.onPrimaryContainer
            }
            StyledText {
                objectName: "examWeekday"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.texts.weekday
                textStyle: Theme.typography.labelSmall
                color: Theme.colorScheme.onPrimaryContainer
                opacity: 0.8
            }
        }
    }

    Column {
        id: details
        anchors.left: root.showDate ? dateBlock.right : parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.top: parent.top
        anchors.topMargin: 12

        // The time and the room chip, centred on one line; the chip takes what the time leaves and a longer
        // room wraps inside it.
        Item {
            width: parent.width
            height: Math.max(30, time.implicitHeight, root.exam.room !== "" ? room.height : 0)

            StyledText {
                id: time
                objectName: "examTime"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.texts.time
                textStyle: Theme.typography.titleSmall
                weight: 600
                color: Theme.colorScheme.primary
            }
            RoomBadge {
                id: room
                objectName: "examRoom"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                availableWidth: parent.width - time.implicitWidth - 8
                visible: root.exam.room !== ""
                room: root.exam.room
                onRoute: root.onRoute
            }
        }

        Item {
            width: 1
            height: 2
        }

        StyledText {
            objectName: "examSubject"
            width: parent.width
            text: root.exam.subject
            textStyle: Theme.typography.titleMedium
            weight: 600
            color: Theme.colorScheme.onSurface
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 6
            visible: root.teacherText !== "" || root.daysLeftText !== ""
        }

        Row {
            id: lastRow
            width: parent.width
            spacing: 8
            visible: root.teacherText !== "" || root.daysLeftText !== ""

            StyledText {
                objectName: "examTeacher"
                visible: root.teacherText !== ""
                width: Math.min(implicitWidth, lastRow.width - (root.daysLeftText !== "" ? daysLeft.implicitWidth + 8 : 0))
                text: root.teacherText
                textStyle: Theme.typography.bodySmall
                color: Theme.colorScheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            StyledText {
                id: daysLeft
                objectName: "examDaysLeft"
                visible: root.daysLeftText !== ""
                text: root.daysLeftText
                textStyle: Theme.typography.bodySmall
                weight: Font.Medium
                color: Theme.colorScheme.primary
            }
        }
    }
}
