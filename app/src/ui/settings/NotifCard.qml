// One kind of lesson reminder: a switch and, while the reminder is on, the lead time in minutes. The card
// changes nothing itself: the switch asks for the notification permission when turned on and reports
// the new state, and each accepted lead time is reported; the caller passes the stored values back.
// The field keeps what was typed until the stored minutes change.
import QtQuick
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    property string label
    // Whether the reminder is on (Item's own `enabled` would disable the switch too).
    property bool reminderEnabled: false
    property int minutes: 0
    property string minutesLabel
    property int maxMinutes: 0
    // Called with the switch's new state.
    property var onToggle: null
    // Called with each accepted lead time.
    property var onMinutesChange: null

    // What the minutes field shows: the stored minutes, replaced by the typed text until they change.
    property string textValue: String(minutes)
    onMinutesChanged: textValue = String(minutes)
    onTextValueChanged: if (field.text !== textValue) field.text = textValue

    function toggle(value) {
        if (value)
            MenuActions.requestNotificationPermission()
        if (typeof root.onToggle === "function")
            root.onToggle(value)
    }

    function edited(typed) {
        const edit = MenuActions.filterMinutes(typed, root.maxMinutes)
        root.textValue = edit.text
        if (field.text !== edit.text)
            field.text = edit.text
        if (edit.minutes !== null && edit.minutes !== undefined && typeof root.onMinutesChange === "function")
            root.onMinutesChange(edit.minutes)
    }

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 24
    radius: 20
    color: Theme.colorScheme.surface

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.topMargin: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            StyledText {
                objectName: "notifLabel"
                Layout.fillWidth: true
                text: root.label
                textStyle: Theme.typography.bodyLarge
                weight: 500
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurface
            }

            BoundSwitch {
                objectName: "notifSwitch"
                value: root.reminderEnabled
                Accessible.name: root.label
                onChangeRequested: v => root.toggle(v)
            }
        }

        Row {
            objectName: "notifMinutesRow"
            Layout.fillWidth: true
            visible: root.reminderEnabled
            spacing: 8

            StyledText {
                objectName: "notifMinutesLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(column.width - 80 - hint.implicitWidth - 16, 0))
                text: root.minutesLabel
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurfaceVariant
            }

            OutlinedTextField {
                id: field
                objectName: "notifMinutesField"
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: root.textValue
                font: Theme.typography.bodyMedium.font
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                Accessible.name: root.minutesLabel
                // Only an edit makes the text differ from what the card shows.
                onTextChanged: if (text !== root.textValue) root.edited(text)
            }

            StyledText {
                id: hint
                objectName: "notifRangeHint"
                anchors.verticalCenter: parent.verticalCenter
                text: "(1\u2013" + root.maxMinutes + ")"
                textStyle: Theme.typography.labelSmall
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
    }
}
