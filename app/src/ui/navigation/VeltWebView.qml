// The web page at `url`, in the one web view of the destination the view is shown in: leaving and
// coming back shows the same page with its history, and an unchanged address is never loaded again.
// Load failures other than cancellations go to onError with the engine's description.
import QtQuick
import Vintari

Item {
    id: root

    property string url
    property var onError: null
    property WebViewBackState backState: null
    property WebBridge bridge: null

    WebViewHost {
        objectName: "webViewHost"
        anchors.fill: parent
        url: root.url
        backState: root.backState
        bridge: root.bridge
        onFailed: text => {
            if (typeof root.onError === "function")
                root.onError(text)
        }
    }
}
