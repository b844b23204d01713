// The root controller's view: installs the crash handlers, then shows the application.
import QtQuick
import Vintari

Item {
    id: root

    // Read by the window: it shows once the application's first content is made (the first page, or
    // the splash screen while the first state takes longer), so that no frame without it goes first.
    readonly property bool holdsFirstFrame: !app.item || !app.item.firstContentReady

    Component.onCompleted: {
        Launcher.installAnalyticsCrashHandler()
        app.active = true
    }

    Loader {
        id: app
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            App {}
        }
    }
}
