// The lessons of one side, or of both sides at once, at one time of a day card: each subject with its
// room below it, and an optional badge at the end.
import QtQuick
import QtQuick.Layouts
import Vintari

Rectangle {
    id: root

    // Lesson records, in the order they show.
    property var lessons: []
    property color background: Theme.colorScheme.surfaceVariant
    // Empty for none.
    property string badge

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 14
    radius: 12
    clip: true
    color: background

    // A subject or a room, wrapped at word boundaries. A word wider than the line makes the whole text a
    // little smaller, down to 85% of its style's size, so that the word stays whole; only a word wider
    // than the line even then is broken where the line ends.
    component CellText: Text {
        id: cellText
        // The style's font.
        property font styleFont
        // The widest of the text's words, at the style's size; a hyphen ends a word, as it may end a line.
        readonly property string widestWord: {
            let widest = ""
            for (const word of text.replace(/-/g, "- ").split(/\s+/))
                if (natural.advanceWidth(word) > natural.advanceWidth(widest))
                    widest = word
            return widest
        }
        readonly property int smallestSize: Math.round(styleFont.pixelSize * 0.85)
        // The largest size at which the widest word fits the line.
        readonly property int fittingSize: {
            const wide = natural.advanceWidth(widestWord)
            if (width <= 0 || wide <= width)
                return styleFont.pixelSize
            const guess = Math.floor(styleFont.pixelSize * width / wide)
            return guessed.advanceWidth(widestWord) <= width ? guess : guess - 1
        }
        readonly property bool wordsFit: fittingSize >= smallestSize

        horizontalAlignment: Text.AlignLeft
        wrapMode: wordsFit ? Text.WordWrap : Text.Wrap
        font.family: styleFont.family
        font.pixelSize: wordsFit ? fittingSize : styleFont.pixelSize
        font.weight: styleFont.weight
        font.letterSpacing: styleFont.letterSpacing

        FontMetrics {
            id: natural
            font: cellText.styleFont
        }
        FontMetrics {
            id: guessed
            font.family: cellText.styleFont.family
            font.pixelSize: Math.max(1, Math.floor(cellText.styleFont.pixelSize * cellText.width
                                                   / Math.max(1, natural.advanceWidth(cellText.widestWord))))
            font.weight: cellText.styleFont.weight
            font.letterSpacing: cellText.styleFont.letterSpacing
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        // Only between the lessons and a shown badge.
        spacing: 8

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Repeater {
                model: root.lessons

                Column {
                    id: entry
                    required property var modelData
                    width: parent.width

                    CellText {
                        objectName: "compareCellSubject"
                        width: parent.width
                        text: entry.modelData.subject
                        color: Theme.colorScheme.onSurface
                        styleFont: Theme.typography.bodySmall.font
                    }
                    CellText {
                        objectName: "compareCellRoom"
                        width: parent.width
                        visible: entry.modelData.room !== ""
                        text: entry.modelData.room
                        color: Theme.colorScheme.onSurfaceVariant
                        styleFont: Theme.typography.labelSmall.font
                    }
                }
            }
        }

        Text {
            objectName: "compareCellBadge"
            visible: root.badge !== ""
            Layout.alignment: Qt.AlignVCenter
            text: root.badge
            color: Theme.colorScheme.secondary
            font.family: Theme.typography.labelSmall.font.family
            font.pixelSize: Theme.typography.labelSmall.font.pixelSize
            font.letterSpacing: Theme.typography.labelSmall.font.letterSpacing
            font.weight: Font.Medium
        }
    }
}
