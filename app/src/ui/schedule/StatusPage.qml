// A day without teaching: its title and date centred on the page, a line on what the day is, and what
// leads on from it.
import QtQuick
import Vintari

Item {
    id: root

    // Texts, or null for none.
    property var title: null
    property var subtitle: null
    // The ISO date of the page.
    property string date
    property color color: Theme.colorScheme.primary
    property var strings: LocalStrings.strings
    // A style of Theme.typography.
    property var subtitleStyle: Theme.typography.bodyMedium
    // Shown under the rest, or null for nothing.
    property Component next: null

    readonly property bool hasTitle: title !== null && title !== undefined
    readonly property bool hasSubtitle: subtitle !== null && subtitle !== undefined

    Column {
        anchors.centerIn: parent
        width: parent.width
        padding: 32

        StyledText {
            objectName: "statusTitle"
            visible: root.hasTitle
            width: parent.width - 64
            bottomPadding: 8
            text: root.hasTitle ? root.title : ""
            textStyle: Theme.typography.titleLarge
            weight: Font.Bold
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        StyledText {
            objectName: "statusDate"
            width: parent.width - 64
            text: CardTexts.dayMonth(root.date, root.strings)
            textStyle: Theme.typography.bodyLarge
            color: Theme.colorScheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
        }
        StyledText {
            objectName: "statusSubtitle"
            visible: root.hasSubtitle
            width: parent.width - 64
            topPadding: 16
            text: root.hasSubtitle ? root.subtitle : ""
            textStyle: root.subtitleStyle
            color: Theme.colorScheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            visible: root.next !== null
            width: parent.width - 64
            height: 20
        }
        Loader {
            width: parent.width - 64
            active: root.next !== null
            visible: active
            sourceComponent: root.next
        }
    }
}
