// Drawn in place of a rankings card whose list did not come.
import QtQuick
import Vintari

Item {
    id: root

    implicitHeight: panel.height + 16

    Rectangle {
        id: panel
        x: 16
        y: 8
        width: root.width - 32
        height: notice.implicitHeight + 40
        radius: 12
        color: Theme.colorScheme.surfaceVariant

        Text {
            id: notice
            objectName: "ratingsUnavailable"
            x: 16
            y: 20
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: LocalStrings.strings.text("ratingsUnavailable")
            color: Theme.colorScheme.onSurfaceVariant
            font.family: Theme.typography.bodyMedium.font.family
            font.pixelSize: 14
        }
    }
}
