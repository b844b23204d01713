// A pill-shaped segmented switch: one cell per item, with a thumb that slides under the selected one.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    // Segment records, or objects with a label and an optional sub; at least one.
    required property var items
    // The selected index, or -1 for none.
    property int selected: -1

    // A tap on a cell, the selected one included.
    signal select(int index)

    readonly property bool hasSub: items.some(item => item.sub !== undefined && item.sub !== null)
    readonly property real innerWidth: width - 2 * padding
    readonly property real cellWidth: innerWidth / items.length
    readonly property real padding: 3
    readonly property var standardEasing: [0.4, 0, 0.2, 1, 1, 1]
    // Animations run only once the switch has been drawn, so it first shows at its targets.
    property bool shown: false

    Layout.fillWidth: true
    implicitHeight: hasSub ? 50 : 44
    radius: 14
    color: Theme.colorScheme.surfaceVariant

    Component.onCompleted: console.assert(items.length > 0, "PillSegments needs at least one item")

    Connections {
        target: root.Window.window
        enabled: !root.shown
        function onFrameSwapped() {
            root.shown = true
        }
    }

    Rectangle {
        id: thumb
        objectName: "thumb"
        readonly property real shift: root.cellWidth * Math.max(root.selected, 0)

        visible: root.selected >= 0
        x: root.padding + (root.LayoutMirroring.enabled ? root.innerWidth - root.cellWidth - shift : shift)
        y: root.padding
        width: root.cellWidth
        height: root.height - 2 * root.padding
        radius: 11
        color: Theme.colorScheme.surface
        layer.enabled: visible
        layer.effect: ElevationEffect {
            elevation: 1
        }

        Behavior on x {
            enabled: root.shown
            NumberAnimation {
                duration: 240
                easing.type: Easing.BezierSpline
                easing.bezierCurve: root.standardEasing
            }
        }
    }

    Row {
        x: root.padding
        y: root.padding
        width: root.innerWidth
        height: root.height - 2 * root.padding

        Repeater {
            model: root.items

            AbstractButton {
                id: cell
                required property var modelData
                required property int index
                readonly property bool current: index === root.selected
                readonly property bool hasOwnSub: modelData.sub !== undefined && modelData.sub !== null
                property color textColor: current ? Theme.colorScheme.onSurface
                                                           : Theme.colorScheme.onSurfaceVariant

                width: root.cellWidth
                height: Math.max(parent.height, 38)
                padding: 0
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selectable: true
                Accessible.selected: current
                onClicked: root.select(index)

                Behavior on textColor {
                    enabled: root.shown
                    ColorAnimation {
                        duration: 150
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: root.standardEasing
                    }
                }

                background: Ripple {
                    implicitWidth: cell.width
                    implicitHeight: cell.height
                    clipRadius: 11
                    pressed: cell.pressed
                    anchor: cell
                    active: cell.down || cell.hovered
                    color: cell.Material.rippleColor
                }

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        width: parent.width

                        Text {
                            width: parent.width
                            text: cell.modelData.label
                            color: cell.textColor
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 1
                        }
                        Text {
                            width: parent.width
                            visible: cell.hasOwnSub
                            text: cell.hasOwnSub ? cell.modelData.sub : ""
                            color: cell.textColor
                            font.pixelSize: 11
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
