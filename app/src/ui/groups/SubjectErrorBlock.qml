// A failed load across the space it is given: the message in the error colour and, below it, a filled
// button that asks again.
import QtQuick
import QtQuick.Controls.Material
import Vintari

Item {
    id: root

    // The message as the user reads it.
    property string text
    property var textStyle: Theme.typography.bodyLarge
    property var onRetry: null

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        width: parent.width - 48
        spacing: 16

        StyledText {
            objectName: "errorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.text
            textStyle: root.textStyle
            color: Theme.colorScheme.error
        }
        FilledButton {
            id: retry
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: LocalStrings.strings.retry
            onClicked: if (typeof root.onRetry === "function") root.onRetry()
        }
    }
}
