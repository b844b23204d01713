// Teacher search: a search field over every teacher of the university, with the favourite teachers
// above the list while nothing is typed. A tap opens that teacher's timetable.
import QtQuick
import QtQuick.Controls.Material
import Vintari

Item {
    id: screen
    objectName: "teacherSearchScreen"

    // The TeacherSearchViewModel.
    property var viewModel: null
    // No back arrow without one (the first screen of the centre tab).
    property var onBack: null
    // Called with the tapped teacher's record.
    property var onTeacherSelected: null
    // Given by the shell: whether the page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the list keeps its place in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property var body: viewModel
                                ? following(viewModel.isLoading, viewModel.error, viewModel.favorites,
                                            viewModel.searchQuery, viewModel.filteredTeachers,
                                            viewModel.body(strings))
                                : null
    readonly property string shown: !body ? "list" : body.loading ? "loading" : body.fullError ? "error" : "list"

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function select(teacher) {
        if (typeof onTeacherSelected === "function")
            onTeacherSelected(teacher)
    }

    TrackScreenView {
        screen: "TeacherSearch"
        active: screen.isCurrent
    }

    component TeacherCard: PressClickable {
        id: card

        property string name
        property bool favorite: false

        radius: 10
        implicitHeight: row.implicitHeight + 32
        Accessible.role: Accessible.Button
        Accessible.name: name

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: card.favorite ? Theme.colorScheme.tertiaryContainer : Theme.colorScheme.surfaceContainerHighest

            Row {
                id: row
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 16
                spacing: 8

                Icon {
                    objectName: "favoriteStar"
                    visible: card.favorite
                    anchors.verticalCenter: parent.verticalCenter
                    name: "star-fill"
                    size: 16
                    color: Theme.colorScheme.tertiary
                }
                StyledText {
                    objectName: card.favorite ? "favoriteName" : "teacherName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (card.favorite ? 24 : 0)
                    text: card.name
                    wrapMode: Text.Wrap
                    textStyle: Theme.typography.bodyLarge
                    color: card.favorite ? Theme.colorScheme.onTertiaryContainer : Theme.colorScheme.onSurface
                }
            }
        }
    }

    Column {
        anchors.fill: parent

        SubjectTopBar {
            id: topBar
            width: parent.width
            title: screen.strings.teacherSearchTitle
            onBack: screen.onBack
        }

        Item {
            id: searchBox
            width: parent.width
            height: search.implicitHeight + 16

            OutlinedTextField {
                id: search
                objectName: "searchField"
                x: 16
                y: 8
                width: parent.width - 32
                leadingIcon: "search"
                placeholderText: screen.strings.teacherSearchHint
                text: screen.viewModel ? screen.viewModel.searchQuery : ""
                onTextEdited: if (screen.viewModel) screen.viewModel.onSearchQueryChanged(text)
            }
        }

        Item {
            width: parent.width
            height: parent.height - topBar.height - searchBox.height

            LoadingIndicator {
                objectName: "teacherSearchLoading"
                anchors.fill: parent
                visible: screen.shown === "loading"
            }

            SubjectErrorBlock {
                objectName: "teacherSearchError"
                anchors.fill: parent
                visible: screen.shown === "error"
                textStyle: Theme.typography.bodyMedium
                text: screen.body ? screen.body.errorText : ""
                onRetry: () => screen.viewModel.loadTeachers()
            }

            KeptScroll {
                flickable: list
                entry: screen.entry
            }

            ListView {
                id: list
                objectName: "teacherList"
                anchors.fill: parent
                visible: screen.shown === "list"
                clip: true
                topMargin: 8
                bottomMargin: 8
                model: screen.body && screen.shown === "list" ? screen.body.rows : []
                delegate: Loader {
                    id: rowLoader

                    required property var modelData

                    x: 16
                    width: list.width - 32
                    sourceComponent: ({
                                          error: inlineError,
                                          header: favoritesHeader,
                                          favorite: favoriteRow,
                                          spacer: spacer,
                                          empty: emptyRow,
                                          teacher: teacherRow
                                      })[modelData?.kind] ?? null

                    Component {
                        id: inlineError
                        Column {
                            topPadding: 8
                            bottomPadding: 8
                            StyledText {
                                objectName: "inlineErrorText"
                                width: rowLoader.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: screen.body ? screen.body.errorText : ""
                                color: Theme.colorScheme.error
                            }
                            TextButton {
                                objectName: "inlineRetry"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: screen.strings.retry
                                onClicked: screen.viewModel.loadTeachers()
                            }
                        }
                    }
                    Component {
                        id: favoritesHeader
                        StyledText {
                            objectName: "favoritesHeader"
                            topPadding: 4
                            bottomPadding: 4
                            text: "★"
                            textStyle: Theme.typography.titleSmall
                            weight: Font.Bold
                            color: Theme.colorScheme.tertiary
                        }
                    }
                    Component {
                        id: favoriteRow
                        Item {
                            implicitHeight: favoriteCard.implicitHeight + 8
                            TeacherCard {
                                id: favoriteCard
                                objectName: "favoriteRow"
                                y: 4
                                width: parent.width
                                favorite: true
                                name: rowLoader.modelData?.teacher?.displayName ?? ""
                                onClicked: screen.select(rowLoader.modelData.teacher)
                            }
                        }
                    }
                    Component {
                        id: spacer
                        Item {
                            implicitHeight: 8
                        }
                    }
                    Component {
                        id: emptyRow
                        EmptyListHint {
                            text: screen.strings.nothingFound
                        }
                    }
                    Component {
                        id: teacherRow
                        Item {
                            implicitHeight: teacherCard.implicitHeight + 8
                            TeacherCard {
                                id: teacherCard
                                objectName: "teacherRow"
                                y: 4
                                width: parent.width
                                name: rowLoader.modelData?.teacher?.displayName ?? ""
                                onClicked: screen.select(rowLoader.modelData.teacher)
                            }
                        }
                    }
                }
            }
        }
    }
}
