// The frame of a web page with a native top bar: the title and, when onBack is given, a back arrow
// (mirrored in right-to-left layouts). A load failure shows the failure panel over the page until the
// address changes or the screen is shown anew.
import QtQuick
import Vintari

Item {
    id: root

    property string title
    property string url
    property string errorTitle
    property var onBack: null
    property WebViewBackState backState: null

    // The failure of the current address; a new address starts without one.
    property var lastError: null
    onUrlChanged: lastError = null

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Rectangle {
        id: topBar
        objectName: "webTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        color: Theme.colorScheme.surface

        PressClickable {
            id: backButton
            objectName: "webBackButton"
            visible: typeof root.onBack === "function"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            onClicked: root.onBack()

            Icon {
                anchors.centerIn: parent
                name: "arrow_back"
                autoMirror: true
                color: Theme.colorScheme.onSurface
            }
        }

        Text {
            objectName: "webTitle"
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: backButton.visible ? 4 : 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.colorScheme.onSurface
            font: Theme.typography.titleLarge.font
        }
    }

    Item {
        objectName: "webContent"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        VeltWebView {
            anchors.fill: parent
            url: root.url
            backState: root.backState
            onError: text => root.lastError = text
        }

        WebLoadError {
            objectName: "webLoadError"
            anchors.fill: parent
            visible: root.lastError !== null
            title: root.errorTitle
            error: root.lastError !== null ? root.lastError : ""
            url: root.url
        }
    }
}
