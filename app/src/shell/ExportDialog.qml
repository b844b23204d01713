// Asks before the followed group's timetable goes into an iCalendar file for the share sheet. The day
// and the academic calendar it speaks of are those of the moment it was drawn.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

Dialog {
    id: dialog

    property var strings: LocalStrings.strings
    property var scheduleViewModel: null
    // Closes the dialog: the caller stops showing it.
    property var onDismiss: null

    property bool dismissed: false

    function dismiss() {
        if (dismissed)
            return
        dismissed = true
        if (typeof onDismiss === "function")
            onDismiss()
    }

    ExportModel {
        id: exportModel
        strings: dialog.strings
        scheduleViewModel: dialog.scheduleViewModel
        onDismissRequested: dialog.dismiss()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (Overlay.overlay ? Overlay.overlay.width : 360) - 48)
    modal: true
    visible: true
    // A tap outside or Escape closes the popup; the caller is told, as by the cancel button.
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: dismiss()

    padding: 24
    background: Rectangle {
        radius: 28
        color: Theme.colorScheme.surfaceContainerHigh
    }

    header: Text {
        objectName: "exportTitle"
        padding: 24
        bottomPadding: 0
        text: exportModel.title
        wrapMode: Text.WordWrap
        color: Theme.colorScheme.onSurface
        font: Theme.typography.headlineSmall.font
        horizontalAlignment: Text.AlignLeft
    }

    contentItem: Text {
        objectName: "exportBody"
        text: exportModel.body
        wrapMode: Text.WordWrap
        color: Theme.colorScheme.onSurfaceVariant
        font: Theme.typography.bodyMedium.font
        horizontalAlignment: Text.AlignLeft
    }

    // The buttons at the end edge, the confirming one last.
    footer: Item {
        implicitHeight: buttons.implicitHeight + 16

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8

            TextButton {
                objectName: "exportDismiss"
                text: exportModel.dismissLabel
                onClicked: dialog.dismiss()
            }
            TextButton {
                objectName: "exportConfirm"
                text: exportModel.confirmLabel
                onClicked: exportModel.confirm()
            }
        }
    }
}
