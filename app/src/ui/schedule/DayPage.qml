// A teaching day: its all-day entries, lessons with the long breaks between them, the user's own events
// placed among the lessons and the button that adds one; a day left without lessons shows its name and
// date above the events instead.
import QtQuick
import Vintari

Item {
    id: root

    // The timetable day (a DaySchedule), or null when the week has none for the weekday.
    property var daySchedule: null
    property string dayName
    // The week's parity as its entry name ("NUMERATOR" …).
    property string weekType: "UNKNOWN"
    property bool isToday: false
    property date currentTime
    property var strings: LocalStrings.strings
    property var pins: []
    property var notes: []
    property string noteOwner
    // The ISO date of the page; "" for none.
    property string date
    // Called with a lesson and every lesson of its time; none when the lessons open nothing.
    property var onLessonLongPress: null
    // Called with a start and a room.
    property var onOpenRoute: function (from, to) {}
    property bool navAvailable: false
    // The day's events and their actions: { events, onAdd, onEdit(event), onOpenRoute(from, to) or none }.
    property var events: ({})
    // The schedule's history entry, which keeps where the list stands under the page's date while the
    // page is made again (a change of reading direction lays every page out anew), and whether the
    // schedule is the current page.
    property var entry: null
    property bool pageIsCurrent: false

    DayListModel {
        id: dayList
        strings: root.strings
        page: dayList.pageOf(root.daySchedule, root.dayName, root.weekType, root.isToday, root.currentTime,
                            root.pins, root.notes, root.noteOwner, root.date, root.navAvailable,
                            root.events.events ?? [])
    }

    // Made only for a day without lessons, so that a teaching day holds no second set of event cards.
    Loader {
        anchors.fill: parent
        active: dayList.isEmpty
        sourceComponent: Component {
            WithDayEvents {
                ui: root.events
                strings: root.strings

                Column {
                    objectName: "emptyDay"
                    anchors.centerIn: parent
                    width: parent.width

                    StyledText {
                        objectName: "emptyDayName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.dayName
                        textStyle: Theme.typography.titleLarge
                        weight: Font.Bold
                        color: Theme.colorScheme.primary
                    }
                    StyledText {
                        objectName: "emptyDayDate"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: dayList.dateText !== ""
                        topPadding: 8
                        text: dayList.dateText
                        textStyle: Theme.typography.bodyLarge
                        color: Theme.colorScheme.onSurfaceVariant
                    }
                    StyledText {
                        objectName: "emptyDayNoLessons"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: dayList.allDay.length === 0
                        topPadding: 16
                        text: root.strings.noLessons
                        textStyle: Theme.typography.bodyLarge
                        color: Theme.colorScheme.onSurfaceVariant
                    }
                    Repeater {
                        model: dayList.isEmpty ? dayList.allDay : []
                        Item {
                            required property var modelData
                            width: parent.width
                            height: card.implicitHeight + 16

                            AllDayCard {
                                id: card
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.bottom: parent.bottom
                                activity: parent.modelData
                                strings: root.strings
                            }
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "dayList"
        anchors.fill: parent
        visible: !dayList.isEmpty
        model: dayList.isEmpty ? null : dayList
        topMargin: 12
        bottomMargin: 12
        spacing: 8
        // Rows beyond the view would be made in the background, and a page that a glide of the pager
        // passes goes while they are being made: only the rows in view are made, at once.
        cacheBuffer: 0

        // A row that comes, goes or moves leaves the rows in view where they are: the top row in view that
        // keeps its place in the list is put back on screen where it was, once the view has the change, as
        // far as the list's bounds allow (a deletion at the end brings the rows above it down). A list
        // that is being dragged or flicked goes on moving: putting a row back would stop it.
        property var heldRows: []
        Connections {
            target: dayList
            function onRowsAboutToShift() {
                const rows = list.moving ? [] : ListPlace.rowsInView(list)
                list.heldRows = rows.map(row => ({ key: list.itemAtIndex(row.row).key, offset: row.offset }))
            }
            function onRowsShifted(moved) {
                const rows = list.heldRows
                list.heldRows = []
                if (list.moving)
                    return
                const put = rows.some(row => !moved.includes(row.key)
                                      && ListPlace.putRow(list, dayList.rowOf(row.key), row.offset))
                if (!put)
                    ListPlace.keepWithinBounds(list)
                kept.note()
            }
        }

        KeptScroll {
            id: kept
            flickable: list
            entry: root.entry
            key: "dayList_" + root.date
            pageIsCurrent: root.pageIsCurrent
        }

        delegate: Item {
            id: row
            required property string kind
            required property string key
            required property var item

            objectName: "row_" + key
            width: ListView.view.width
            height: card.height

            Loader {
                id: card
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                sourceComponent: {
                    switch (row.kind) {
                    case "allday":
                        return allDayRow
                    case "gap":
                        return gapRow
                    case "lesson":
                        return lessonRow
                    case "event":
                        return eventRow
                    default:
                        return addRow
                    }
                }
            }

            Component {
                id: allDayRow
                AllDayCard {
                    activity: row.item.activity
                    strings: root.strings
                }
            }
            Component {
                id: gapRow
                LessonGap {
                    minutes: row.item.gapMinutes
                    strings: root.strings
                }
            }
            Component {
                id: lessonRow
                LessonCard {
                    lesson: row.item.lesson
                    showProgress: row.item.showProgress
                    currentTime: root.currentTime
                    strings: root.strings
                    timeHint: row.item.timeHint
                    isPinned: row.item.isPinned
                    note: row.item.hasNote ? row.item.note : ""
                    onOpenDetails: typeof root.onLessonLongPress === "function"
                                   ? () => root.onLessonLongPress(row.item.lesson, row.item.slotLessons) : null
                    onOpenRoute: row.item.routeTarget !== ""
                                 ? () => root.onOpenRoute(row.item.routeStart, row.item.routeTarget) : null
                }
            }
            Component {
                id: eventRow
                DayEventCard {
                    event: row.item.event
                    navFrom: row.item.routeStart
                    ui: root.events
                }
            }
            Component {
                id: addRow
                AddEventButton {
                    strings: root.strings
                    onClick: root.events.onAdd ?? null
                }
            }
        }
    }
}
