// One teacher's timetable: the full-time week with its parity switch and the extramural dates, and for
// a teacher with a full-time identity an exams tab with the teacher's retakes and exams. The star adds
// the teacher to the favourites or takes them out.
import QtQuick
import Vintari

Item {
    id: screen
    objectName: "teacherScheduleScreen"

    // The TeacherScheduleViewModel.
    property var viewModel: null
    property var onBack: null
    // Called with the room to route to; none while the campus navigator is not offered.
    property var onOpenRoute: null
    // Given by the shell: whether the page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the lists keep their places in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property string displayName: viewModel ? viewModel.displayName : ""
    readonly property var body: viewModel
                                ? following(viewModel.isLoading, viewModel.weekType, viewModel.body(strings))
                                : null
    readonly property string content: body ? body.content : "nothing"
    readonly property var examsView: viewModel && content === "exams"
                                     ? following(viewModel.isLoading, viewModel.examsView(strings))
                                     : null
    // The lessons view's items: the week switch, the weekdays, the extramural header and dates.
    readonly property var lessonItems: {
        if (!body || content !== "lessons")
            return []
        const items = []
        if (body.hasWeek)
            items.push({ kind: "week" })
        for (const day of body.days)
            items.push({ kind: "day", day: day })
        if (body.zaochDates.length > 0)
            items.push({ kind: "zaochHeader" })
        for (const date of body.zaochDates)
            items.push({ kind: "zaoch", date: date })
        return items
    }

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function reportViewed() {
        if (isCurrent && displayName !== "")
            SubjectEvents.teacherScheduleViewed(displayName)
    }

    Component.onCompleted: reportViewed()
    onIsCurrentChanged: reportViewed()
    onDisplayNameChanged: reportViewed()

    TrackScreenView {
        screen: "TeacherSchedule"
        active: screen.isCurrent
    }

    Column {
        anchors.fill: parent

        SubjectTopBar {
            id: topBar
            width: parent.width
            title: screen.displayName
            titleStyle: Theme.typography.titleMedium
            onBack: screen.onBack

            BarIconButton {
                objectName: "favoriteButton"
                visible: screen.viewModel !== null && screen.viewModel.canFavorite
                action: () => screen.viewModel.toggleFavorite()

                Icon {
                    objectName: "favoriteIcon"
                    anchors.centerIn: parent
                    name: "star-fill"
                    color: screen.viewModel && screen.viewModel.isFavorite
                           ? Theme.colorScheme.tertiary
                           : Qt.rgba(Theme.colorScheme.onSurfaceVariant.r, Theme.colorScheme.onSurfaceVariant.g,
                                     Theme.colorScheme.onSurfaceVariant.b, 0.3)
                }
            }
        }

        Item {
            id: tabBox
            visible: screen.viewModel !== null && screen.viewModel.hasFullTimeIdentity
            width: parent.width
            height: visible ? tabs.implicitHeight + 4 : 0

            PillSegments {
                id: tabs
                objectName: "teacherTabs"
                x: 16
                y: 4
                width: parent.width - 32
                items: [{ label: screen.strings.text("tabLessons") }, { label: screen.strings.text("tabExams") }]
                selected: screen.viewModel && screen.viewModel.showExams ? 1 : 0
                onSelect: index => {
                    if ((index === 1) !== screen.viewModel.showExams)
                        screen.viewModel.toggleExams()
                }
            }
        }

        PullToRefresh {
            objectName: "teacherPull"
            width: parent.width
            height: parent.height - topBar.height - tabBox.height
            refreshing: screen.viewModel ? screen.viewModel.isLoading : false
            onRefreshRequested: screen.viewModel.load()

            LoadingIndicator {
                objectName: "teacherLoading"
                anchors.fill: parent
                visible: screen.content === "loading"
            }

            StyledText {
                objectName: "teacherNotPublished"
                anchors.verticalCenter: parent.verticalCenter
                x: 24
                width: parent.width - 48
                visible: screen.content === "notPublished"
                text: screen.strings.text("zaochNotPublishedTeacher")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurfaceVariant
            }

            SubjectErrorBlock {
                objectName: "teacherError"
                anchors.fill: parent
                visible: screen.content === "error"
                textStyle: Theme.typography.bodyMedium
                text: screen.body ? screen.body.errorText : ""
                onRetry: () => screen.viewModel.load()
            }

            Loader {
                objectName: "teacherExams"
                anchors.fill: parent
                active: screen.content === "exams"
                sourceComponent: examsComponent
            }

            KeptScroll {
                flickable: lessons
                entry: screen.entry
            }

            ListView {
                id: lessons
                objectName: "teacherLessons"
                anchors.fill: parent
                visible: screen.content === "lessons"
                clip: true
                topMargin: 16
                bottomMargin: 16
                spacing: 12
                model: screen.lessonItems
                delegate: Loader {
                    id: lessonItem

                    required property var modelData

                    x: 16
                    width: lessons.width - 32
                    // The list places the day at the height its chips are laid out to.
                    Component.onCompleted: ListPlace.settle(lessonItem)
                    sourceComponent: ({
                                          week: weekSwitch,
                                          day: dayItem,
                                          zaochHeader: zaochHeader,
                                          zaoch: zaochItem
                                      })[modelData?.kind] ?? null

                    Component {
                        id: weekSwitch
                        PillSegments {
                            objectName: "weekSwitch"
                            items: screen.body ? screen.body.weekSwitch.segments : [{ label: "" }]
                            selected: screen.body ? screen.body.weekSwitch.selected : -1
                            onSelect: index => screen.viewModel.setWeekType(screen.body.weekSwitch.parityAt(index))
                        }
                    }
                    Component {
                        id: dayItem
                        TeacherDay {
                            objectName: "teacherDay"
                            dayName: lessonItem.modelData?.day?.dayName ?? ""
                            date: lessonItem.modelData?.day?.date ?? ""
                            lessons: lessonItem.modelData?.day?.lessons ?? []
                            s: screen.strings
                            onOpenRoute: screen.onOpenRoute
                        }
                    }
                    Component {
                        id: zaochHeader
                        StyledText {
                            objectName: "zaochHeader"
                            topPadding: 8
                            text: screen.strings.educationExtramural
                            textStyle: Theme.typography.titleSmall
                            weight: Font.Bold
                            color: Theme.colorScheme.primary
                        }
                    }
                    Component {
                        id: zaochItem
                        ZaochDateCard {
                            objectName: "zaochDateCard"
                            date: lessonItem.modelData?.date?.date ?? ""
                            lessons: lessonItem.modelData?.date?.lessons ?? []
                            s: screen.strings
                            onOpenRoute: screen.onOpenRoute
                        }
                    }
                }
            }
        }
    }

    Component {
        id: examsComponent

        Column {
            id: examsColumn

            Item {
                id: retakesBox
                width: parent.width
                height: retakes.height

                RetakesBlock {
                    id: retakes
                    objectName: "teacherRetakes"
                    x: 16
                    width: parent.width - 32
                    retakes: screen.viewModel ? screen.viewModel.retakes : []
                    showTeacher: false
                    strings: screen.strings
                }
            }

            Item {
                width: parent.width
                height: parent.height - retakesBox.height

                StyledText {
                    objectName: "teacherExamsNotice"
                    anchors.centerIn: parent
                    width: parent.width - 32
                    visible: screen.examsView !== null && !screen.examsView.isList
                    text: screen.examsView ? screen.examsView.notice : ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.colorScheme.onSurfaceVariant
                }

                KeptScroll {
                    flickable: examList
                    entry: screen.entry
                    key: "exams"
                    pageIsCurrent: screen.isCurrent
                }

                ListView {
                    id: examList
                    objectName: "teacherExamList"
                    anchors.fill: parent
                    visible: screen.examsView !== null && screen.examsView.isList
                    clip: true
                    topMargin: 16
                    bottomMargin: 16
                    spacing: 10
                    model: screen.examsView && screen.examsView.isList ? screen.examsView.exams : []
                    delegate: ExamCard {
                        required property var modelData
                        x: 16
                        width: examList.width - 32
                        exam: modelData
                        strings: screen.strings
                        showDate: true
                        showTeacher: false
                        onRoute: screen.onOpenRoute
                    }
                }
            }
        }
    }
}
