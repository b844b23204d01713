// One semester of the academic calendar: its overall span, a timeline whose segments are the dated
// activities in proportion to their lengths with a marker on today, and a row per activity. The
// segments' widths and the marker's place come from the semester's model for the width the timeline
// has; right to left, the bar starts at the right and the marker moves leftwards.
import QtQuick
import Vintari

Rectangle {
    id: card

    // A SemesterModel, built with the list.
    property var semester

    readonly property bool hasTimeline: semester ? semester.segments.length > 0 : false

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.colorScheme.surface

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32

        StyledText {
            objectName: "semesterSpan"
            visible: card.hasTimeline
            width: parent.width
            wrapMode: Text.Wrap
            text: card.semester ? card.semester.spanText : ""
            textStyle: Theme.typography.bodyMedium
            weight: Font.Medium
            color: Theme.colorScheme.onSurfaceVariant
        }

        Item {
            visible: card.hasTimeline
            width: parent.width
            height: 10 + 10 + 12

            Item {
                id: timeline
                objectName: "semesterTimeline"
                y: 10
                width: parent.width
                height: 10

                readonly property var widths: card.semester ? card.semester.segmentWidths(width) : []
                readonly property var markerX: card.semester ? card.semester.markerX(width) : undefined
                readonly property bool mirrored: LayoutMirroring.enabled

                Row {
                    spacing: 2
                    anchors.left: parent.left
                    height: parent.height

                    Repeater {
                        model: card.hasTimeline ? card.semester.segments : []

                        // The bar's two ends are rounded; the inner sides of the end segments stay square.
                        Item {
                            id: segment
                            required property int index
                            required property var modelData
                            readonly property bool first: index === 0
                            readonly property bool last: index === timeline.widths.length - 1
                            objectName: "semesterSegment" + index
                            width: timeline.widths[index] ?? 0
                            height: 10

                            Rectangle {
                                anchors.fill: parent
                                radius: segment.first || segment.last ? Math.min(5, segment.width / 2) : 0
                                color: Theme.colorScheme[segment.modelData.color]
                            }
                            Rectangle {
                                visible: segment.first !== segment.last
                                anchors.left: segment.last ? parent.left : undefined
                                anchors.right: segment.first ? parent.right : undefined
                                width: segment.width / 2
                                height: parent.height
                                color: Theme.colorScheme[segment.modelData.color]
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "semesterMarker"
                    visible: typeof timeline.markerX === "number"
                    readonly property real offset: visible ? timeline.markerX : 0
                    x: timeline.mirrored ? timeline.width - offset - width : offset
                    y: -3
                    width: 2
                    height: 16
                    color: Theme.colorScheme.onSurface
                }
            }
        }

        Repeater {
            model: card.semester ? card.semester.rows : []
            ActivityRow {
                required property int index
                required property var modelData
                objectName: "activityRow" + index
                width: column.width
                activity: modelData
            }
        }
    }
}
