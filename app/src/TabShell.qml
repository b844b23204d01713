// The root's content: the splash screen until the schedule's first state is ready, then the
// application's pages.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: shell

    required property AppRoot root

    readonly property alias model: model

    TabShellModel {
        id: model
        root: shell.root
        keyboardInset: Qt.inputMethod.keyboardRectangle.height
    }

    readonly property bool ready: model.scheduleViewModel !== null && model.scheduleViewModel.isReady

    Loader {
        anchors.fill: parent
        active: !shell.ready
        sourceComponent: SplashScreen {}
    }

    Loader {
        anchors.fill: parent
        active: shell.ready
        sourceComponent: Item {
            Label {
                objectName: "productName"
                anchors.centerIn: parent
                text: "Vintari"
                color: Theme.colorScheme.onBackground
                font: Theme.typography.headlineMedium.font
            }
        }
    }
}
