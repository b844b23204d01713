// The bug-report form in a modal sheet: a description, a contact and whether the diagnostics go along;
// send hands the trimmed texts to the menu's state holder. An accepted report turns the form into a
// thank-you view that closes the sheet 2.5 s later; a failed one shows a line above the buttons and
// keeps the texts. Every way of closing resets the holder's report state, then calls onDismiss; each
// sheet starts with an empty form.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vintari

BottomSheet {
    id: sheet

    // The SettingsViewModel.
    property var viewModel: null
    property var strings: LocalStrings.strings
    property var onDismiss: null

    readonly property int maxTextLength: 1000
    readonly property int maxContactLength: 100

    property string text: ""
    property bool attach: true
    property string contact: ""

    // "", "SENDING", "SENT" or "FAILED".
    readonly property string state: viewModel ? viewModel.bugReportState : ""
    readonly property bool sent: state === "SENT"
    readonly property bool canSend: !blank(text) && state !== "SENDING"

    property bool finished: false

    // Blank by the Unicode white-space rule: JavaScript's \s covers the same separators.
    function blank(value) {
        return !/\S/.test(value)
    }

    function finish() {
        if (finished)
            return
        finished = true
        closeTimer.stop()
        if (viewModel)
            viewModel.resetBugReportState()
        if (typeof onDismiss === "function")
            onDismiss()
    }

    function send() {
        if (canSend)
            viewModel.sendBugReport(text.trim(), attach, contact.trim())
    }

    // An edit that would pass the limit is dropped whole: the field goes back to the text before it, with
    // the cursor where it was. Answers the text the field keeps.
    function limited(field, value, previous, limit) {
        if (value.length <= limit)
            return value
        const cursor = field.cursorPosition - (value.length - previous.length)
        field.text = previous
        field.cursorPosition = Math.max(0, Math.min(cursor, previous.length))
        return previous
    }

    visible: true
    spacing: 0
    onDismissRequested: finish()
    // Keyed on the state: a new value restarts the wait for SENT and ends it for any other.
    onStateChanged: if (state === "SENT") closeTimer.restart(); else closeTimer.stop()
    Component.onCompleted: if (sent) closeTimer.restart()

    // The wait goes with the sheet.
    Timer {
        id: closeTimer
        objectName: "bugReportCloseTimer"
        interval: 2500
        onTriggered: sheet.finish()
    }

    background: Item {
        // Rounded only at the top: the lower half is square.
        Rectangle {
            anchors.fill: parent
            radius: sheet.cornerRadius
            color: Theme.colorScheme.surface
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(parent.height - sheet.cornerRadius, 0)
            color: Theme.colorScheme.surface
        }
    }

    // Thank-you view.
    Column {
        objectName: "bugReportThanks"
        visible: sheet.sent
        x: 24
        width: parent.width - 48
        topPadding: 12
        bottomPadding: 40

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.colorScheme.primaryContainer

            Icon {
                anchors.centerIn: parent
                drawable: Res.drawable.ms_check
                size: 32
                color: Theme.colorScheme.onPrimaryContainer
            }
        }
        Item { width: 1; height: 16 }
        StyledText {
            objectName: "bugReportSentTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.strings.bugReportSent
            textStyle: Theme.typography.titleMedium
            weight: 600
            color: Theme.colorScheme.onSurface
        }
        Item { width: 1; height: 6 }
        StyledText {
            objectName: "bugReportThanksText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.strings.text(sheet.blank(sheet.contact) ? "bugReportThanksNoContact" : "bugReportThanksContact")
            textStyle: Theme.typography.bodyMedium
            color: Theme.colorScheme.onSurfaceVariant
        }
    }

    // Form.
    Column {
        objectName: "bugReportForm"
        visible: !sheet.sent
        x: 24
        width: parent.width - 48
        bottomPadding: 24

        StyledText {
            objectName: "bugReportTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.strings.bugReportMenu
            textStyle: Theme.typography.headlineSmall
            font.pixelSize: 22
            color: Theme.colorScheme.onSurface
        }
        Item { width: 1; height: 6 }
        StyledText {
            objectName: "bugReportIntro"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.strings.text("bugReportIntro")
            textStyle: Theme.typography.bodyMedium
            color: Theme.colorScheme.onSurfaceVariant
        }
        Item { width: 1; height: 16 }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.strings.text("bugReportWhat")
            textStyle: Theme.typography.labelLarge
            color: Theme.colorScheme.onSurfaceVariant
        }
        Item { width: 1; height: 6 }
        OutlinedTextArea {
            id: description
            objectName: "bugReportText"
            width: parent.width
            radius: 16
            minimumLines: 4
            maximumLines: 8
            placeholderText: sheet.strings.text("bugReportWhatHint")
            font: Theme.typography.bodyLarge.font
            Accessible.name: sheet.strings.text("bugReportWhat")
            onTextChanged: if (text !== sheet.text) sheet.text = sheet.limited(textArea, text, sheet.text, sheet.maxTextLength)
        }
        StyledText {
            objectName: "bugReportCounter"
            width: parent.width
            topPadding: 4
            horizontalAlignment: Text.AlignRight
            text: sheet.text.length + " / " + sheet.maxTextLength
            textStyle: Theme.typography.labelSmall
            color: Theme.colorScheme.onSurfaceVariant
        }
        Item { width: 1; height: 8 }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.strings.text("bugReportContactLabel")
            textStyle: Theme.typography.labelLarge
            color: Theme.colorScheme.onSurfaceVariant
        }
        Item { width: 1; height: 6 }
        OutlinedTextField {
            id: contactField
            objectName: "bugReportContact"
            width: parent.width
            radius: 16
            placeholderText: sheet.strings.text("bugReportContactPlaceholder")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: sheet.strings.text("bugReportContactLabel")
            onTextChanged: if (text !== sheet.contact) sheet.contact = sheet.limited(contactField, text, sheet.contact, sheet.maxContactLength)
        }
        Item { width: 1; height: 12 }
        Item {
            objectName: "bugReportAttachRow"
            width: parent.width
            height: attachRow.implicitHeight + 16

            MouseArea {
                id: attachArea
                anchors.fill: parent
                onClicked: sheet.attach = !sheet.attach
            }
            Ripple {
                anchors.fill: parent
                clipRadius: 16
                pressed: attachArea.pressed
                anchor: parent
                active: attachArea.pressed
                color: sheet.Material.rippleColor
            }
            RowLayout {
                id: attachRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    StyledText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: sheet.strings.bugReportAttachTitle
                        textStyle: Theme.typography.bodyLarge
                        weight: 500
                        color: Theme.colorScheme.onSurface
                    }
                    StyledText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: sheet.strings.bugReportAttachDescription
                        textStyle: Theme.typography.bodySmall
                        color: Theme.colorScheme.onSurfaceVariant
                    }
                }
                BoundSwitch {
                    objectName: "bugReportAttach"
                    value: sheet.attach
                    Accessible.name: sheet.strings.bugReportAttachTitle
                    onChangeRequested: v => sheet.attach = v
                }
            }
        }
        Item { width: 1; height: 8; visible: sheet.state === "FAILED" }
        StyledText {
            objectName: "bugReportFailed"
            visible: sheet.state === "FAILED"
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.strings.bugReportFailed
            textStyle: Theme.typography.bodySmall
            color: Theme.colorScheme.error
        }
        Item { width: 1; height: 16 }
        Item {
            width: parent.width
            height: buttons.implicitHeight

            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8

                TextButton {
                    objectName: "bugReportCancel"
                    text: sheet.strings.colorCancel
                    onClicked: sheet.finish()
                }
                FilledButton {
                    id: sendButton
                    objectName: "bugReportSend"
                    enabled: sheet.canSend
                    text: sheet.strings.bugReportSend
                    drawable: Res.drawable.ms_send
                    onClicked: sheet.send()
                }
            }
        }
    }
}
