// A small modal dialog in the middle of the window: a title, content, and a confirm and a dismiss text
// button at the trailing edge. A tap beside it or the back key only emits dismissRequested: its owner
// decides whether it closes. Made open; the owner removes it to close it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

Dialog {
    id: dialog

    property string titleText
    property int titleMaximumLines: 2
    property string confirmText
    property bool confirmEnabled: true
    property string dismissText
    property color dismissColor: Theme.colorScheme.primary
    default property alias content: body.data

    signal confirmed()
    signal dismissed()
    signal dismissRequested()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 312, 560)
    modal: true
    visible: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    topPadding: 16
    bottomPadding: 8

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colorScheme.primary
    Material.accent: Theme.colorScheme.primary
    Material.background: Theme.colorScheme.surfaceContainerHigh
    Material.foreground: Theme.colorScheme.onSurface

    background: Rectangle {
        objectName: "dialogSurface"
        radius: 28
        color: Theme.colorScheme.surfaceContainerHigh
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.colorScheme.scrim.r, Theme.colorScheme.scrim.g, Theme.colorScheme.scrim.b, 0.32)
    }

    // The overlay keeps a press beside a modal dialog from the dimmer, so it is told from one on the dialog:
    // over the whole dialog and above its title and buttons, which stack over the content.
    readonly property Item _outsidePress: OutsidePress {
        parent: dialog.background.parent
        z: 2
        popup: dialog
        onPressedOutside: dialog.dismissRequested()
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        onActivated: dialog.dismissRequested()
    }

    header: Label {
        objectName: "dialogTitle"
        padding: 24
        bottomPadding: 0
        text: dialog.titleText
        wrapMode: Text.Wrap
        maximumLineCount: dialog.titleMaximumLines
        elide: Text.ElideRight
        color: Theme.colorScheme.onSurface
        font: Theme.typography.headlineSmall.font
        // At the start edge whatever the script of the title (a Russian subject in Arabic).
        horizontalAlignment: Text.AlignLeft
    }

    Item {
        id: body
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        width: parent ? parent.width : 0
    }

    footer: Item {
        implicitHeight: 52 + 16
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            TextButton {
                objectName: "dialogDismiss"
                visible: dialog.dismissText !== ""
                text: dialog.dismissText
                contentColor: dialog.dismissColor
                onClicked: dialog.dismissed()
            }
            TextButton {
                objectName: "dialogConfirm"
                text: dialog.confirmText
                enabled: dialog.confirmEnabled
                onClicked: dialog.confirmed()
            }
        }
    }
}
