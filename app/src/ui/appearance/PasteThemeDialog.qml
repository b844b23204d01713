// The dialog in which a theme's share code is pasted: a field of three to six lines, and an error line
// after a text that was not taken, until the text changes. It decodes nothing itself: the text goes to
// onPaste exactly as entered, and a true answer closes the dialog.
import QtQuick
import Vintari

AlertDialog {
    id: dialog
    objectName: "pasteThemeDialog"

    property var strings: LocalStrings.strings
    // Called with the entered text; answers whether it was taken.
    property var onPaste: null
    property var onDismiss: null

    property bool rejected: false

    titleText: strings.text("themePaste")
    confirmText: strings.apply
    dismissText: strings.colorCancel
    confirmEnabled: /\S/.test(field.text)

    onConfirmed: {
        if (typeof onPaste === "function" && onPaste(field.text))
            finish()
        else
            rejected = true
    }
    onDismissed: finish()
    onDismissRequested: finish()

    function finish() {
        if (typeof onDismiss === "function")
            onDismiss()
    }

    Column {
        width: parent.width

        OutlinedTextArea {
            id: field
            objectName: "pasteField"
            width: parent.width
            minimumLines: 3
            maximumLines: 6
            placeholderText: dialog.strings.text("themePasteHint")
            onTextChanged: dialog.rejected = false
        }
        Item {
            width: 1
            height: 8
            visible: dialog.rejected
        }
        StyledText {
            objectName: "pasteError"
            width: parent.width
            visible: dialog.rejected
            text: dialog.strings.text("themePasteError")
            wrapMode: Text.Wrap
            textStyle: Theme.typography.bodySmall
            color: Theme.colorScheme.error
        }
    }
}
