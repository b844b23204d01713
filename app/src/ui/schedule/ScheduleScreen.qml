// The schedule tab: the followed subject's days one page each, today on page 5000, under a top bar, the
// week strip and the notices; the lesson sheet, the note and day-event dialogs and the date picker open
// over it. The screen keeps only view state (the pager's position, the clock, which overlay is open);
// everything else comes from the schedule state holder.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: screen
    objectName: "scheduleScreen"

    // The ScheduleViewModel.
    property var viewModel: null
    property var onSetupCalendar: null
    // Each called with a text: a lesson's teacher, a department's name.
    property var onFindTeacher: null
    property var onOpenMaterials: null
    // Called with a start and a target.
    property var onOpenRoute: null
    property bool navAvailable: false
    // The interface language's code; the date picker shows its names with Russia's week.
    property string languageCode: "ru"
    // Given by the shell: the history entry that keeps the pager's position, and whether it is current.
    property var entry: null
    property bool isCurrent: true

    readonly property var strings: LocalStrings.strings
    readonly property int todayPage: PagerMath.todayPage
    readonly property string today: following(pages.revision, pages.dateOfPage(todayPage))
    readonly property int currentPage: pager.item && pager.item.currentPage >= 0 ? pager.item.currentPage : savedPage
    readonly property string shownDate: following(pages.revision, pages.dateOfPage(currentPage))
    readonly property int savedPage: entry ? entry.saved("pagerPage", todayPage) : todayPage
    // Whether the window has swapped a frame since the screen was made: what the first frame need not
    // show waits for it.
    property bool framed: false
    Connections {
        target: screen.Window.window
        enabled: !screen.framed
        function onFrameSwapped() { screen.framed = true }
    }
    readonly property string mainArea: viewModel
                                       ? following(viewModel.isLoading, viewModel.error, viewModel.schedule,
                                                   viewModel.selectedSubject, viewModel.zaochLessons,
                                                   viewModel.teacherWeek, ScreenState.mainArea(viewModel))
                                       : "nothing"

    // Answers its last argument; the others are read only so that a binding follows them, for rules that
    // read the state holder themselves.
    // The local midnight of an ISO date.
    function localDate(iso) {
        const parts = iso.split("-")
        return parts.length === 3 ? new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2])) : new Date()
    }

    function following() {
        return arguments[arguments.length - 1]
    }

    TrackScreenView {
        screen: "Schedule"
        active: screen.isCurrent
    }

    SchedulePages {
        id: pages
        viewModel: screen.viewModel
        navAvailable: screen.navAvailable
        strings: screen.strings
        Component.onCompleted: currentTime = now()
    }

    // The screen's notion of now moves every 30 s; the first move comes 30 s after the screen shows.
    Timer {
        objectName: "scheduleClock"
        interval: 30000
        repeat: true
        running: true
        onTriggered: pages.currentTime = pages.now()
    }

    PageChangeReporter {
        id: reporter
    }

    // Moves of the pager. Each starts a glide that replaces a running one; those that name their cause
    // set it just before.
    function scrollToPage(page, source) {
        if (!pager.item)
            return
        if (source)
            reporter.swipeSource = source
        pager.item.animateScrollToPage(PagerMath.clampPage(page))
    }
    function scrollToDate(dateIso) {
        scrollToPage(PagerMath.pageOfDate(today, dateIso), "")
    }
    function goHome() {
        scrollToPage(todayPage, "home")
    }
    function weekSwipe(weeks) {
        if (pager.item)
            scrollToPage(PagerMath.weekSwipeTarget(pager.item.currentPage, weeks), "strip")
    }
    function refresh() {
        if (viewModel)
            viewModel.refresh()
    }

    Column {
        anchors.fill: parent

        ScheduleTopBar {
            id: topBar
            width: parent.width
            title: screen.following(screen.viewModel && screen.viewModel.selectedSubject,
                                    ScreenState.title(screen.viewModel, screen.strings))
            parityLine: screen.viewModel
                        ? screen.following(screen.viewModel.selectedSubject, screen.viewModel.weekType,
                                           screen.viewModel.weekCalendar,
                                           ScreenState.parityLine(screen.viewModel, screen.today, screen.shownDate,
                                                                  screen.strings))
                        : ""
            showToday: ScreenState.showTodayButton(screen.currentPage)
            refreshEnabled: screen.viewModel ? ScreenState.refreshEnabled(screen.viewModel.isLoading) : false
            onGoToDate: () => screen.showDatePicker = true
            onToday: () => screen.goHome()
            onRefresh: () => screen.refresh()
        }

        PullToRefresh {
            id: body
            objectName: "schedulePull"
            width: parent.width
            height: parent.height - topBar.height
            refreshing: screen.viewModel ? screen.viewModel.isLoading : false
            onRefreshRequested: screen.refresh()

            Column {
                id: bodyColumn
                anchors.fill: parent

                WeekStrip {
                    id: weekStrip
                    width: parent.width
                    cells: screen.following(pages.revision,
                                            WeekStripRules.weekRow(screen.today, screen.currentPage, screen.strings, pages))
                    onPageSelected: page => screen.scrollToPage(page, "")
                    onWeekSwipe: weeks => screen.weekSwipe(weeks)
                }

                // Made only while there is a prompt: most starts have none.
                Loader {
                    readonly property var prompt: screen.viewModel ? screen.viewModel.yearTransitionPrompt : null
                    width: parent.width
                    active: prompt !== null && prompt !== undefined
                    sourceComponent: YearTransitionBanner {
                        objectName: "yearBanner"
                        width: parent ? parent.width : 0
                        prompt: parent ? parent.prompt : null
                        onAccept: () => ScreenState.yearBannerAccept(screen.viewModel)
                        onDismiss: () => ScreenState.yearBannerDismiss(screen.viewModel)
                    }
                }

                CalendarSetupBanner {
                    objectName: "staleNotice"
                    width: parent.width
                    text: screen.following(screen.viewModel && screen.viewModel.staleSince,
                                          ScreenState.staleNotice(screen.viewModel, screen.strings))
                    visible: text !== ""
                    action: screen.strings.retry
                    onClick: () => screen.refresh()
                }

                CalendarSetupBanner {
                    objectName: "calendarBanner"
                    width: parent.width
                    visible: screen.viewModel !== null && !screen.viewModel.academicCalendar
                    text: screen.strings.calendarSetupBanner
                    action: screen.strings.calendarSetupConfigure
                    onClick: () => {
                        if (typeof screen.onSetupCalendar === "function")
                            screen.onSetupCalendar()
                    }
                }

                Loader {
                    id: mainLoader
                    width: parent.width
                    height: bodyColumn.height - y
                    sourceComponent: screen.mainArea === "loading" ? loadingArea
                                   : screen.mainArea === "error" ? errorArea
                                   : null
                }
            }

            // The pager stays made while another main area shows, so that it keeps its page.
            Loader {
                id: pager
                x: 0
                y: mainLoader.y
                width: parent.width
                height: mainLoader.height
                active: screen.mainArea === "pager"
                sourceComponent: pagerArea
            }
        }
    }

    Component {
        id: loadingArea
        LoadingIndicator {
            objectName: "scheduleLoading"
        }
    }

    Component {
        id: errorArea
        ScheduleErrorPanel {
            objectName: "scheduleError"
            error: screen.viewModel ? screen.viewModel.error : null
            strings: screen.strings
            onRetry: () => screen.refresh()
        }
    }

    Component {
        id: pagerArea

        DayPager {
            objectName: "dayPager"
            count: PagerMath.pageCount
            initialPage: screen.savedPage
            onCurrentPageChanged: if (screen.entry) screen.entry.save("pagerPage", currentPage)
            onRested: page => reporter.settledPageChanged(page)

            delegate: Item {
                id: pageItem
                required property int index
                width: ListView.view ? ListView.view.width : 0
                height: ListView.view ? ListView.view.height : 0

                readonly property var spec: screen.following(pages.revision, pages.page(index))

                readonly property bool placed: ListView.view ? ListView.view.placed : false
                // Whether the pager made this page as it took its first place. The page it shows is
                // made at once and the one beside it once a frame has shown the screen, over the frames
                // that follow, so that the first frame waits for the shown page alone; pages made later
                // (by a swipe) are made at once.
                property bool madeAtStart: false
                Component.onCompleted: madeAtStart = !placed
                readonly property bool deferred: madeAtStart && index !== screen.savedPage

                // At most 600 wide, centred at the top. Not made for the pages that the pager passes on
                // its way to its first place.
                Loader {
                    width: Math.min(parent.width, 600)
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: pageItem.placed && (!pageItem.deferred || screen.framed)
                    asynchronous: pageItem.deferred
                    sourceComponent: Component {
                        SchedulePagerPage {
                            spec: pageItem.spec
                            strings: screen.strings
                            navAvailable: screen.navAvailable
                            onOpenRoute: screen.onOpenRoute
                            onLessonLongPress: (lesson, slot, date) => overlays.openSheetOn(lesson, slot, date)
                            onAddEvent: date => overlays.eventAddOn(date)
                            onEditEvent: (event, date) => overlays.eventEditOn(event, date)
                            onShowDate: date => screen.scrollToDate(date)
                            entry: screen.entry
                            pageIsCurrent: screen.isCurrent
                        }
                    }
                }
            }
        }
    }

    // The overlays over the pager, each shown while its state is set.
    ScheduleOverlays {
        id: overlays
        viewModel: screen.viewModel
        onFindTeacherRequested: teacher => {
            if (typeof screen.onFindTeacher === "function")
                screen.onFindTeacher(teacher)
        }
        onOpenMaterialsRequested: department => {
            if (typeof screen.onOpenMaterials === "function")
                screen.onOpenMaterials(department)
        }
    }

    // Made the first time a lesson's sheet opens, and kept, so that its closing slide still plays.
    Loader {
        readonly property bool wanted: overlays.sheetOpen
        active: false
        onWantedChanged: if (wanted) active = true
        Component.onCompleted: if (wanted) active = true
        sourceComponent: LessonBottomSheet {
            visible: overlays.sheetOpen
            lesson: overlays.sheetLesson
            departments: overlays.sheetDepartments
            hasConflicts: overlays.sheetHasConflicts
            canUnpin: overlays.sheetCanUnpin
            strings: screen.strings
            onPinAction: () => overlays.sheetPinAction()
            onFindTeacher: teacher => overlays.sheetFindTeacher(teacher)
            onOpenMaterials: department => overlays.sheetOpenMaterials(department)
            onNote: () => overlays.sheetNote()
            onDismiss: () => overlays.sheetDismiss()
        }
    }

    Loader {
        active: overlays.noteDialogOpen
        sourceComponent: NoteDialog {
            readonly property var inputs: overlays.noteDialogInputs(screen.strings)
            subject: inputs.subject
            initialText: inputs.initialText
            initialEveryWeek: inputs.initialEveryWeek
            dateText: inputs.dateText
            strings: screen.strings
            onSave: (text, everyWeek) => overlays.noteSave(text, everyWeek)
            onDelete: inputs.canDelete ? () => overlays.noteDelete() : null
            onDismiss: () => overlays.noteDismiss()
        }
    }

    Loader {
        active: overlays.eventDialogOpen
        sourceComponent: DayEventDialog {
            initial: overlays.eventDialogEditing
            dateText: overlays.eventDialogDateLabel(screen.strings)
            strings: screen.strings
            onSave: (time, text, room) => overlays.eventSave(time, text, room)
            onDelete: overlays.eventDialogEditing ? () => overlays.eventDelete() : null
            onDismiss: () => overlays.eventDismiss()
        }
    }

    // The date picker starts on the shown day each time it opens.
    property bool showDatePicker: false
    Loader {
        active: screen.showDatePicker
        sourceComponent: WithCalendarLocale {
            languageTag: PagerMath.pickerLocaleTag(screen.languageCode)

            DatePickerDialog {
                objectName: "goToDateDialog"
                localeTag: PagerMath.pickerLocaleTag(screen.languageCode)
                selection: PagerMath.pickerSelectionOf(screen.shownDate)
                today: screen.localDate(screen.today)
                title: screen.strings.goToDate
                confirmText: screen.strings.apply
                dismissText: screen.strings.colorCancel
                visible: true
                onConfirmed: selection => {
                    const page = PagerMath.pickerConfirmPage(selection, screen.today)
                    if (page !== null && page !== undefined)
                        screen.scrollToPage(page, "calendar")
                    screen.showDatePicker = false
                }
                onDismissed: screen.showDatePicker = false
            }
        }
    }
}
