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
    // Typing the date in place of the calendar; the year list in place of the month grid.
    property bool _typing: false
    property bool _years: false
    readonly property bool _invalid: _typing && field.text.trim().length > 0 && month.parse(field.text) === undefined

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
        _typing = false
        _years = false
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
        objectName: "pickerSurface"
        radius: 28
        color: Theme.colorScheme.surfaceContainerHigh
    }

    contentItem: Column {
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

        // The headline and the switch between the calendar and typing the date.
        Item {
            width: parent.width
            height: 64

            Text {
                objectName: "pickerHeadline"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: modeSwitch.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: month.headline
                font: Theme.typography.headlineLarge.font
                // Long month names shrink the date rather than cut it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                color: Theme.colorScheme.onSurface
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }

            PressClickable {
                id: modeSwitch
                objectName: "pickerModeSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                onClicked: {
                    if (!dialog._typing)
                        field.text = month.selectionText()
                    dialog._typing = !dialog._typing
                    dialog._years = false
                }
                Icon {
                    anchors.centerIn: parent
                    name: dialog._typing ? "calendar_today" : "edit"
                    color: Theme.colorScheme.onSurfaceVariant
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colorScheme.outlineVariant
        }

        // Always as high as the month row, the weekdays and six weeks: nothing moves from month to month.
        Item {
            width: parent.width
            height: 56 + 7 * 40

            Item {
                id: monthRow
                visible: !dialog._typing
                width: parent.width
                height: 56

                PressClickable {
                    objectName: "pickerMonthLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: monthLabel.implicitWidth + 12 + 4 + 18 + 8
                    height: 40
                    radius: 20
                    onClicked: dialog._years = !dialog._years

                    Text {
                        id: monthLabel
                        objectName: "pickerMonth"
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: month.title
                        font: Theme.typography.titleSmall.font
                        color: Theme.colorScheme.onSurfaceVariant
                    }

                    Icon {
                        anchors.left: monthLabel.right
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        size: 18
                        name: "arrow_drop_down"
                        rotation: dialog._years ? 180 : 0
                        color: Theme.colorScheme.onSurfaceVariant
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !dialog._years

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
                visible: !dialog._typing && !dialog._years
                y: monthRow.height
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

            GridView {
                id: years
                objectName: "pickerYears"
                visible: !dialog._typing && dialog._years
                y: monthRow.height
                x: 12
                width: parent.width - 24
                height: parent.height - monthRow.height
                clip: true
                cellWidth: width / 3
                cellHeight: 52
                boundsBehavior: Flickable.StopAtBounds
                model: month.lastYear - month.firstYear + 1
                onVisibleChanged: if (visible) positionViewAtIndex(month.year - month.firstYear, GridView.Center)

                delegate: Item {
                    id: yearCell
                    required property int index
                    readonly property int year: month.firstYear + index
                    readonly property bool shown: year === month.year
                    width: years.cellWidth
                    height: years.cellHeight

                    PressClickable {
                        objectName: "year" + yearCell.year
                        anchors.centerIn: parent
                        width: 72
                        height: 36
                        radius: 18
                        onClicked: {
                            month.showYear(yearCell.year)
                            dialog._years = false
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: yearCell.shown ? Theme.colorScheme.primary : "transparent"
                        }

                        Text {
                            anchors.centerIn: parent
                            text: month.yearText(yearCell.year)
                            font: Theme.typography.bodyLarge.font
                            color: yearCell.shown ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurfaceVariant
                        }
                    }
                }
            }

            OutlinedTextField {
                id: field
                objectName: "pickerInput"
                visible: dialog._typing
                x: 24
                y: 16
                width: parent.width - 48
                label: LocalStrings.strings.dateInputLabel
                placeholderText: month.patternHint
                inputMethodHints: Qt.ImhDate | Qt.ImhNoPredictiveText
                error: dialog._invalid
                // The form is joined into one word: a line may break before it but never after one of its
                // slashes, which would leave "MM/DD/" above "YYYY".
                supportingText: !error ? ""
                                : month.isImpossibleDate(text) ? LocalStrings.strings.dateNoSuchDay
                                : LocalStrings.strings.dateInvalid.replace("{pattern}",
                                                                           month.patternHint.split("").join("\u2060"))
                onTextEdited: {
                    const typed = month.parse(text)
                    if (typed !== undefined)
                        month.selection = typed
                    else if (text.trim().length === 0)
                        month.selection = undefined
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
                enabled: !dialog._invalid
                onClicked: {
                    dialog._answered = true
                    dialog.confirmed(month.selection)
                    dialog.close()
                }
            }
        }
    }
}
