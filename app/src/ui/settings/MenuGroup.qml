// A rounded panel of the menu that stacks its rows in the order given, with a full-width divider before
// every row but the first. The rows decide their own heights and take the panel's width.
import QtQuick
import Vintari

Rectangle {
    id: root

    // The rows, as declared inside the group.
    default property alias rows: column.data

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    radius: 20
    color: Theme.colorScheme.surface
    clip: true

    Column {
        id: column
        width: root.width
        // Room for the divider above each row but the first.
        spacing: 1

        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(() => column.width)
        }
    }

    Repeater {
        model: Math.max(column.children.length - 1, 0)

        Rectangle {
            required property int index
            objectName: "menuDivider"
            y: column.children[index + 1].y - 1
            width: root.width
            height: 1
            color: Theme.colorScheme.outlineVariant
        }
    }
}
