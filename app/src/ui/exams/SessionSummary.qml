// A compact card: the calendar tile, a title and, when given, a second line (drawn also when empty).
import QtQuick
import Vintari

Rectangle {
    id: root

    property string title
    // A text, or undefined for no second line.
    property var subtitle: undefined

    readonly property bool hasSubtitle: subtitle !== undefined && subtitle !== null

    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 28
    radius: 18
    color: Theme.colorScheme.surface

    Rectangle {
        id: tile
        objectName: "sessionSummaryTile"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 12
        color: Qt.rgba(Theme.colorScheme.error.r, Theme.colorScheme.error.g, Theme.colorScheme.error.b, 0.16)

        Icon {
            anchors.centerIn: parent
            size: 22
            drawable: Res.drawable.ms_event_note
            color: Theme.colorScheme.error
        }
    }

    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter

        StyledText {
            objectName: "sessionSummaryTitle"
            width: parent.width
            text: root.title
            textStyle: Theme.typography.bodyLarge
            weight: 600
            color: Theme.colorScheme.onSurface
            wrapMode: Text.Wrap
        }
        StyledText {
            objectName: "sessionSummarySubtitle"
            width: parent.width
            visible: root.hasSubtitle
            text: root.hasSubtitle ? root.subtitle : ""
            textStyle: Theme.typography.bodySmall
            color: Theme.colorScheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
}
