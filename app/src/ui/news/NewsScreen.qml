// The news section of the web application under a native top bar. The back arrow steps back through
// the pages opened inside it, then leaves the screen.
import QtQuick
import Vintari

Item {
    id: root
    objectName: "newsScreen"

    property var onBack: null
    property bool isCurrent: true

    // Built once, when the page is first shown.
    readonly property string pageUrl: WebAppPages.newsUrl()

    function back() {
        if (history.canGoBack())
            history.goBack()
        else if (typeof root.onBack === "function")
            root.onBack()
    }

    TrackScreenView {
        screen: "News"
        active: root.isCurrent
    }

    WebViewBackState {
        id: history
    }

    PlatformBackHandler {
        onBack: () => root.back()
    }

    WebScreen {
        anchors.fill: parent
        title: LocalStrings.strings.newsTitle
        url: root.pageUrl
        errorTitle: LocalStrings.strings.newsLoadFailed
        onBack: () => root.back()
        backState: history
    }
}
