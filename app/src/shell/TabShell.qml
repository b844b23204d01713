// The root's content: the splash screen until the schedule's first state is ready, then the pages of
// the history with the floating tab bar over their bottom and, on demand, the centre-action sheet.
import QtQuick
import Vintari

Item {
    id: tabShell

    required property AppRoot root

    readonly property alias model: model

    // The back action of a page that can be the root of `tab` (an AppTab), or null while it is that
    // tab's root and the tab is current. Read in a binding, it follows the tab and the history.
    function backOrRoot(tab) {
        model.currentTab
        model.navController.currentEntry
        return model.hasBackAction(tab) ? function () { model.navController.popBackStack() } : null
    }

    TabShellModel {
        id: model
        root: tabShell.root
        keyboardInset: Qt.inputMethod.keyboardRectangle.height
    }

    NavGraph {
        id: navGraph
        shell: tabShell
        model: model
    }

    Loader {
        anchors.fill: parent
        active: !model.ready
        sourceComponent: SplashScreen {}
    }

    Loader {
        anchors.fill: parent
        active: model.ready
        sourceComponent: Item {
            NavHost {
                anchors.fill: parent
                anchors.bottomMargin: model.bottomPadding
                controller: model.navController
                graph: navGraph
                shell: tabShell
            }

            // Slides up by its own height while fading in, and back down while fading out.
            Item {
                id: barHolder
                objectName: "bottomBarHolder"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.bottomMargin: 14
                height: bar.implicitHeight
                opacity: model.barVisible ? 1 : 0
                visible: opacity > 0
                transform: Translate {
                    y: model.barVisible ? 0 : barHolder.height
                    Behavior on y {
                        NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                    }
                }
                Behavior on opacity {
                    NumberAnimation { duration: 250 }
                }

                AppBottomBar {
                    id: bar
                    objectName: "bottomBar"
                    anchors.fill: parent
                    current: model.currentTab
                    centerAction: tabShell.root.centerAction
                    showNavigator: AppDependencies.navAvailable
                    onSelect: tab => model.selectTab(tab)
                    onCenterLongPress: () => model.showCenterSheet = true
                }
            }

            // Opened by a long press on the centre tab (or from the menu); the shell closes it and keeps
            // the choice. Made the first time it opens, and kept, so that its closing slide still plays.
            Loader {
                readonly property bool wanted: model.showCenterSheet
                active: false
                onWantedChanged: if (wanted) active = true
                Component.onCompleted: if (wanted) active = true
                sourceComponent: CenterActionSheet {
                    objectName: "centerSheet"
                    visible: model.showCenterSheet
                    current: tabShell.root.centerAction
                    onPick: action => model.pickCenterAction(action)
                    onDismiss: () => model.showCenterSheet = false
                }
            }
        }
    }
}
