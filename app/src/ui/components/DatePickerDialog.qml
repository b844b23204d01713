// A modal dialog for picking one date of a month grid, in the language and week of `localeTag`. The
// selection goes in and comes out as epoch milliseconds of the date's UTC midnight. Confirm answers the
// selection (undefined when none is); the dismiss button, a tap outside and Escape close it unanswered.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vintari

T.Popup {
    id: dialog

    property string localeTag: "ru-RU"
    // Selected when the dialog opens.
    property var selection
    property date today
    property string title
    property string confirmText
    property string dismissText

    signal confirmed(var selection)
    signal dismissed()

    property bool _answered: false

    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: T.Overlay.overlay
    width: 328
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0

    // The overlay is outside the root theme's tree: stock controls in the dialog take its colours here.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.colorScheme.primary
    Material.foreground: Theme.colorScheme.primary

    onAboutToShow: {
        _answered = false
        month.selection = dialog.selection
    }
    onClosed: if (!_answered) dialog.dismissed()

    MonthModel {
        id: month
        localeTag: dialog.localeTag
        today: dialog.today
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.colorScheme.scrim.r, Theme.colorScheme.scrim.g, Theme.colorScheme.scrim.b, 0.32)
    }

    background: Rectangle {
        radius: 28
        color: Theme.colorScheme.surfaceContainerHigh
    }

    contentItem: Column {
        // The dialog lives in the window's overlay: it takes its owner's layout direction explicitly.
        LayoutMirroring.enabled: dialog.parent ? dialog.parent.LayoutMirroring.enabled : false
        LayoutMirroring.childrenInherit: true
        bottomPadding: 8

        Text {
            objectName: "pickerTitle"
            width: parent.width
            leftPadding: 24
            rightPadding: 12
            topPadding: 16
            text: dialog.title
            font: Theme.typography.labelLarge.font
            color: Theme.colorScheme.onSurfaceVariant
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            objectName: "pickerHeadline"
            width: parent.width
            leftPadding: 24
            rightPadding: 12
            topPadding: 12
            bottomPadding: 12
            visible: text.length > 0
            text: month.headline
            font: Theme.typography.headlineLarge.font
            color: Theme.colorScheme.onSurface
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colorScheme.outlineVariant
        }

        Item {
            width: parent.width
            height: 56

            Text {
                objectName: "pickerMonth"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: month.title
                font: Theme.typography.titleSmall.font
                color: Theme.colorScheme.onSurfaceVariant
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: [{ name: "chevron_left", step: -1, key: "pickerPrevious" },
                            { name: "chevron_right", step: 1, key: "pickerNext" }]
                    PressClickable {
                        id: arrow
                        required property var modelData
                        objectName: modelData.key
                        width: 48
                        height: 48
                        radius: 24
                        onClicked: month.showMonth(modelData.step)
                        Icon {
                            anchors.centerIn: parent
                            name: arrow.modelData.name
                            autoMirror: true
                            color: Theme.colorScheme.onSurfaceVariant
                        }
                    }
                }
            }
        }

        Grid {
            id: grid
            objectName: "pickerGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7

            Repeater {
                model: month.weekdays
                Text {
                    required property int index
                    required property string modelData
                    objectName: "weekday" + index
                    width: 40
                    height: 40
                    text: modelData
                    font: Theme.typography.bodySmall.font
                    color: Theme.colorScheme.onSurface
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Repeater {
                model: month.days
                Item {
                    id: cell
                    required property var modelData
                    width: 40
                    height: 40

                    PressClickable {
                        objectName: "day" + cell.modelData.day
                        anchors.fill: parent
                        visible: cell.modelData.day > 0
                        radius: 20
                        onClicked: month.select(cell.modelData.millis)

                        Rectangle {
                            anchors.fill: parent
                            radius: 20
                            color: cell.modelData.selected ? Theme.colorScheme.primary : "transparent"
                            border.width: cell.modelData.today && !cell.modelData.selected ? 1 : 0
                            border.color: Theme.colorScheme.primary
                        }

                        Text {
                            anchors.centerIn: parent
                            text: cell.modelData.text || ""
                            font: Theme.typography.bodyLarge.font
                            color: cell.modelData.selected ? Theme.colorScheme.onPrimary
                                   : cell.modelData.today ? Theme.colorScheme.primary : Theme.colorScheme.onSurface
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            spacing: 8

            TextButton {
                objectName: "pickerDismiss"
                text: dialog.dismissText
                onClicked: dialog.close()
            }

            TextButton {
                objectName: "pickerConfirm"
                text: dialog.confirmText
                onClicked: {
                    dialog._answered = true
                    dialog.confirmed(month.selection)
                    dialog.close()
                }
            }
        }
    }
}
