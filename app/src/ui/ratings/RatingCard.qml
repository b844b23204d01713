// The frame of a rankings card: a rounded panel across the width that holds its rows in a column.
import QtQuick
import Vintari

Item {
    id: root

    default property alias content: column.data
    // The panel the rows are drawn on; a highlighted row follows its rounded corners.
    readonly property alias frame: frame

    implicitHeight: frame.height + 16

    Rectangle {
        id: frame
        objectName: "ratingCardFrame"
        x: 16
        y: 8
        width: root.width - 32
        height: column.implicitHeight
        radius: 12
        color: Theme.colorScheme.surfaceVariant
        clip: true

        Column {
            id: column
            // Rows inside follow the panel's rounded corners.
            readonly property bool cardColumn: true
            width: parent.width
            topPadding: 4
            bottomPadding: 4
        }
    }
}
