// The group and teacher picker: the role switch, the search field, and the groups or teachers of the
// role with their loading, error and empty states. A tap follows that group or teacher and leaves.
import QtQuick
import Vintari

Item {
    id: screen
    objectName: "groupSelectionScreen"

    // The GroupSelectionViewModel.
    property var viewModel: null
    // Called once a row has been tapped and its save started.
    property var onSubjectSelected: null
    // No back arrow without one (the first start).
    property var onBack: null

    readonly property var strings: LocalStrings.strings
    // Once a row is tapped the picker has done its work and slides away as it was: its state holder goes
    // with its entry, and the followed subject that the tap stored would give it a back arrow.
    property var leaving: null
    readonly property bool teachers: leaving ? leaving.teachers : viewModel !== null && viewModel.role === 1
    readonly property string body: leaving ? leaving.body
                                   : !viewModel ? "list"
                                   : viewModel.isLoading ? "loading"
                                   : viewModel.error != null ? "error"
                                   : "list"
    readonly property var rows: leaving ? leaving.rows
                                : !viewModel ? [] : teachers ? viewModel.filteredTeachers : viewModel.filteredGroups
    readonly property var backAction: leaving ? leaving.back : onBack

    function selected() {
        leaving = { teachers: teachers, body: body, rows: rows, back: onBack }
        if (typeof onSubjectSelected === "function")
            onSubjectSelected()
    }

    function pickGroup(group) {
        if (leaving)
            return
        SubjectEvents.groupSelected(group)
        viewModel.selectGroup(group)
        selected()
    }

    function pickTeacher(teacher) {
        if (leaving)
            return
        SubjectEvents.teacherSelected(teacher.displayName)
        viewModel.selectTeacher(teacher)
        selected()
    }

    TrackScreenView {
        screen: "GroupSelection"
    }

    // One of the two cells of the role switch; the chosen one is filled and checked. The outline is the
    // switch's.
    component RoleCell: Item {
        id: cell

        property string label
        property bool checked: false
        // At the leading edge: rounded there, square where it meets the other cell.
        property bool first: false
        signal chosen()

        height: 40
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: checked

        Rectangle {
            anchors.fill: parent
            visible: cell.checked
            radius: height / 2
            color: Theme.colorScheme.secondaryContainer
        }
        Rectangle {
            // The inner half, squared.
            readonly property bool atRight: cell.first !== cell.LayoutMirroring.enabled
            visible: cell.checked
            x: atRight ? parent.width / 2 : 0
            width: parent.width / 2
            height: parent.height
            color: Theme.colorScheme.secondaryContainer
        }

        Row {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                visible: cell.checked
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: 18
                color: Theme.colorScheme.onSecondaryContainer
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: cell.label
                textStyle: Theme.typography.labelLarge
                color: cell.checked ? Theme.colorScheme.onSecondaryContainer : Theme.colorScheme.onSurface
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: cell.chosen()
        }
    }

    Column {
        anchors.fill: parent

        SubjectTopBar {
            id: topBar
            width: parent.width
            title: screen.teachers ? screen.strings.text("teacherSelectionTitle") : screen.strings.groupSelectionTitle
            onBack: screen.backAction
        }

        Item {
            id: roleSwitch
            objectName: "roleSwitch"
            width: parent.width
            height: 40 + 16

            Row {
                id: cells
                x: 16
                y: 8
                width: parent.width - 32

                RoleCell {
                    objectName: "roleStudent"
                    width: cells.width / 2
                    first: true
                    label: screen.strings.roleStudent
                    checked: !screen.teachers
                    onChosen: if (screen.viewModel) screen.viewModel.setRoleIndex(0)
                }
                RoleCell {
                    objectName: "roleTeacher"
                    width: cells.width / 2
                    label: screen.strings.roleTeacher
                    checked: screen.teachers
                    onChosen: if (screen.viewModel) screen.viewModel.setRoleIndex(1)
                }
            }
            Rectangle {
                x: cells.x
                y: cells.y
                width: cells.width
                height: 40
                radius: 20
                color: "transparent"
                border.width: 1
                border.color: Theme.colorScheme.outline
            }
            Rectangle {
                x: cells.x + cells.width / 2
                y: cells.y
                width: 1
                height: 40
                color: Theme.colorScheme.outline
            }
        }

        Item {
            width: parent.width
            height: search.implicitHeight + 16

            OutlinedTextField {
                id: search
                objectName: "searchField"
                x: 16
                y: 8
                width: parent.width - 32
                leadingIcon: "search"
                placeholderText: screen.teachers ? screen.strings.searchTeacherHint : screen.strings.searchGroupHint
                text: screen.viewModel ? screen.viewModel.searchQuery : ""
                onTextEdited: if (screen.viewModel) screen.viewModel.onSearchQueryChanged(text)
            }
        }

        Item {
            id: bodyArea
            width: parent.width
            height: parent.height - topBar.height - roleSwitch.height - search.implicitHeight - 16

            LoadingIndicator {
                objectName: "pickerLoading"
                anchors.fill: parent
                visible: screen.body === "loading"
            }

            SubjectErrorBlock {
                objectName: "pickerError"
                anchors.fill: parent
                visible: screen.body === "error"
                text: screen.body === "error" ? screen.strings.resolveErrorText(screen.viewModel.error) : ""
                onRetry: () => screen.viewModel.retry()
            }

            EmptyListHint {
                anchors.top: parent.top
                anchors.topMargin: 8
                x: 16
                width: parent.width - 32
                visible: screen.body === "list" && screen.rows.length === 0
                text: screen.strings.nothingFound
            }

            ListView {
                id: list
                objectName: "subjectList"
                anchors.fill: parent
                visible: screen.body === "list" && screen.rows.length > 0
                clip: true
                topMargin: 8
                bottomMargin: 8
                model: screen.body === "list" ? screen.rows : []
                delegate: SubjectItem {
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    title: (screen.teachers ? modelData?.displayName : modelData?.name) ?? ""
                    subtitle: !screen.teachers && modelData && modelData.fullTimeId == null ? screen.strings.educationExtramural : ""
                    onClick: () => screen.teachers ? screen.pickTeacher(modelData) : screen.pickGroup(modelData)
                }
            }
        }
    }
}
