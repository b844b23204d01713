// The retakes under their heading, one card each in the order received: the discipline, then the
// dates, time, teacher or groups, and room. Nothing at all, not even space, without retakes.
import QtQuick
import Vintari

Column {
    id: root

    // Retake records.
    property var retakes: []
    // Each card names the retake's teacher; otherwise its groups.
    property bool showTeacher: true
    property var strings: LocalStrings.strings

    readonly property int count: retakes ? retakes.length : 0

    visible: count > 0
    height: count > 0 ? implicitHeight : 0
    spacing: 10

    StyledText {
        objectName: "retakesTitle"
        width: parent.width
        startPadding: 4
        topPadding: 8
        text: root.strings.text("retakesTitle")
        textStyle: Theme.typography.titleSmall
        weight: 600
        color: Theme.colorScheme.onSurfaceVariant
    }

    Repeater {
        model: root.retakes

        SessionSummary {
            required property var modelData
            required property int index
            objectName: "retake" + index
            width: root.width
            title: modelData.discipline
            subtitle: RetakeTexts.details(modelData, root.showTeacher, root.strings)
        }
    }
}
