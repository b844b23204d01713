// One activity of a semester: its colour dot, its name (heavier while it runs) and its dates.
import QtQuick
import Vintari

Item {
    id: row

    // An ActivityRowModel.
    property var activity

    implicitHeight: Math.max(title.implicitHeight, dates.implicitHeight) + 10

    Rectangle {
        objectName: "activityDot"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: row.activity ? Theme.colorScheme[row.activity.color] : "transparent"
    }

    StyledText {
        id: title
        objectName: "activityTitle"
        anchors.left: parent.left
        anchors.right: dates.left
        anchors.leftMargin: 18
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: row.activity ? row.activity.title : ""
        textStyle: Theme.typography.bodyMedium
        weight: row.activity && row.activity.current ? Font.DemiBold : Font.Normal
        color: Theme.colorScheme.onSurface
    }

    StyledText {
        id: dates
        objectName: "activityDates"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.activity ? row.activity.dates : ""
        textStyle: Theme.typography.bodySmall
        color: Theme.colorScheme.onSurfaceVariant
    }
}
