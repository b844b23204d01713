// The note of a lesson, for the one date or for every week on its weekday. Save is offered once the text
// holds more than blanks; the second button deletes the note when there is one, and cancels otherwise.
import QtQuick
import QtQuick.Controls
import Vintari

AlertDialog {
    id: root

    property string subject
    property string initialText
    property bool initialEveryWeek: false
    // The date as the once choice names it.
    property string dateText
    property var strings: LocalStrings.strings
    // Called with the text as typed and the every-week choice.
    property var onSave: null
    // Null when there is no note to delete.
    property var onDelete: null
    property var onDismiss: null

    // Set once, when the dialog is made: later changes of the inputs leave the edit alone.
    property string text: initialText
    property bool everyWeek: initialEveryWeek
    Component.onCompleted: {
        text = initialText
        everyWeek = initialEveryWeek
    }

    readonly property var dismissButton: DialogRules.dismissButton(typeof onDelete === "function", strings)

    objectName: "noteDialog"
    titleText: subject
    confirmText: strings.noteSave
    confirmEnabled: DialogRules.canSaveText(text)
    dismissText: dismissButton.label
    dismissColor: dismissButton.deletes ? Theme.colorScheme.error : Theme.colorScheme.primary

    onConfirmed: if (typeof onSave === "function") onSave(text, everyWeek)
    onDismissed: {
        if (dismissButton.deletes)
            onDelete()
        else if (typeof onDismiss === "function")
            onDismiss()
    }
    onDismissRequested: if (typeof onDismiss === "function") onDismiss()

    Column {
        width: parent.width
        spacing: 12

        OutlinedTextArea {
            objectName: "noteText"
            width: parent.width
            text: root.text
            onTextChanged: root.text = text
            placeholderText: root.strings.noteHint
            minimumLines: 3
            maximumLines: 6
        }

        Flow {
            width: parent.width
            spacing: 8

            FilterChip {
                objectName: "noteOnce"
                text: DialogRules.noteOnceLabel(root.strings, root.dateText)
                selected: !root.everyWeek
                onClicked: root.everyWeek = false
            }
            FilterChip {
                objectName: "noteEveryWeek"
                text: DialogRules.noteEveryWeekLabel(root.strings)
                selected: root.everyWeek
                onClicked: root.everyWeek = true
            }
        }
    }
}
