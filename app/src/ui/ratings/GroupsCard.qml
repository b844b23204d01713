// The groups ranking: the legend of device kinds, the top groups with their ties, and the own group,
// highlighted where it stands or added after "⋮" with its own place.
import QtQuick
import Vintari

Item {
    id: root

    // A GroupsCardModel.
    required property var card

    readonly property bool hasOwn: card.own !== null && card.own !== undefined

    implicitHeight: card.available ? frame.implicitHeight : notice.implicitHeight

    Unavailable {
        id: notice
        width: root.width
        visible: !root.card.available
    }

    RatingCard {
        id: frame
        objectName: "groupsCard"
        width: root.width
        visible: root.card.available

        Row {
            objectName: "ratingsLegend"
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 2
            spacing: 14

            Repeater {
                model: root.card.legend

                Row {
                    required property var modelData
                    spacing: 5

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 3
                        color: Theme.colorScheme[modelData.colorRole]
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        color: Theme.colorScheme.onSurfaceVariant
                        font.family: Theme.typography.bodyMedium.font.family
                        font.pixelSize: 12
                    }
                }
            }
        }

        Repeater {
            model: root.card.rows

            RatingRow {
                required property var modelData
                objectName: "groupRow"
                row: modelData
            }
        }

        Text {
            objectName: "ratingsOwnSeparator"
            visible: root.hasOwn
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "⋮"
            color: Theme.colorScheme.onSurfaceVariant
            font.family: Theme.typography.bodyLarge.font.family
            font.pixelSize: 16
            lineHeight: 14
            lineHeightMode: Text.FixedHeight
        }

        // Its parent is the card's column, so that a last row keeps the rounded corners.
        Repeater {
            model: root.hasOwn ? [root.card.own] : []

            RatingRow {
                required property var modelData
                objectName: "ownGroupRow"
                row: modelData
            }
        }
    }
}
