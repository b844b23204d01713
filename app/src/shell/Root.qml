// The root controller's view: installs the crash handlers, then shows the application.
import QtQuick
import Vintari

Item {
    id: root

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
