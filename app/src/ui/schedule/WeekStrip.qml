// The seven days of the shown week above the day pager. A tap opens a day; a horizontal drag across the
// strip of more than 48 dp moves a week the way the same drag turns the pager: towards the side the
// reading starts on (the left, the right in right-to-left layouts) forward. Only the gesture's net distance
// counts and the strip itself stays put. A new week's row slides in from the side it lies on.
import QtQuick
import Vintari

Item {
    id: root

    // The week's cells, Monday first (WeekCell records).
    property var cells: []
    // Called with the page of a tapped day.
    property var onPageSelected: null
    // Called with +1 or -1 weeks after a drag.
    property var onWeekSwipe: null

    // Monday's date keys the row, so that paging within a week keeps it in place.
    readonly property string weekStart: cells.length > 0 ? cells[0].date : ""
    // The drag distance of the current gesture on the screen, positive to the right, kept after it ends
    // until the next one starts.
    property real dragged: 0

    implicitHeight: weeks.implicitHeight + 16

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (active) {
                root.dragged = 0
                return
            }
            root.dragged = translation.x
            const weeks = WeekStripRules.weekSwipeOfDrag(root.dragged, root.LayoutMirroring.enabled)
            if (weeks !== 0 && typeof root.onWeekSwipe === "function")
                root.onWeekSwipe(weeks)
        }
    }

    // A week's row: its cells stay those of its own week while it leaves.
    SlideFadeSwitch {
        id: weeks
        objectName: "weekRow"
        x: 16
        y: 4
        width: root.width - 32
        height: implicitHeight
        key: root.weekStart
        content: Row {
            id: row
            required property var key
            readonly property bool current: key === root.weekStart
            property var weekCells: []
            width: parent ? parent.width : 0
            spacing: 6

            Component.onCompleted: weekCells = root.cells
            Connections {
                target: root
                function onCellsChanged() {
                    if (row.current)
                        row.weekCells = root.cells
                }
            }

            Repeater {
                model: row.weekCells

                DayCell {
                    required property var modelData
                    required property int index
                    objectName: row.current ? "dayCell" + index : ""
                    width: (row.width - 6 * row.spacing) / 7
                    date: modelData.date
                    dayIndex: index
                    day: modelData.day
                    isSelected: modelData.isSelected
                    isToday: modelData.isToday
                    dots: modelData.dots
                    description: modelData.description
                    onClick: () => {
                        if (typeof root.onPageSelected === "function")
                            root.onPageSelected(modelData.page)
                    }
                }
            }
        }
    }
}
