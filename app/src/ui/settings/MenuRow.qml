// A row of the menu: an icon tile, the title with an optional subtitle under it, and an optional
// chevron at the end; a tap anywhere on the row calls onClick. At least 56 high; long texts wrap.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vintari

Item {
    id: root

    // A handle of Res.drawable.
    property var icon
    property string title
    // A text, or null for none; an empty text still takes its line.
    property var subtitle: null
    // The tile in the primary colour at 14 %, else the plain surface-variant tile.
    property bool tint: true
    property bool chevron: true
    // Null for the theme's onSurface, read whenever the row is drawn.
    property var titleColor: null
    property var onClick: null

    readonly property bool hasSubtitle: subtitle !== null && subtitle !== undefined

    implicitWidth: 390
    implicitHeight: Math.max(56, row.implicitHeight + 16)
    Accessible.role: Accessible.Button
    Accessible.name: hasSubtitle ? title + ", " + subtitle : title

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (typeof root.onClick === "function") root.onClick()
    }

    RowPress {
        mouseArea: area
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Rectangle {
            objectName: "menuRowTile"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 12
            color: root.tint ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                                       Theme.colorScheme.primary.b, 0.14)
                             : Theme.colorScheme.surfaceVariant

            Icon {
                objectName: "menuRowIcon"
                anchors.centerIn: parent
                drawable: root.icon
                size: 22
                color: root.tint ? Theme.colorScheme.primary : Theme.colorScheme.onSurfaceVariant
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            StyledText {
                objectName: "menuRowTitle"
                Layout.fillWidth: true
                // Whole lines of the style, whatever the font's own height.
                Layout.preferredHeight: Math.max(lineCount, 1) * lineHeight
                text: root.title
                textStyle: Theme.typography.bodyLarge
                weight: 500
                wrapMode: Text.Wrap
                color: root.titleColor !== null && root.titleColor !== undefined ? root.titleColor
                                                                                 : Theme.colorScheme.onSurface
            }
            StyledText {
                objectName: "menuRowSubtitle"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(lineCount, 1) * lineHeight
                visible: root.hasSubtitle
                text: root.hasSubtitle ? root.subtitle : ""
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurfaceVariant
            }
        }

        Icon {
            objectName: "menuRowChevron"
            visible: root.chevron
            drawable: Res.drawable.ms_chevron_right
            size: 20
            autoMirror: true
            opacity: 0.7
            color: Theme.colorScheme.onSurfaceVariant
        }
    }
}
