// The teaching materials of the web application under a native top bar: every department's, or one
// department's when `kafedra` names it. The back arrow steps back through the pages opened inside it,
// then leaves the screen.
import QtQuick
import Vintari

Item {
    id: root
    objectName: "materialsScreen"

    // A department's name; empty for every department.
    property string kafedra
    property var onBack: null
    property bool isCurrent: true

    // The department arrives just after the page is made: the page is composed once it is in, so that no
    // address but the department's own is ever asked for.
    property bool composed: false
    Component.onCompleted: Qt.callLater(() => composed = true)

    // Built again only for another department.
    readonly property string pageUrl: composed ? WebAppPages.materialsUrl(kafedra) : ""

    function back() {
        if (history.canGoBack())
            history.goBack()
        else if (typeof root.onBack === "function")
            root.onBack()
    }

    TrackScreenView {
        screen: "Materials"
        active: root.isCurrent
    }

    WebViewBackState {
        id: history
    }

    PlatformBackHandler {
        onBack: () => root.back()
    }

    Loader {
        anchors.fill: parent
        active: root.composed
        sourceComponent: WebScreen {
            title: WebAppPages.materialsTitle(LocalStrings.strings, root.kafedra)
            url: root.pageUrl
            errorTitle: LocalStrings.strings.text("materialsLoadFailed")
            onBack: () => root.back()
            backState: history
        }
    }
}
