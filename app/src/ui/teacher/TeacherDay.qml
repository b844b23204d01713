// One weekday of a teacher's week: the day's name, with its date when it has one, over its lessons.
import QtQuick
import Vintari

Column {
    id: root

    property string dayName
    // Day and month; no date part when empty.
    property string date
    // The day's TeacherLesson records of the parity shown.
    property var lessons: []
    property var s: LocalStrings.strings
    property var onOpenRoute: null

    spacing: 8

    Row {
        topPadding: 8
        // The start edge: a row's paddings keep their sides in right-to-left layouts.
        leftPadding: LayoutMirroring.enabled ? 0 : 4
        rightPadding: LayoutMirroring.enabled ? 4 : 0
        width: parent.width

        StyledText {
            objectName: "teacherDayName"
            text: root.dayName
            textStyle: Theme.typography.titleSmall
            weight: 600
            color: Theme.colorScheme.onSurface
        }
        StyledText {
            objectName: "teacherDayDate"
            visible: root.date !== ""
            text: ", " + root.date
            textStyle: Theme.typography.titleSmall
            color: Theme.colorScheme.onSurfaceVariant
        }
    }

    Repeater {
        model: root.lessons
        TeacherLessonCard {
            required property var modelData
            width: root.width
            lesson: modelData
            s: root.s
            onOpenRoute: root.onOpenRoute
        }
    }
}
