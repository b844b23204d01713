// One colour role of the editor: a swatch, the role's name with its hint below, and its value as
// "#RRGGBB"; the whole row is one tap target.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vintari

Item {
    id: row

    property string label
    // "" for none.
    property string hint
    // An ARGB number.
    property double color: 0
    property var onClick: null

    implicitHeight: Math.max(32, texts.implicitHeight) + 20

    Ripple {
        anchors.fill: parent
        pressed: area.pressed
        anchor: row
        active: area.pressed
        color: row.Material.rippleColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (typeof row.onClick === "function") row.onClick()
    }

    Rectangle {
        id: swatch
        objectName: "swatch"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 10
        color: AppearanceRules.color(row.color)
        border.width: 1
        border.color: Theme.colorScheme.outlineVariant
    }
    Column {
        id: texts
        anchors.left: swatch.right
        anchors.leftMargin: 12
        anchors.right: hex.left
        anchors.verticalCenter: parent.verticalCenter

        StyledText {
            objectName: "colorRowLabel"
            width: parent.width
            text: row.label
            wrapMode: Text.Wrap
            color: Theme.colorScheme.onSurface
            textStyle: Theme.typography.bodyLarge
            weight: 500
        }
        StyledText {
            objectName: "colorRowHint"
            width: parent.width
            visible: row.hint !== ""
            text: row.hint
            wrapMode: Text.Wrap
            color: Theme.colorScheme.onSurfaceVariant
            textStyle: Theme.typography.bodySmall
        }
    }
    StyledText {
        id: hex
        objectName: "colorRowHex"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        startPadding: 8
        text: AppearanceRules.hexText(row.color)
        color: Theme.colorScheme.onSurfaceVariant
        textStyle: Theme.typography.labelMedium
    }
}
