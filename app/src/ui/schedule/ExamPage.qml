// A day of the exam session: the day's exams under a heading, or a status line (with the next exam
// after the day, when there is one).
import QtQuick
import Vintari

Item {
    id: root

    // The ISO date of the page.
    property string date
    // What the day shows of the exam schedule (an ExamPageSpec).
    property var exam
    property var strings: LocalStrings.strings
    // Called with the ISO date of the next exam.
    property var onNavigateToDate: null
    // Called with a start and a room; none without the navigator.
    property var onOpenRoute: null

    ListView {
        objectName: "examDayList"
        anchors.fill: parent
        visible: root.exam.showsList
        topMargin: 12
        bottomMargin: 12
        spacing: 8
        model: root.exam.showsList ? root.exam.examsToday : []
        header: Item {
            width: ListView.view.width
            height: heading.implicitHeight + 8

            StyledText {
                id: heading
                objectName: "examDayHeading"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                text: root.strings.dayStatusExamSession
                textStyle: Theme.typography.titleMedium
                weight: Font.Bold
                color: Theme.colorScheme.error
            }
        }
        delegate: Item {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: card.implicitHeight

            ExamCard {
                id: card
                objectName: "examDayCard" + parent.index
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                height: implicitHeight
                exam: parent.modelData
                strings: root.strings
                showDate: false
                showTeacher: true
                onRoute: typeof root.onOpenRoute === "function"
                         ? room => root.onOpenRoute("main-entrance-glk", room) : null
            }
        }
    }

    StatusPage {
        anchors.fill: parent
        visible: !root.exam.showsList
        title: root.exam.title
        subtitle: root.exam.subtitle
        date: root.date
        color: Theme.colorScheme.error
        strings: root.strings
        subtitleStyle: Theme.typography.bodyMedium
        next: root.exam.hasNextExam ? nextExam : null
    }

    Component {
        id: nextExam
        NextExamCard {
            exam: root.exam.nextExam
            strings: root.strings
            onClick: typeof root.onNavigateToDate === "function"
                     ? () => root.onNavigateToDate(root.exam.nextExamDate) : null
        }
    }
}
