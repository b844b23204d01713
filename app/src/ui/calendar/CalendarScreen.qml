// The academic calendar of the programme picked in the calendar's picker: the current period, each
// semester under its heading, the holidays as chips and the calendar's parameters. The screen only
// reads the stored calendar; without one it offers to set it up. The list, today included, is built
// again whenever the stored calendar or the language changes.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

Rectangle {
    id: screen
    objectName: "calendarScreen"

    // The CalendarViewModel.
    property var viewModel: null
    property var onBack: null
    property var onEdit: null
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the list keeps its place in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    // A CalendarList; undefined while no calendar is stored.
    readonly property var list: viewModel ? following(viewModel.cachedCalendar, viewModel.calendarList(strings))
                                          : undefined
    readonly property bool configured: list !== undefined && list !== null

    color: Theme.colorScheme.background

    function following() {
        return arguments[arguments.length - 1]
    }

    function edit() {
        if (typeof onEdit === "function")
            onEdit()
    }

    TrackScreenView {
        screen: "Calendar"
        active: screen.isCurrent
    }

    component SectionTitle: StyledText {
        startPadding: 4
        topPadding: 8
        bottomPadding: 8
        wrapMode: Text.Wrap
        textStyle: Theme.typography.titleSmall
        weight: Font.DemiBold
        color: Theme.colorScheme.onSurfaceVariant
    }

    component HolidaysCard: Flow {
        id: holidaysFlow
        property var holidays: []
        spacing: 6

        Repeater {
            model: holidaysFlow.holidays
            Rectangle {
                required property int index
                required property string modelData
                objectName: "holidayChip" + index
                width: holidayText.implicitWidth + 20
                height: holidayText.implicitHeight + 12
                radius: 10
                color: Qt.rgba(Theme.colorScheme.error.r, Theme.colorScheme.error.g, Theme.colorScheme.error.b, 0.12)

                StyledText {
                    id: holidayText
                    objectName: "holidayText" + parent.index
                    x: 10
                    y: 6
                    text: parent.modelData
                    textStyle: Theme.typography.labelLarge
                    color: Theme.colorScheme.onSurface
                }
            }
        }
    }

    component MetaRow: Item {
        id: metaRow
        property string label
        property string value

        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 8

        StyledText {
            id: labelText
            objectName: "metaLabel"
            anchors.left: parent.left
            anchors.right: valueText.left
            anchors.rightMargin: 8
            y: 4
            wrapMode: Text.Wrap
            text: metaRow.label
            color: Theme.colorScheme.onSurfaceVariant
        }
        StyledText {
            id: valueText
            objectName: "metaValue"
            anchors.right: parent.right
            y: 4
            width: Math.min(implicitWidth, parent.width * 0.6)
            wrapMode: Text.Wrap
            // The value ends at the trailing edge, also when it wraps.
            horizontalAlignment: Text.AlignRight
            text: metaRow.value
            weight: Font.DemiBold
            color: Theme.colorScheme.onSurface
        }
    }

    component MetaCard: Rectangle {
        id: metaCard
        property var rows: []

        implicitHeight: metaColumn.implicitHeight + 24
        radius: 20
        color: Theme.colorScheme.surface

        Column {
            id: metaColumn
            x: 16
            y: 12
            width: parent.width - 32

            Repeater {
                model: metaCard.rows
                MetaRow {
                    required property int index
                    required property var modelData
                    objectName: "metaRow" + index
                    width: metaColumn.width
                    label: modelData.label
                    value: modelData.value
                }
            }
        }
    }

    StudyTopBar {
        id: bar
        width: parent.width
        title: screen.strings.calendarTitle
        onBack: screen.onBack
        onRefresh: () => { if (screen.viewModel) screen.viewModel.refreshCachedCalendar() }
        onEdit: () => screen.edit()
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            objectName: "calendarNotConfigured"
            visible: !screen.configured
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            StyledText {
                objectName: "calendarNotConfiguredText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screen.strings.academicCalendarNotConfigured
                textStyle: Theme.typography.bodyLarge
                color: Theme.colorScheme.onSurfaceVariant
            }
            FilledButton {
                objectName: "calendarConfigure"
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.strings.calendarSetupConfigure
                onClicked: screen.edit()
            }
        }

        KeptScroll {
            flickable: listView
            entry: screen.entry
        }

        ListView {
            id: listView
            objectName: "calendarList"
            visible: screen.configured
            anchors.fill: parent
            topMargin: 16
            bottomMargin: 16
            spacing: 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: screen.configured ? screen.list.items : []

            delegate: Column {
                id: listItem
                required property int index
                required property var modelData
                objectName: "calendarItem" + index
                x: 16
                width: listView.width - 32

                SectionTitle {
                    objectName: "calendarHeading"
                    visible: listItem.modelData ? listItem.modelData.kind !== "now" : false
                    width: parent.width
                    text: listItem.modelData ? listItem.modelData.heading : ""
                }
                Loader {
                    width: parent.width
                    readonly property string kind: listItem.modelData ? listItem.modelData.kind : ""
                    sourceComponent: kind === "now" ? nowItem
                                   : kind === "semester" ? semesterItem
                                   : kind === "holidays" ? holidaysItem
                                   : kind === "meta" ? metaItem : null
                }

                Component {
                    id: nowItem
                    NowCard {
                        objectName: "nowCard"
                        now: listItem.modelData ? listItem.modelData.now : undefined
                    }
                }
                Component {
                    id: semesterItem
                    SemesterCard {
                        objectName: "semesterCard"
                        semester: listItem.modelData ? listItem.modelData.semester : undefined
                    }
                }
                Component {
                    id: holidaysItem
                    HolidaysCard {
                        objectName: "holidaysCard"
                        holidays: listItem.modelData ? listItem.modelData.chips : []
                    }
                }
                Component {
                    id: metaItem
                    MetaCard {
                        objectName: "metaCard"
                        rows: listItem.modelData ? listItem.modelData.rows : []
                    }
                }
            }
        }
    }
}
