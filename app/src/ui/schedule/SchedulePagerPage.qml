// One page of the schedule's day pager, drawn from its page spec: a teaching day, a day without lessons,
// a status page (a day off, a holiday, an extramural group's or a teacher's empty day) or an exam-session
// day; the last two above the day's own events.
import QtQuick
import Vintari

Item {
    id: root
    objectName: "schedulePagerPage"

    // The page's PageSpec.
    property var spec: null
    property var strings: LocalStrings.strings
    property bool navAvailable: false
    // Called with a start and a target; handed unchanged to a day page.
    property var onOpenRoute: null
    // Called with a lesson, every lesson of its time and the page's ISO date.
    property var onLessonLongPress: null
    // Called with the page's ISO date, and with an event and that date.
    property var onAddEvent: null
    property var onEditEvent: null
    // Called with an ISO date to show.
    property var onShowDate: null
    // The schedule's history entry, where a day keeps its list's place, and whether it is current.
    property var entry: null
    property bool pageIsCurrent: false

    readonly property string form: spec ? spec.form : ""
    readonly property var eventsUi: ({
        events: spec ? spec.events : [],
        onAdd: () => { if (typeof root.onAddEvent === "function") root.onAddEvent(root.spec.date) },
        onEdit: event => { if (typeof root.onEditEvent === "function") root.onEditEvent(event, root.spec.date) },
        onOpenRoute: root.navAvailable ? root.onOpenRoute : null
    })

    function call(action, value) {
        if (typeof action === "function")
            action(value)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.form === "day" || root.form === "emptyDay" ? dayForm
                       : root.form === "status" ? statusForm
                       : root.form === "exam" ? examForm
                       : null
    }

    Component {
        id: dayForm
        DayPage {
            readonly property var input: root.spec.dayPage
            daySchedule: input.daySchedule
            dayName: input.dayName
            weekType: input.weekType
            isToday: input.isToday
            currentTime: input.currentTime
            strings: root.strings
            pins: input.pins
            notes: input.notes
            noteOwner: input.noteOwner
            date: input.date
            navAvailable: input.navAvailable
            onLessonLongPress: (lesson, slot) => {
                if (typeof root.onLessonLongPress === "function")
                    root.onLessonLongPress(lesson, slot, root.spec.date)
            }
            onOpenRoute: (from, to) => {
                if (typeof root.onOpenRoute === "function")
                    root.onOpenRoute(from, to)
            }
            events: root.eventsUi
            entry: root.entry
            pageIsCurrent: root.pageIsCurrent
        }
    }

    Component {
        id: statusForm
        WithDayEvents {
            ui: root.eventsUi
            strings: root.strings
            StatusPage {
                anchors.fill: parent
                title: root.spec.hasTitle ? root.spec.title : null
                subtitle: root.spec.hasSubtitle ? root.spec.subtitle : null
                date: root.spec.date
                color: Theme.colorScheme[root.spec.colorRole]
                strings: root.strings
                subtitleStyle: Theme.typography[root.spec.subtitleStyle]
                next: root.spec.hasNext ? nextDay : null
            }
        }
    }

    Component {
        id: nextDay
        NextLessonDayCard {
            date: root.spec.nextDate
            strings: root.strings
            onClick: () => root.call(root.onShowDate, root.spec.nextDate)
        }
    }

    Component {
        id: examForm
        WithDayEvents {
            ui: root.eventsUi
            strings: root.strings
            ExamPage {
                anchors.fill: parent
                date: root.spec.date
                exam: root.spec.exam
                strings: root.strings
                onNavigateToDate: date => root.call(root.onShowDate, date)
                onOpenRoute: root.navAvailable ? root.onOpenRoute : null
            }
        }
    }
}
