// The followed full-time group's exams: the top bar with the group's name and a refresh button, the
// retakes above a body that does not scroll with them, and the body itself: nothing while the first
// load runs, an explanation, or the session summary over the exam cards. Everything shown comes from
// the exam schedule's state holder.
import QtQuick
import Vintari

Item {
    id: screen
    objectName: "examScheduleScreen"

    // The ExamScheduleViewModel.
    property var viewModel: null
    // No back arrow without one.
    property var onBack: null
    // Called with a start and a target to open the campus navigator's route.
    property var onOpenRoute: (from, to) => {}
    // Exam cards offer a route to their room only with the navigator.
    property bool navAvailable: false
    // Given by the shell: whether the page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the list keeps its place in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property bool loading: viewModel ? viewModel.isLoading : false
    readonly property var model: viewModel
                                 ? following(viewModel.state, viewModel.isLoading, viewModel.loadFailed,
                                             viewModel.session, viewModel.screen(strings))
                                 : null
    readonly property string body: model ? model.body : "nothing"
    // Built once per navigator answer, so that the cards keep the same action.
    readonly property var routeAction: navAvailable ? room => screen.onOpenRoute("main-entrance-glk", room) : null

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function refresh() {
        if (viewModel)
            viewModel.refresh()
    }

    TrackScreenView {
        screen: "ExamSchedule"
    }

    Rectangle {
        id: topBar
        objectName: "examTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        color: Theme.colorScheme.background

        PressClickable {
            id: backButton
            objectName: "examBack"
            visible: typeof screen.onBack === "function"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            Accessible.role: Accessible.Button
            onClicked: screen.onBack()

            Icon {
                anchors.centerIn: parent
                name: "arrow_back"
                autoMirror: true
                color: Theme.colorScheme.onSurface
            }
        }

        Column {
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: backButton.visible ? 4 : 16
            anchors.right: refreshButton.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter

            StyledText {
                objectName: "examTitle"
                width: parent.width
                text: screen.strings.examScheduleTitle
                textStyle: Theme.typography.titleLarge
                color: Theme.colorScheme.onSurface
                elide: Text.ElideRight
            }
            StyledText {
                objectName: "examGroupName"
                width: parent.width
                visible: text !== ""
                text: screen.viewModel && screen.viewModel.selectedGroup ? screen.viewModel.selectedGroup.name : ""
                textStyle: Theme.typography.bodySmall
                color: Theme.colorScheme.onSurfaceVariant
                elide: Text.ElideRight
            }
        }

        PressClickable {
            id: refreshButton
            objectName: "examRefresh"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            enabled: !screen.loading
            opacity: enabled ? 1 : 0.38
            Accessible.role: Accessible.Button
            Accessible.name: screen.strings.refresh
            onClicked: screen.refresh()

            Icon {
                anchors.centerIn: parent
                name: "refresh"
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
    }

    PullToRefresh {
        objectName: "examPull"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        refreshing: screen.loading
        onRefreshRequested: screen.refresh()

        Column {
            id: column
            anchors.fill: parent

            // Holds its place above every body; the block itself takes no room without retakes.
            Item {
                width: parent.width
                height: retakes.height > 0 ? retakes.height + 8 : 0

                RetakesBlock {
                    id: retakes
                    x: 16
                    width: parent.width - 32
                    retakes: screen.viewModel ? screen.viewModel.retakes : []
                    showTeacher: true
                    strings: screen.strings
                }
            }

            Loader {
                objectName: "examBody"
                width: parent.width
                height: column.height - y
                sourceComponent: screen.body === "panel" ? panelBody : screen.body === "list" ? listBody : null
            }
        }
    }

    Component {
        id: panelBody
        EmptyState {
            objectName: "examPanel"
            text: screen.model.panel.text
            title: screen.model.panel.title
            action: screen.model.panel.retryLabel !== null && screen.model.panel.retryLabel !== undefined
                    ? { label: screen.model.panel.retryLabel, trigger: () => screen.refresh() }
                    : null
            session: screen.model.panel.session
        }
    }

    Component {
        id: listBody
        ListView {
            id: list
            objectName: "examList"
            bottomMargin: 16
            leftMargin: 16
            rightMargin: 16
            spacing: 10
            clip: true
            model: screen.model.exams

            // Whether the start of the list shows: a summary that changes its height (its lines wrap
            // once the list has its width) keeps it in view. The move waits for the layout, by when a
            // place may have been put back.
            property bool showsStart: true
            onMovementEnded: showsStart = atYBeginning
            function showStart() {
                if (showsStart)
                    positionViewAtBeginning()
            }

            // Every refresh hands the list a new model, which would take it back to its start: the list
            // stays where the person left it (as far as the new list reaches), and so does a list made
            // again when its tab comes back.
            KeptScroll {
                flickable: list
                entry: screen.entry
                pageIsCurrent: screen.isCurrent
                onRestored: list.showsStart = list.atYBeginning
            }

            // The list's top padding travels with the summary.
            header: Item {
                width: list.width - 32
                height: summary.height + 26
                onHeightChanged: if (list.showsStart) Qt.callLater(list.showStart)

                SessionSummary {
                    id: summary
                    objectName: "examSummary"
                    y: 16
                    width: parent.width
                    title: screen.model.summary.title
                    subtitle: screen.model.summary.subtitle
                }
            }

            delegate: ExamCard {
                required property var modelData
                required property int index
                objectName: "examCard" + index
                width: list.width - 32
                exam: modelData
                strings: screen.strings
                showDate: true
                showTeacher: true
                onRoute: screen.routeAction
            }
        }
    }
}
