// The schedule's main area after a failed first load: the failure's text in the middle (the generic load
// error when the failure gave none) and the filled retry button under it.
import QtQuick
import Vintari

Item {
    id: root

    // The failure's message; null, undefined or blank for a failure without one.
    property var error: null
    property var strings: LocalStrings.strings
    property var onRetry: null

    Column {
        x: 24
        width: parent.width - 48
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Text {
            objectName: "scheduleErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.strings.resolveErrorText(typeof root.error === "string" ? root.error : "")
            color: Theme.colorScheme.error
            font: Theme.typography.bodyLarge.font
        }
        FilledButton {
            objectName: "scheduleRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.strings.retry
            onClicked: if (typeof root.onRetry === "function") root.onRetry()
        }
    }
}
