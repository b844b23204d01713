// One entry of a rankings card: its place, label and figures on a line, the bar beneath. The own group
// is drawn on the highlight colour with a badge after its name.
import QtQuick
import QtQuick.Layouts
import Vintari

Item {
    id: root

    // A RatingRowModel.
    required property var row

    readonly property bool mine: row.mine
    readonly property color figuresColor: mine ? Theme.colorScheme.onPrimaryContainer
                                               : Theme.colorScheme.onSurfaceVariant
    readonly property var strings: LocalStrings.strings

    // Figures line up from row to row: every digit stands in a cell of one width. Numbers read left to
    // right in any language; the parts between " · " follow the reading direction.
    component Figures: Row {
        id: figures

        property string text
        property color color: Theme.colorScheme.onSurfaceVariant
        readonly property var parts: {
            const pieces = text.split(" · ")
            const result = []
            for (let i = 0; i < pieces.length; ++i) {
                if (i > 0)
                    result.push(" · ")
                result.push(pieces[i])
            }
            return result
        }
        readonly property real digitWidth: {
            let widest = 0
            for (let d = 0; d <= 9; ++d)
                widest = Math.max(widest, metrics.advanceWidth(String(d)))
            return Math.ceil(widest)
        }

        FontMetrics {
            id: metrics
            font: figureText.font
        }
        Text {
            id: figureText
            visible: false
            font.family: Theme.typography.bodyMedium.font.family
            font.pixelSize: 14
        }

        Repeater {
            model: figures.parts

            Row {
                required property string modelData
                LayoutMirroring.enabled: false

                Repeater {
                    model: modelData.split("")

                    Text {
                        required property string modelData
                        readonly property bool digit: modelData >= "0" && modelData <= "9"
                        width: digit ? figures.digitWidth : implicitWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: figures.color
                        font: figureText.font
                    }
                }
            }
        }
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: content.implicitHeight

    // The highlight spans the card's width; the card's panel shape is drawn behind the row's own area,
    // so a first or last row keeps the rounded corners.
    Item {
        objectName: "ratingRowHighlight"
        anchors.fill: parent
        visible: root.mine
        clip: true

        Rectangle {
            readonly property bool inCard: root.parent !== null && root.parent.cardColumn === true
            y: inCard ? -root.y : 0
            width: parent.width
            height: inCard ? root.parent.height : root.height
            radius: inCard ? 12 : 0
            color: Theme.colorScheme.primaryContainer
        }
    }

    Column {
        id: content
        width: parent.width
        topPadding: 7
        bottomPadding: 7
        spacing: 2

        RowLayout {
            x: 12
            width: root.width - 24
            spacing: 0

            Item {
                Layout.preferredWidth: 28
                Layout.preferredHeight: place.implicitHeight

                Figures {
                    id: place
                    objectName: "ratingRowPlace"
                    anchors.right: parent.right
                    text: String(root.row.place)
                    color: root.figuresColor
                }
            }
            Item {
                Layout.preferredWidth: 10
            }
            Item {
                id: labelPart
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(label.implicitHeight, root.mine ? badge.height : 0)

                Text {
                    id: label
                    objectName: "ratingRowLabel"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, labelPart.width - (root.mine ? badge.width + 6 : 0))
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: root.row.label
                    color: root.mine ? Theme.colorScheme.onPrimaryContainer : Theme.colorScheme.onSurface
                    font.family: Theme.typography.bodyMedium.font.family
                    font.pixelSize: 14
                }
                Rectangle {
                    id: badge
                    objectName: "ratingRowBadge"
                    visible: root.mine
                    anchors.left: label.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 12
                    height: badgeText.implicitHeight + 2
                    radius: 6
                    color: Theme.colorScheme.surface

                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.strings.text("ratingsYourGroup")
                        color: Theme.colorScheme.primary
                        font.family: Theme.typography.bodyMedium.font.family
                        font.pixelSize: 11
                    }
                }
            }
            Item {
                Layout.preferredWidth: 10
            }
            Figures {
                objectName: "ratingRowValue"
                text: root.row.value
                color: root.figuresColor
            }
        }

        Item {
            width: root.width
            height: bar.height

            RatingBar {
                id: bar
                objectName: "ratingRowBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12 + 38
                anchors.rightMargin: 12
                height: 4
                fill: root.row.fill
                segments: root.row.segments
            }
        }
    }
}
