// The modal sheet where the centre tab's action is chosen: a title, a hint and one row per action with
// the current one marked. It neither closes itself nor keeps the choice: a tap on any row, the marked one
// included, calls onPick, and a swipe down, a tap outside or the back key calls onDismiss; the owner hides
// the sheet.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

BottomSheet {
    id: root

    // The entry name of the current centre action: its row is marked.
    property string current: "TEACHER"
    // Called with the entry name of the row tapped.
    property var onPick: null
    // Called when the sheet is asked to go away.
    property var onDismiss: null

    readonly property var strings: LocalStrings.strings

    visible: true
    spacing: 0
    onDismissRequested: if (typeof root.onDismiss === "function") root.onDismiss()

    Text {
        objectName: "centerSheetTitle"
        x: 24
        width: parent.width - 48
        text: root.strings.text("centerActionTitle")
        font: Theme.typography.titleLarge.font
        lineHeight: Theme.typography.titleLarge.lineHeight
        lineHeightMode: Text.FixedHeight
        color: Theme.colorScheme.onSurface
        wrapMode: Text.WordWrap
    }

    Text {
        objectName: "centerSheetHint"
        x: 24
        width: parent.width - 48
        topPadding: 6
        bottomPadding: 10
        text: root.strings.text("centerActionHint")
        font: Theme.typography.bodyMedium.font
        lineHeight: Theme.typography.bodyMedium.lineHeight
        lineHeightMode: Text.FixedHeight
        color: Theme.colorScheme.onSurfaceVariant
        wrapMode: Text.WordWrap
    }

    Column {
        objectName: "centerSheetRows"
        x: 12
        width: parent.width - 24
        bottomPadding: 24
        Accessible.role: Accessible.Grouping

        Repeater {
            model: CenterActions.all

            T.AbstractButton {
                id: row
                required property string modelData
                readonly property var info: CenterActions.centerInfo(modelData, root.strings)

                objectName: "centerRow" + modelData
                width: parent.width
                checked: modelData === root.current
                checkable: false
                padding: 0
                leftPadding: 12
                rightPadding: 12
                topPadding: 10
                bottomPadding: 10
                implicitHeight: Math.max(44, texts.implicitHeight) + topPadding + bottomPadding
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: checked
                Accessible.name: info.title
                Accessible.description: info.desc
                onClicked: if (typeof root.onPick === "function") root.onPick(modelData)

                background: Rectangle {
                    objectName: "centerRowBackground"
                    radius: 16
                    clip: true
                    color: row.checked ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                                                 Theme.colorScheme.primary.b, 0.1)
                                       : "transparent"

                    Ripple {
                        anchors.fill: parent
                        clipRadius: 16
                        pressed: row.pressed
                        anchor: row
                        active: row.down || row.hovered
                        color: row.Material.rippleColor
                    }
                }

                contentItem: Row {
                    spacing: 14

                    Rectangle {
                        objectName: "centerRowTile"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 14
                        color: row.checked ? Theme.colorScheme.primary : Theme.colorScheme.surfaceVariant

                        Icon {
                            objectName: "centerRowIcon"
                            anchors.centerIn: parent
                            drawable: row.info.icon
                            color: row.checked ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurfaceVariant
                        }
                    }

                    Column {
                        id: texts
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.availableWidth - 44 - radio.width - 2 * parent.spacing

                        Text {
                            objectName: "centerRowTitle"
                            width: parent.width
                            text: row.info.title
                            font: Theme.typography.titleSmall.font
                            lineHeight: Theme.typography.titleSmall.lineHeight
                            lineHeightMode: Text.FixedHeight
                            color: Theme.colorScheme.onSurface
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            objectName: "centerRowDesc"
                            width: parent.width
                            text: row.info.desc
                            font: Theme.typography.bodySmall.font
                            lineHeight: Theme.typography.bodySmall.lineHeight
                            lineHeightMode: Text.FixedHeight
                            color: Theme.colorScheme.onSurfaceVariant
                            wrapMode: Text.WordWrap
                        }
                    }

                    // The row takes the tap: the radio only shows the state.
                    Item {
                        id: radio
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40

                        RadioIndicator {
                            objectName: "centerRowRadio"
                            anchors.centerIn: parent
                            control: row
                        }
                    }
                }
            }
        }
    }
}
