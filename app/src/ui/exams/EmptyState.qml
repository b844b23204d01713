// A centred explanation on the exam schedule: an optional title, the text, an optional button and an
// optional card of the session's dates below.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: root

    property string text
    // A text, or null for none.
    property var title: null
    // { label, trigger }: a button with the label that calls trigger(); null for none.
    property var action: null
    // { title, subtitle }: a session card below; null for none.
    property var session: null

    readonly property bool hasTitle: title !== null && title !== undefined
    readonly property bool hasAction: action !== null && action !== undefined
    readonly property bool hasSession: session !== null && session !== undefined

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        padding: 32
        spacing: 8

        StyledText {
            objectName: "emptyStateTitle"
            visible: root.hasTitle
            width: parent.width - 64
            text: root.hasTitle ? root.title : ""
            textStyle: Theme.typography.titleMedium
            weight: 600
            color: Theme.colorScheme.onSurface
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        StyledText {
            objectName: "emptyStateText"
            width: parent.width - 64
            text: root.text
            textStyle: Theme.typography.bodyLarge
            color: Theme.colorScheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            visible: root.hasAction
            width: parent.width - 64
            height: button.height + 8

            FilledButton {
                id: button
                objectName: "emptyStateAction"
                y: 8
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.hasAction ? root.action.label : ""
                onClicked: root.action.trigger()
            }
        }
        Item {
            visible: root.hasSession
            width: 1
            height: 16
        }
        SessionSummary {
            objectName: "emptyStateSession"
            visible: root.hasSession
            width: parent.width - 64
            title: root.hasSession ? root.session.title : ""
            subtitle: root.hasSession ? root.session.subtitle : undefined
        }
    }
}
