// The first card of the academic calendar: which period runs (or comes next) and until or from when,
// how much of a running period has passed, and the days left until the exam session.
import QtQuick
import Vintari

Rectangle {
    id: card

    // A NowCardModel, built with the list.
    property var now

    readonly property color ink: Theme.colorScheme.onPrimaryContainer
    readonly property bool hasChip: now !== undefined && now !== null && typeof now.sessionChip === "string"

    function tint(alpha) {
        return Qt.rgba(ink.r, ink.g, ink.b, alpha)
    }

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.colorScheme.primaryContainer

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32

        StyledText {
            objectName: "nowHeading"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.now ? card.now.heading : ""
            textStyle: Theme.typography.titleLarge
            weight: Font.DemiBold
            color: card.ink
        }

        Item {
            visible: card.now ? card.now.showProgress : false
            width: parent.width
            height: 16

            Rectangle {
                id: track
                objectName: "nowTrack"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 4
                radius: 2
                clip: true
                color: card.tint(0.2)

                // From the start edge, mirrored with the layout.
                Rectangle {
                    objectName: "nowFill"
                    anchors.left: parent.left
                    width: track.width * (card.now ? card.now.fraction : 0)
                    height: parent.height
                    color: card.ink
                }
            }
        }

        Item {
            visible: card.hasChip
            width: parent.width
            height: chip.height + 12

            Rectangle {
                id: chip
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: Math.min(chipText.implicitWidth + 16, parent.width)
                height: chipText.implicitHeight + 8
                radius: 8
                color: card.tint(0.12)

                StyledText {
                    id: chipText
                    objectName: "nowSessionChip"
                    x: 8
                    y: 4
                    width: parent.width - 16
                    elide: Text.ElideRight
                    text: card.hasChip ? card.now.sessionChip : ""
                    textStyle: Theme.typography.labelMedium
                    weight: Font.Medium
                    color: card.ink
                }
            }
        }
    }
}
