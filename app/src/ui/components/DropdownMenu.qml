// A menu of text items that drops from its anchor (an icon button, say): under it, lined up with its start
// edge and pushed back inside the window where it would leave it. Shown while expanded holds; a tap beside
// it or the back key only emits dismissRequested, and a chosen item emits triggered: the owner closes it.
// Fades and grows in for 120 ms, fades out in 75 ms.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

T.Popup {
    id: menu

    // The item the menu drops from; it becomes the menu's parent.
    required property Item anchor
    property bool expanded: false
    // The items' texts, in order.
    property var items: []

    signal triggered(int index)
    signal dismissRequested()

    readonly property bool rtl: anchor ? anchor.LayoutMirroring.enabled : false
    // The items are as wide as the menu, so the menu takes the widest of what they ask for.
    readonly property real widestItem: {
        let widest = 0
        for (let i = 0; i < entries.count; ++i) {
            const entry = entries.itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    parent: anchor
    visible: expanded
    modal: true
    dim: false
    closePolicy: T.Popup.NoAutoClose
    focus: true
    margins: 8
    padding: 0
    topPadding: 8
    bottomPadding: 8
    x: rtl && anchor ? anchor.width - width : 0
    y: anchor ? anchor.height : 0
    implicitWidth: Math.min(Math.max(widestItem, 112), 280)
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    transformOrigin: rtl ? T.Popup.TopRight : T.Popup.TopLeft

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.8; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 75; easing.type: Easing.Linear }
    }

    background: Rectangle {
        radius: 4
        color: Theme.colorScheme.surfaceContainer
        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: 3
        }
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        focus: true

        Column {
            id: column
            width: parent.width

            Repeater {
                id: entries
                model: menu.items

                T.AbstractButton {
                    id: entry
                    required property string modelData
                    required property int index

                    objectName: "menuItem" + index
                    width: column.width
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: 48
                    leftPadding: 12
                    rightPadding: 12
                    text: modelData
                    font: Theme.typography.labelLarge.font
                    Accessible.role: Accessible.MenuItem
                    onClicked: menu.triggered(index)

                    background: Ripple {
                        pressed: entry.pressed
                        anchor: entry
                        active: entry.down || entry.hovered || entry.visualFocus
                        color: menu.Material.rippleColor
                    }
                    contentItem: Text {
                        text: entry.text
                        font: entry.font
                        color: Theme.colorScheme.onSurface
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                    }
                }
            }
        }

        OutsidePress {
            popup: menu
            onPressedOutside: menu.dismissRequested()
        }

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                menu.dismissRequested()
            }
        }
    }
}
