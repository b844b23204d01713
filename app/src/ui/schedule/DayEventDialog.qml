// A day event of one date: its text, its time on a 24-hour clock and an optional room. Save is offered
// once the text holds more than blanks; the second button deletes the edited event, and cancels a new one.
import QtQuick
import QtQuick.Controls
import Vintari

AlertDialog {
    id: root

    // The DayEvent edited; null for a new one.
    property var initial: null
    property string dateText
    property var strings: LocalStrings.strings
    // Called with the time ("HH:MM"), the text and the room, as typed.
    property var onSave: null
    // Null for a new event.
    property var onDelete: null
    property var onDismiss: null

    // Set once, when the dialog is made.
    property string text
    property string room
    property int minutes: DialogRules.eventDialogStartMinutes(null)
    Component.onCompleted: {
        text = initial ? initial.text : ""
        room = initial ? initial.room : ""
        minutes = DialogRules.eventDialogStartMinutes(initial)
        // The stored room is read from its start; the field would show it from its end, where typing goes on.
        roomField.cursorPosition = 0
    }

    readonly property var dismissButton: DialogRules.dismissButton(typeof onDelete === "function", strings)

    objectName: "dayEventDialog"
    titleText: DialogRules.eventDialogTitle(strings, initial !== null && initial !== undefined)
    confirmText: strings.noteSave
    confirmEnabled: DialogRules.canSaveText(text)
    dismissText: dismissButton.label
    dismissColor: dismissButton.deletes ? Theme.colorScheme.error : Theme.colorScheme.primary

    onConfirmed: if (typeof onSave === "function") onSave(DialogRules.eventTimeText(minutes), text, room)
    onDismissed: {
        if (dismissButton.deletes)
            onDelete()
        else if (typeof onDismiss === "function")
            onDismiss()
    }
    onDismissRequested: if (typeof onDismiss === "function") onDismiss()

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, (root.parent ? root.parent.height : 600) * 0.5)
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 12

            Text {
                objectName: "dayEventDate"
                width: parent.width
                text: root.dateText
                color: Theme.colorScheme.onSurfaceVariant
                font: Theme.typography.bodyMedium.font
            }
            OutlinedTextArea {
                objectName: "dayEventText"
                width: parent.width
                text: root.text
                onTextChanged: root.text = text
                placeholderText: root.strings.text("dayEventHint")
                minimumLines: 2
                maximumLines: 4
            }
            Text {
                width: parent.width
                text: root.strings.text("dayEventTime")
                color: Theme.colorScheme.onSurface
                font: Theme.typography.labelLarge.font
            }
            TimeInput {
                objectName: "dayEventTime"
                minutes: root.minutes
                onEdited: value => root.minutes = value
            }
            OutlinedTextField {
                id: roomField
                objectName: "dayEventRoom"
                width: parent.width
                text: root.room
                onTextChanged: root.room = text
                label: root.strings.text("dayEventRoom")
            }
        }
    }
}
