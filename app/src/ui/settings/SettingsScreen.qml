// The menu: the followed subject on a card, the study and application screens, the two lesson reminders,
// the bug report, the privacy policy, the statistics consent and the donation link, then the version.
// The screen keeps only today's date and whether the bug-report sheet is open, both renewed each time it
// is shown; everything else comes from the menu's state holder and goes back through it.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: screen
    objectName: "settingsScreen"

    // The SettingsViewModel.
    property var viewModel: null
    // Null when the menu is the root of its tab: then there is no back arrow.
    property var onBack: null
    property var onChangeGroup: null
    property var onOpenCalendar: null
    property var onOpenExamSchedule: null
    property var onOpenCurriculum: null
    property var onOpenTeacherSchedule: null
    property var onOpenAppearance: null
    property var onOpenCompare: null
    property var onOpenRoomSearch: null
    property var onExportSchedule: null
    property var onOpenNews: null
    property var onOpenRatings: null
    property var onOpenMaterials: null
    property var onOpenPrivacyPolicy: null
    property var onOpenCenterAction: null
    // Given by the shell: whether the menu's page is the current one, and its history entry.
    property bool isCurrent: true
    property var entry: null

    readonly property var strings: LocalStrings.strings
    // Taken each time the screen is shown, and kept while it stays.
    property var today: null
    property bool bugReportOpen: false
    // Moves whenever anything the menu's texts are made of changes.
    property int revision: 0
    readonly property var texts: viewModel && today !== null ? following(revision, strings, today, viewModel.menu(strings, today)) : null
    readonly property var notifSettings: viewModel ? viewModel.notificationSettings : null

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function call(action) {
        if (typeof action === "function")
            action()
    }

    function shown() {
        if (viewModel)
            today = viewModel.today()
        bugReportOpen = false
    }

    // A copy of the reminder settings held now, with one field replaced, is stored.
    function storeNotification(field, value) {
        if (viewModel)
            viewModel.setNotificationSettings(MenuActions.withNotificationField(viewModel.notificationSettings,
                                                                                field, value))
    }

    onIsCurrentChanged: if (isCurrent) shown()
    onViewModelChanged: shown()
    Component.onCompleted: shown()

    Connections {
        target: screen.viewModel
        function onMenuChanged() { screen.revision++ }
    }

    TrackScreenView {
        screen: "Settings"
        active: screen.isCurrent
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Item {
        id: topBar
        objectName: "settingsTopBar"
        width: parent.width
        height: 64

        PressClickable {
            id: backButton
            objectName: "screenBack"
            visible: typeof screen.onBack === "function"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            Accessible.role: Accessible.Button
            Accessible.name: screen.strings.text("navBack")
            onClicked: screen.call(screen.onBack)

            Icon {
                anchors.centerIn: parent
                name: "arrow_back"
                autoMirror: true
                color: Theme.colorScheme.onSurface
            }
        }

        StyledText {
            objectName: "screenTitle"
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: backButton.visible ? 4 : 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: screen.strings.settingsTitle
            textStyle: Theme.typography.titleLarge
            weight: 600
            elide: Text.ElideRight
            color: Theme.colorScheme.onSurface
        }
    }

    KeptScroll {
        flickable: flick
        entry: screen.entry
    }

    Flickable {
        id: flick
        objectName: "settingsContent"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: content
            x: 16
            width: flick.width - 32
            topPadding: 4
            bottomPadding: 16

            GroupCard {
                objectName: "groupCard"
                width: parent.width
                name: screen.texts ? screen.texts.subjectName : "\u2014"
                caption: screen.strings.text("yourGroup")
                action: screen.strings.text("changeShort")
                onClick: () => screen.call(screen.onChangeGroup)
            }

            MenuSectionTitle {
                objectName: "sectionStudy"
                text: screen.strings.text("menuStudy")
            }
            MenuGroup {
                objectName: "groupStudy"
                width: parent.width

                MenuRow {
                    objectName: "rowTeacherSchedule"
                    icon: Res.drawable.ms_person_search
                    title: screen.strings.teacherScheduleMenu
                    onClick: () => screen.call(screen.onOpenTeacherSchedule)
                }
                MenuRow {
                    objectName: "rowRoomSearch"
                    icon: Res.drawable.ms_meeting_room
                    title: screen.strings.roomSearchMenu
                    onClick: () => screen.call(screen.onOpenRoomSearch)
                }
                MenuRow {
                    objectName: "rowExamSchedule"
                    icon: Res.drawable.ms_event_note
                    title: screen.strings.examScheduleMenu
                    subtitle: screen.texts ? screen.texts.examSubtitle : null
                    onClick: () => screen.call(screen.onOpenExamSchedule)
                }
                MenuRow {
                    objectName: "rowCompare"
                    icon: Res.drawable.ms_compare_arrows
                    title: screen.strings.compareMenu
                    onClick: () => screen.call(screen.onOpenCompare)
                }
                MenuRow {
                    objectName: "rowExport"
                    icon: Res.drawable.ms_calendar_add_on
                    title: screen.strings.exportSchedule
                    onClick: () => screen.call(screen.onExportSchedule)
                }
                MenuRow {
                    objectName: "rowCalendar"
                    icon: Res.drawable.ms_date_range
                    title: screen.strings.academicCalendarMenu
                    subtitle: screen.texts ? screen.texts.calendarSubtitle : ""
                    onClick: () => screen.call(screen.onOpenCalendar)
                }
                MenuRow {
                    objectName: "rowCurriculum"
                    icon: Res.drawable.ms_menu_book
                    title: screen.strings.curriculumMenu
                    subtitle: screen.texts ? screen.texts.curriculumSubtitle : ""
                    onClick: () => screen.call(screen.onOpenCurriculum)
                }
                MenuRow {
                    objectName: "rowMaterials"
                    icon: Res.drawable.ms_description
                    title: screen.strings.text("materialsMenu")
                    onClick: () => screen.call(screen.onOpenMaterials)
                }
            }

            MenuSectionTitle {
                objectName: "sectionApp"
                text: screen.strings.text("menuApp")
            }
            MenuGroup {
                objectName: "groupApp"
                width: parent.width

                MenuRow {
                    objectName: "rowCenterAction"
                    icon: screen.texts ? screen.texts.center.icon : undefined
                    title: screen.strings.text("centerActionTitle")
                    subtitle: screen.texts ? screen.texts.center.title : ""
                    tint: false
                    onClick: () => screen.call(screen.onOpenCenterAction)
                }
                MenuRow {
                    objectName: "rowAppearance"
                    icon: Res.drawable.ms_palette
                    title: screen.strings.appearanceMenu
                    subtitle: screen.texts ? screen.texts.themeLabel : ""
                    tint: false
                    onClick: () => screen.call(screen.onOpenAppearance)
                }
                MenuRow {
                    objectName: "rowNews"
                    icon: Res.drawable.ms_newspaper
                    title: screen.strings.newsMenu
                    tint: false
                    onClick: () => screen.call(screen.onOpenNews)
                }
                MenuRow {
                    objectName: "rowRatings"
                    icon: Res.drawable.ms_leaderboard
                    title: screen.strings.text("ratingsMenu")
                    tint: false
                    onClick: () => screen.call(screen.onOpenRatings)
                }
            }

            MenuSectionTitle {
                objectName: "sectionNotifications"
                text: screen.strings.notificationsSection
            }
            Column {
                width: parent.width
                spacing: 8

                NotifCard {
                    objectName: "notifFirstLesson"
                    width: parent.width
                    label: screen.strings.notifFirstLesson
                    reminderEnabled: screen.notifSettings ? screen.notifSettings.firstLessonEnabled : false
                    minutes: screen.notifSettings ? screen.notifSettings.firstLessonMinutes : 30
                    minutesLabel: screen.strings.notifMinutesBefore
                    maxMinutes: 240
                    onToggle: v => screen.storeNotification("firstLessonEnabled", v)
                    onMinutesChange: n => screen.storeNotification("firstLessonMinutes", n)
                }
                NotifCard {
                    objectName: "notifAfterGap"
                    width: parent.width
                    label: screen.strings.notifAfterGap
                    reminderEnabled: screen.notifSettings ? screen.notifSettings.afterGapEnabled : false
                    minutes: screen.notifSettings ? screen.notifSettings.afterGapMinutes : 10
                    minutesLabel: screen.strings.notifMinutesBefore
                    maxMinutes: 90
                    onToggle: v => screen.storeNotification("afterGapEnabled", v)
                    onMinutesChange: n => screen.storeNotification("afterGapMinutes", n)
                }
            }

            MenuSectionTitle {
                objectName: "sectionAbout"
                text: screen.strings.aboutSection
            }
            MenuGroup {
                objectName: "groupAbout"
                width: parent.width

                MenuRow {
                    objectName: "rowBugReport"
                    icon: Res.drawable.ms_bug_report
                    title: screen.strings.bugReportMenu
                    tint: false
                    chevron: false
                    onClick: () => screen.bugReportOpen = true
                }
                MenuRow {
                    objectName: "rowPrivacy"
                    icon: Res.drawable.ms_shield
                    title: screen.strings.privacyPolicy
                    tint: false
                    chevron: false
                    onClick: () => {
                        MenuActions.track("privacy_policy_opened", "Settings")
                        screen.call(screen.onOpenPrivacyPolicy)
                    }
                }
                MenuSwitchRow {
                    objectName: "rowShareAnalytics"
                    title: screen.strings.shareAnalyticsTitle
                    subtitle: screen.strings.shareAnalyticsDescription
                    checked: screen.viewModel ? screen.viewModel.shareAnalytics : true
                    onCheckedChange: v => {
                        if (screen.viewModel)
                            screen.viewModel.setShareAnalytics(v)
                    }
                }
                MenuRow {
                    objectName: "rowSupport"
                    icon: Res.drawable.ms_favorite
                    title: screen.strings.supportAuthor
                    tint: false
                    chevron: false
                    titleColor: Theme.colorScheme.primary
                    onClick: () => {
                        MenuActions.track("support_author_clicked", "Settings")
                        MenuActions.openUrl(MenuActions.donationUrl)
                    }
                }
            }

            StyledText {
                objectName: "versionLine"
                width: parent.width
                topPadding: 18
                bottomPadding: 4
                text: screen.texts ? screen.texts.version : ""
                textStyle: Theme.typography.bodySmall
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
    }

    Loader {
        objectName: "bugReportLoader"
        active: screen.bugReportOpen && screen.isCurrent && screen.viewModel !== null
        sourceComponent: BugReportSheet {
            viewModel: screen.viewModel
            strings: screen.strings
            onDismiss: () => screen.bugReportOpen = false
        }
    }
}
