// One tab of the bottom bar: an icon in a transparent pill, or, while selected, a tinted pill with the
// filled icon and the label.
import QtQuick
import Vintari

Item {
    id: root

    // Drawable handles: the outline picture, and the one shown while selected.
    property var icon
    property var iconSelected
    property string label
    property bool selected: false
    // Called on a tap.
    property var onClick: null
    // Called on a long press, after the haptic feedback.
    property var onLongClick: null

    readonly property bool longClickable: typeof onLongClick === "function"
    readonly property color contentColor: selected ? Theme.colorScheme.onSecondaryContainer
                                                   : Theme.colorScheme.onSurfaceVariant
    readonly property color pillColor: selected ? Theme.colorScheme.secondaryContainer
                                                : Qt.rgba(Theme.colorScheme.secondaryContainer.r,
                                                          Theme.colorScheme.secondaryContainer.g,
                                                          Theme.colorScheme.secondaryContainer.b, 0)

    implicitWidth: content.width + 26
    implicitHeight: 44

    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: press.clicked()

    PressClickable {
        id: press
        objectName: "tabPress"
        anchors.fill: parent
        radius: 22
        // A long press is never a tap; without onLongClick it does nothing.
        longPressEnabled: true
        onClicked: if (typeof root.onClick === "function") root.onClick()
        onLongPressed: {
            if (!root.longClickable)
                return
            Haptics.longPress()
            root.onLongClick()
        }

        Rectangle {
            objectName: "tabPill"
            anchors.fill: parent
            radius: 22
            color: root.pillColor

            Behavior on color {
                ColorAnimation { duration: 300; easing.type: Easing.OutCubic }
            }

            Row {
                id: content
                x: 13
                anchors.verticalCenter: parent.verticalCenter

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24

                    Icon {
                        objectName: "tabIcon"
                        anchors.fill: parent
                        drawable: root.icon
                        color: iconColor.color
                        opacity: root.selected ? 0 : 1
                        Behavior on opacity { NumberAnimation { duration: 300 } }
                    }
                    Icon {
                        objectName: "tabIconSelected"
                        anchors.fill: parent
                        drawable: root.iconSelected
                        color: iconColor.color
                        opacity: root.selected ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 300 } }
                    }
                }

                // Grows out of the icon while fading in, and shrinks back into it.
                ExpandFade {
                    objectName: "tabLabelReveal"
                    anchors.verticalCenter: parent.verticalCenter
                    shown: root.selected

                    // 6 between the icon and the label, on the icon's side.
                    Text {
                        objectName: "tabLabel"
                        leftPadding: LayoutMirroring.enabled ? 0 : 6
                        rightPadding: LayoutMirroring.enabled ? 6 : 0
                        text: root.label
                        color: iconColor.color
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    // The content colour, animated as the pill's.
    QtObject {
        id: iconColor
        property color color: root.contentColor
        Behavior on color {
            ColorAnimation { duration: 300; easing.type: Easing.OutCubic }
        }
    }
}
