// The destinations of the history: the page each route shows, and what each page is given, by the names
// its screen declares (a page that does not declare a name is not given it). Values and back actions
// follow the shell as bindings; the actions turn the screens' callbacks into steps of the history.
import QtQuick
import Vintari

QtObject {
    id: graph

    // The TabShell item, for its back action of tab roots.
    required property var shell
    required property TabShellModel model

    readonly property GraphActions actions: GraphActions {
        shell: graph.model
    }

    // Type name → Component, made once per type.
    property var components: ({})

    // Whether the entry's page draws anything: not a navigator entry while the navigator is not offered.
    function draws(routeType) {
        return routeType !== "NavigationRoute" || AppDependencies.navAvailable
    }

    // A page was made for the entry: a navigator entry reached while the navigator is not offered goes
    // at once, without a word, and leaves the user on the page below.
    function pageMade(entry) {
        if (!draws(entry.routeType))
            Qt.callLater(actions.dropUnavailable, entry)
    }

    function component(routeType) {
        const name = actions.component(routeType)
        if (!(name in components))
            components[name] = Qt.createQmlObject("import QtQml\nimport Vintari\nComponent { " + name + " {} }",
                                                  graph, "destination-" + name)
        return components[name]
    }

    // What shows over the page of the route type; null for nothing. Over the menu: the export dialog,
    // while the menu entry says so.
    function overlay(routeType) {
        return routeType === "SettingsRoute" ? exportDialog : null
    }

    readonly property Component exportDialog: Component {
        Item {
            id: overlayItem

            property var entry: null
            // The entry goes before its page does: the flag it had stays until then.
            readonly property bool shows: entry !== null && entry.savedState.showExportDialog === true

            Loader {
                active: overlayItem.shows
                sourceComponent: ExportDialog {
                    scheduleViewModel: graph.model.scheduleViewModel
                    onDismiss: () => graph.actions.dismissExport(overlayItem.entry)
                }
            }
        }
    }

    // The back action of the route type's screen: that of a tab root where it can be one, else a pop.
    function backAction(routeType) {
        const tab = actions.rootTab(routeType)
        return tab >= 0 ? shell.backOrRoot(tab) : pop
    }

    function pop() {
        actions.pop()
    }

    function open(routeType) {
        return () => actions.open(routeType)
    }

    // Name → function answering the value; the page binds each name it declares.
    function parameters(entry) {
        const type = entry.routeType
        // The entry goes before its page does; what the page reads of it is taken now.
        const route = entry.route
        const strings = () => LocalStrings.strings
        const holder = actions.stateHolder(entry)
        const viewModel = () => holder
        const navAvailable = () => AppDependencies.navAvailable
        const schedule = model.scheduleViewModel
        const common = {
            onBack: () => graph.backAction(type)
        }
        const rows = {
            GroupSelectionRoute: () => ({
                viewModel: viewModel,
                onSubjectSelected: () => () => actions.subjectSelected(),
                onBack: () => actions.followsSubject ? pop : null
            }),
            ScheduleRoute: () => ({
                onBack: () => null,
                viewModel: viewModel,
                onSetupCalendar: () => open("CalendarSetupRoute"),
                onFindTeacher: () => text => actions.findTeacher(text),
                onOpenMaterials: () => kafedra => actions.openMaterials(kafedra),
                onOpenRoute: () => (from, to) => actions.openRoute(from, to),
                navAvailable: navAvailable,
                languageCode: () => model.root.languageCode
            }),
            SettingsRoute: () => ({
                viewModel: viewModel,
                onChangeGroup: () => open("GroupSelectionRoute"),
                onOpenCalendar: () => open("CalendarRoute"),
                onOpenExamSchedule: () => open("ExamScheduleRoute"),
                onOpenCurriculum: () => open("CurriculumRoute"),
                onOpenTeacherSchedule: () => () => actions.openTeacherSearch(""),
                onOpenAppearance: () => open("AppearanceRoute"),
                onOpenCompare: () => open("CompareScheduleRoute"),
                onOpenRoomSearch: () => open("RoomSearchRoute"),
                onExportSchedule: () => () => actions.exportSchedule(entry),
                onOpenNews: () => open("NewsRoute"),
                onOpenRatings: () => open("RatingsRoute"),
                onOpenMaterials: () => () => actions.openMaterials(""),
                onOpenPrivacyPolicy: () => open("PrivacyPolicyRoute"),
                onOpenCenterAction: () => () => { model.showCenterSheet = true }
            }),
            PrivacyPolicyRoute: () => ({
                language: () => model.root.settings.language
            }),
            RoomSearchRoute: () => ({
                viewModel: viewModel,
                schedule: () => schedule.schedule,
                groupName: () => actions.groupName,
                onOpenRoute: () => room => actions.openRoute(null, room),
                navAvailable: navAvailable
            }),
            CompareScheduleRoute: () => ({ viewModel: viewModel }),
            AppearanceRoute: () => ({
                viewModel: viewModel,
                onOpenThemeEditor: () => open("CustomThemeEditorRoute")
            }),
            CustomThemeEditorRoute: () => ({ viewModel: viewModel }),
            ExamScheduleRoute: () => ({
                viewModel: viewModel,
                onOpenRoute: () => (from, to) => actions.openRoute(from, to),
                navAvailable: navAvailable
            }),
            CurriculumRoute: () => ({
                viewModel: viewModel,
                onEdit: () => open("CurriculumSetupRoute")
            }),
            CurriculumSetupRoute: () => ({
                viewModel: viewModel,
                screenName: () => "CurriculumSetup",
                title: () => strings().curriculumSetupTitle,
                courseTitle: () => strings().stepCourseSemester,
                courseId: () => option => option.id,
                courseLabel: () => option => option.displayName,
                onFinished: () => () => actions.pickerFinished(entry)
            }),
            CalendarRoute: () => ({
                viewModel: viewModel,
                onEdit: () => open("CalendarSetupRoute")
            }),
            CalendarSetupRoute: () => ({
                viewModel: viewModel,
                screenName: () => "CalendarSetup",
                title: () => strings().calendarSetupTitle,
                courseTitle: () => strings().stepCourse,
                courseId: () => course => course,
                courseLabel: () => course => String(course),
                onFinished: () => () => actions.pickerFinished(entry)
            }),
            NewsRoute: () => ({}),
            MaterialsRoute: () => ({
                kafedra: () => route.kafedra
            }),
            RatingsRoute: () => ({
                groupName: () => actions.ratingsGroupName
            }),
            TeacherSearchRoute: () => ({
                viewModel: viewModel,
                onTeacherSelected: () => teacher => actions.openTeacher(teacher)
            }),
            TeacherScheduleRoute: () => ({
                viewModel: viewModel,
                onOpenRoute: () => AppDependencies.navAvailable ? room => actions.openRoute(null, room) : null
            }),
            NavigationRoute: () => ({
                from: () => route.from,
                to: () => route.to,
                building: () => route.building,
                group: () => actions.navigatorGroup,
                language: () => model.root.languageCode,
                onOpen: () => route => actions.openRequested(route)
            })
        }
        return Object.assign(common, rows[type] ? rows[type]() : {})
    }
}
