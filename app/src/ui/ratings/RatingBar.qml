// The bar under a rankings row: a thin track with the entry's share of the leader filled from the start
// edge, the fill split into the segments of its device kinds. Each segment rounds its own outer ends.
import QtQuick
import Vintari

Rectangle {
    id: track

    // The part of the track the fill covers (0.01 to 1).
    property real fill: 0
    // RatingSegment records: a colour role and the segment's share of the fill.
    property var segments: []

    readonly property bool mirrored: LayoutMirroring.enabled

    implicitHeight: 4
    radius: 2
    color: Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g, Theme.colorScheme.onSurface.b,
                   0.08)

    Row {
        id: fillRow
        objectName: "ratingBarFill"
        anchors.left: parent.left
        width: track.width * track.fill
        height: parent.height

        Repeater {
            model: track.segments

            Item {
                id: segment

                required property var modelData
                required property int index
                readonly property bool first: index === 0
                readonly property bool last: index === track.segments.length - 1
                // Which of its ends lie on the fill's ends, on screen.
                readonly property bool roundLeft: track.mirrored ? last : first
                readonly property bool roundRight: track.mirrored ? first : last
                readonly property color shade: Theme.colorScheme[modelData.colorRole]

                objectName: "ratingBarSegment"
                width: fillRow.width * modelData.share
                height: fillRow.height
                clip: true

                Rectangle {
                    objectName: "ratingBarSegmentShape"
                    x: segment.roundLeft ? 0 : -2
                    width: segment.width + (segment.roundLeft ? 0 : 2) + (segment.roundRight ? 0 : 2)
                    height: parent.height
                    radius: 2
                    color: Qt.rgba(segment.shade.r, segment.shade.g, segment.shade.b, 0.75)
                }
            }
        }
    }
}
