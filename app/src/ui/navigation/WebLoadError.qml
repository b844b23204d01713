// Shown over a web page that failed to load: what failed, the engine's description, and a button that
// opens the whole address (query and fragment included) in the system browser.
import QtQuick
import QtQuick.Controls.Material
import Vintari

Item {
    id: root

    property string title
    property string error
    property string url

    // Painted, so that the panel reads the same over a blank or half-drawn page.
    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48

        Text {
            objectName: "loadErrorTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            color: Theme.colorScheme.onSurface
            font: Theme.typography.titleMedium.font
        }
        Item { width: 1; height: 8 }
        Text {
            objectName: "loadErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.error
            color: Theme.colorScheme.onSurfaceVariant
            font: Theme.typography.bodySmall.font
        }
        Item { width: 1; height: 16 }
        FilledButton {
            id: openButton
            objectName: "openInBrowserButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: LocalStrings.strings.navOpenInBrowser
            onClicked: WebPages.openInSystem(root.url)
        }
    }
}
