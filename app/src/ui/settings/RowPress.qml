// The press indication of a row of a menu panel: the style's ripple, from the press point, kept inside
// the row. At the panel's top and bottom edges it follows the panel's rounded corners; between rows its
// edges are straight. Fills the row; `mouseArea` is the row's mouse area.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

Item {
    id: root

    required property MouseArea mouseArea
    // The panel's corner radius.
    property real cornerRadius: 20

    // The first row of its panel starts at the panel's top, the last one ends at its bottom.
    readonly property Item row: parent
    readonly property bool atTop: row ? row.y <= 0 : true
    readonly property bool atBottom: row && row.parent ? row.y + row.height >= row.parent.height - 0.5 : true

    anchors.fill: parent
    clip: true

    // Rounded on all four sides, and reaching past the row's edges that are not the panel's, where the
    // clip cuts the rounding off.
    Ripple {
        y: root.atTop ? 0 : -root.cornerRadius
        width: root.width
        height: root.height + (root.atTop ? 0 : root.cornerRadius) + (root.atBottom ? 0 : root.cornerRadius)
        clipRadius: root.cornerRadius
        pressed: root.mouseArea.pressed
        anchor: root.mouseArea
        active: root.mouseArea.pressed
        color: root.Material.rippleColor
    }
}
