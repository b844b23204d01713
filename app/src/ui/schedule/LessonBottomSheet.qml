// The sheet of a long-pressed lesson: its subject and details, then the rows to find its teacher, open
// the materials of each department that teaches it, write a note, and pin the lesson in a slot it shares
// for the week (or take that pin back). Every row's action closes the sheet through its owner.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

BottomSheet {
    id: root

    // The Lesson.
    property var lesson
    // Department names, one materials row each.
    property var departments: []
    // The pin block shows; it offers unpinning when canUnpin, else pinning.
    property bool hasConflicts: false
    property bool canUnpin: false
    property var strings: LocalStrings.strings
    property var onPinAction: null
    property var onFindTeacher: null
    property var onOpenMaterials: null
    property var onNote: null
    property var onDismiss: null

    function call(action, argument) {
        if (typeof action === "function")
            action(argument)
    }

    objectName: "lessonSheet"
    onDismissRequested: call(onDismiss)

    component SheetRow: TextButton {
        property color labelColor: Theme.colorScheme.primary
        width: parent.width
        contentColor: labelColor
    }

    Column {
        x: 20
        width: parent.width - 40
        bottomPadding: 32

        // Both lines at the start edge whatever their script, as on the lesson cards.
        StyledText {
            objectName: "sheetSubject"
            width: parent.width
            text: root.lesson ? root.lesson.subject : ""
            wrapMode: Text.Wrap
            color: Theme.colorScheme.onSurface
            textStyle: Theme.typography.titleMedium
            weight: Font.Bold
        }
        Item { width: 1; height: 4 }
        StyledText {
            objectName: "sheetDetails"
            width: parent.width
            text: root.lesson ? LessonSheetModel.detailsLine(root.lesson) : ""
            wrapMode: Text.Wrap
            color: Theme.colorScheme.onSurfaceVariant
            textStyle: Theme.typography.bodyMedium
        }
        Item {
            width: 1
            height: 12
            visible: teacherRow.visible
        }
        SheetRow {
            id: teacherRow
            objectName: "sheetFindTeacher"
            visible: root.lesson !== undefined && root.lesson !== null && root.lesson.teacher !== ""
            text: root.strings.findTeacher
            onClicked: root.call(root.onFindTeacher, root.lesson.teacher)
        }
        Repeater {
            model: root.departments

            SheetRow {
                required property string modelData
                required property int index
                objectName: "sheetMaterials" + index
                text: LessonSheetModel.materialsRowLabel(root.strings, modelData)
                onClicked: root.call(root.onOpenMaterials, modelData)
            }
        }
        SheetRow {
            objectName: "sheetNote"
            text: root.strings.noteButton
            onClicked: root.call(root.onNote)
        }
        Column {
            width: parent.width
            visible: root.hasConflicts

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colorScheme.outlineVariant
            }
            Item { width: 1; height: 8 }
            SheetRow {
                objectName: "sheetPin"
                text: root.canUnpin ? root.strings.unpinLesson : root.strings.pinLessonForWeek
                labelColor: root.canUnpin ? Theme.colorScheme.error : Theme.colorScheme.primary
                onClicked: root.call(root.onPinAction)
            }
        }
    }
}
