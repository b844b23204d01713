// Tells a press outside a popup from one on it, for popups that only report such presses to their owner.
// Qt 6.4's overlay reports presses on the popup too, so a press counts as outside only when the popup has
// not seen it by the time the event has been delivered. Lies over the popup's content.
import QtQuick
import QtQuick.Templates as T

Item {
    id: root

    required property T.Popup popup

    signal pressedOutside()

    property bool pressedInside: false

    anchors.fill: parent
    z: 1

    function judge() {
        if (!root.pressedInside && root.popup.opened)
            root.pressedOutside()
        root.pressedInside = false
    }

    PointHandler {
        onActiveChanged: if (active) root.pressedInside = true
    }

    Connections {
        target: root.popup.opened ? root.T.Overlay.overlay : null
        function onPressed() {
            Qt.callLater(root.judge)
        }
    }
}
