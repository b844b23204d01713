// The campus navigator: the web application's navigator page, full screen below the status bar and
// without a bar of its own. The page is told the route, the followed group, the language and the colours
// through its address; it asks to leave with "back" and to open a route or a teacher with "open:".
import QtQuick
import Vintari

Item {
    id: root
    objectName: "navigationScreen"

    // Texts, or null/undefined for none.
    property var from: null
    property var to: null
    property var building: null
    // The followed ScheduleSubject.FullTimeGroup, or null.
    property var group: null
    // The interface language's code.
    property string language: "ru"
    // Null when the page is the root of its tab.
    property var onBack: null
    // Called with the route record the page asked for.
    property var onOpen: null
    property bool isCurrent: true

    readonly property string palette: WebAppPages.toUrlPalette(Theme.colorScheme)

    // The values a page is given arrive just after it is made: the page is composed once they are in, and
    // whether it had a way back then holds for its whole life.
    property bool composed: false
    property bool offersBack: false
    Component.onCompleted: Qt.callLater(() => {
        offersBack = typeof root.onBack === "function"
        composed = true
    })

    readonly property string pageUrl: composed
                                      ? WebAppPages.navigatorUrl(root.from, root.to, root.building, root.group,
                                                                 root.language, root.palette, root.offersBack)
                                      : ""

    // The failure of the current address; a new address starts without one.
    property var lastError: null
    onPageUrlChanged: lastError = null

    TrackScreenView {
        screen: "Navigation"
        active: root.isCurrent
    }

    WebBridge {
        id: pageBridge
        onBack: () => {
            if (typeof root.onBack === "function")
                root.onBack()
        }
        onOpen: fragment => {
            const route = WebAppPages.parseBridgeHash(fragment)
            if (route !== null && typeof root.onOpen === "function")
                root.onOpen(route)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Item {
        objectName: "navigatorContent"
        anchors.fill: parent
        anchors.topMargin: WebAppPages.statusBarInset

        Loader {
            anchors.fill: parent
            active: root.composed
            sourceComponent: VeltWebView {
                url: root.pageUrl
                bridge: pageBridge
                onError: text => root.lastError = text
            }
        }

        WebLoadError {
            objectName: "navigatorLoadError"
            anchors.fill: parent
            visible: root.lastError !== null
            title: LocalStrings.strings.navFloorLoadFailed
            error: root.lastError !== null ? root.lastError : ""
            url: root.pageUrl
        }
    }
}
