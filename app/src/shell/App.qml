// The application's root view: the stored look (theme, palette, texts and reading direction) around
// the tab shell, on the theme's background.
import QtQuick
import Vintari

VintariTheme {
    id: app

    AppRoot {
        id: appRoot
    }

    // The launch report starts once the first frame is on screen.
    Connections {
        id: firstFrame
        target: app.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            appRoot.drawn()
        }
    }

    themeMode: appRoot.themeMode
    customColors: appRoot.customColors
    LayoutMirroring.enabled: appRoot.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        objectName: "appBackground"
        anchors.fill: parent
        color: Theme.colorScheme.background

        TabShell {
            anchors.fill: parent
            root: appRoot
        }
    }
}
