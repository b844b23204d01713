// The schedule's date picker: a month of days, Monday first as in Russia, with the names of the interface
// language; a tap selects a day, the arrows change the month. The selection goes in and out as epoch
// milliseconds of a UTC midnight.
import QtQuick
import QtQuick.Controls
import Vintari

AlertDialog {
    id: root

    // The interface language's code; the names come from it, the week from Russia.
    property string languageCode: "ru"
    // The selected day; NaN for none.
    property real selectedMillis: NaN
    property var strings: LocalStrings.strings
    // Called with the selected day's milliseconds, or null.
    property var onConfirm: null
    property var onDismiss: null

    readonly property var names: Qt.locale(languageCode)
    readonly property date selected: new Date(selectedMillis)
    property int month: isNaN(selectedMillis) ? new Date().getUTCMonth() : selected.getUTCMonth()
    property int year: isNaN(selectedMillis) ? new Date().getUTCFullYear() : selected.getUTCFullYear()

    function shiftMonth(by) {
        const next = month + by
        year += Math.floor(next / 12)
        month = ((next % 12) + 12) % 12
    }

    objectName: "goToDateDialog"
    titleText: strings.goToDate
    titleMaximumLines: 1
    confirmText: strings.apply
    dismissText: strings.colorCancel
    onConfirmed: if (typeof onConfirm === "function") onConfirm(isNaN(selectedMillis) ? null : selectedMillis)
    onDismissed: if (typeof onDismiss === "function") onDismiss()
    onDismissRequested: if (typeof onDismiss === "function") onDismiss()

    Column {
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 40

            ToolButton {
                objectName: "pickerPreviousMonth"
                anchors.left: parent.left
                text: root.languageCode === "ar" ? "›" : "‹"
                font.pixelSize: 22
                onClicked: root.shiftMonth(-1)
            }
            Text {
                objectName: "pickerMonth"
                anchors.centerIn: parent
                text: root.names.standaloneMonthName(root.month) + " " + root.year
                color: Theme.colorScheme.onSurface
                font: Theme.typography.titleSmall.font
            }
            ToolButton {
                objectName: "pickerNextMonth"
                anchors.right: parent.right
                text: root.languageCode === "ar" ? "‹" : "›"
                font.pixelSize: 22
                onClicked: root.shiftMonth(1)
            }
        }

        Row {
            objectName: "pickerWeekdays"
            width: parent.width
            Repeater {
                // Monday first.
                model: 7
                Text {
                    required property int index
                    objectName: "pickerWeekday" + index
                    width: parent.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: root.names.standaloneDayName((index + 1) % 7, Locale.NarrowFormat)
                    color: Theme.colorScheme.onSurfaceVariant
                    font: Theme.typography.bodySmall.font
                }
            }
        }

        MonthGrid {
            id: grid
            width: parent.width
            month: root.month
            year: root.year
            // The grid only lays out the days; a Monday-first locale gives Russia's week.
            locale: Qt.locale("ru_RU")
            delegate: Item {
                required property var model
                readonly property real millis: Date.UTC(model.year, model.month, model.day)
                readonly property bool isSelected: millis === root.selectedMillis
                implicitHeight: 40
                opacity: model.month === grid.month ? 1 : 0.38

                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: parent.isSelected ? Theme.colorScheme.primary : "transparent"
                }
                Text {
                    anchors.centerIn: parent
                    text: model.day
                    color: parent.isSelected ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurface
                    font: Theme.typography.bodyLarge.font
                }
            }
            onClicked: date => root.selectedMillis = Date.UTC(date.getFullYear(), date.getMonth(), date.getDate())
        }
    }
}
