import QtQuick
import Vintari

// Placed once in a screen with the screen's analytics name; draws nothing. `active` follows whether
// the screen's page is the current one.
Item {
    property alias screen: tracker.screen
    property alias active: tracker.active

    visible: false

    ScreenViewTracker {
        id: tracker
    }
}
