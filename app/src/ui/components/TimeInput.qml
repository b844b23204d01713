// A 24-hour time typed as two two-digit fields, hours (0–23) then minutes (0–59), read left to right in
// every language. The owner holds the time: each accepted keystroke emits edited with the minutes since
// midnight, and the fields show what the owner passes back. A digit that would make an hour above 23 or a
// minute above 59 is refused; a field shows two digits again once it loses focus.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

Row {
    id: root

    // Minutes since midnight; outside 0..1439 shows the nearest end.
    property int minutes: 0

    signal edited(int minutes)

    readonly property int clamped: Math.max(0, Math.min(minutes, 24 * 60 - 1))
    readonly property int hour: Math.floor(clamped / 60)
    readonly property int minute: clamped % 60

    // A mirrored Row reverses its direction: this one runs left to right in either case, while owners still
    // place it by their own reading direction.
    layoutDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
    spacing: 0

    component TimeField: T.TextField {
        id: field

        required property int value
        // The hours field takes 23 as its highest value, the minutes field 59.
        required property bool hours

        signal typed(int value)

        function pad(n) {
            return n < 10 ? "0" + n : String(n)
        }
        function show() {
            if (!activeFocus || text.length === 0 || Number(text) !== value)
                text = pad(value)
        }

        width: 96
        height: 72
        padding: 0
        font: Theme.typography.displayMedium.font
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 2
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: field.hours ? /([01]?[0-9]|2[0-3])?/ : /([0-5]?[0-9])?/
        }
        color: activeFocus ? Theme.colorScheme.onPrimaryContainer : Theme.colorScheme.onSurface
        selectionColor: Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b, 0.4)
        selectedTextColor: color
        Material.accent: Theme.colorScheme.primary
        cursorDelegate: Component {
            CursorDelegate {}
        }

        background: Rectangle {
            radius: 8
            color: field.activeFocus ? Theme.colorScheme.primaryContainer : Theme.colorScheme.surfaceVariant
            border.width: field.activeFocus ? 2 : 0
            border.color: Theme.colorScheme.primary
        }

        Component.onCompleted: show()
        onValueChanged: show()
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
            else
                show()
        }
        onTextEdited: {
            if (text.length > 0)
                typed(Number(text))
        }
    }

    TimeField {
        id: hoursField
        objectName: "timeHours"
        value: root.hour
        hours: true
        KeyNavigation.tab: minutesField
        onTyped: value => {
            root.edited(value * 60 + root.minute)
            // Two digits make a whole hour: typing goes on in the minutes.
            if (hoursField.text.length === 2)
                minutesField.forceActiveFocus()
        }
    }

    Text {
        width: 24
        height: 72
        text: ":"
        font: Theme.typography.displayLarge.font
        color: Theme.colorScheme.onSurface
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    TimeField {
        id: minutesField
        objectName: "timeMinutes"
        value: root.minute
        hours: false
        onTyped: value => root.edited(root.hour * 60 + value)
    }
}
