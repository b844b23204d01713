// Room search: the followed group's rooms at once, narrowed on every keystroke, and any room of the
// university once the backend answers; each room a card with its occupied slots and, where the campus
// navigator knows the room, a route button.
import QtQuick
import Vintari

Item {
    id: screen
    objectName: "roomSearchScreen"

    // The RoomSearchViewModel.
    property var viewModel: null
    // The followed full-time group's week (none for any other subject) and its name ("" for none).
    property var schedule: null
    property string groupName
    // Absent while the screen is the root of its tab.
    property var onBack: null
    // Called with a card's room text.
    property var onOpenRoute: null
    property bool navAvailable: false
    // Given by the shell: whether the screen's page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the list keeps its place in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property var body: viewModel
                                ? following(viewModel.query, viewModel.rooms, viewModel.hasOwn, viewModel.body(strings))
                                : null
    readonly property bool routes: navAvailable && typeof onOpenRoute === "function"

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function takeSchedule() {
        if (viewModel)
            viewModel.setSchedule(schedule, groupName)
    }
    // Once the values given together have all arrived: a week taken before its group's name would
    // keep the name out, as the same week again changes nothing.
    function scheduleLater() {
        Qt.callLater(takeSchedule)
    }

    onScheduleChanged: scheduleLater()
    onGroupNameChanged: scheduleLater()
    onViewModelChanged: scheduleLater()
    Component.onCompleted: scheduleLater()

    TrackScreenView {
        screen: "RoomSearch"
        active: screen.isCurrent
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Column {
        anchors.fill: parent

        Item {
            id: topBar
            objectName: "roomSearchTopBar"
            width: parent.width
            height: 64

            PressClickable {
                id: backButton
                objectName: "roomSearchBack"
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

            Text {
                objectName: "roomSearchTitle"
                anchors.left: backButton.visible ? backButton.right : parent.left
                anchors.leftMargin: backButton.visible ? 4 : 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: screen.strings.roomSearchTitle
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.colorScheme.onSurface
                font: Theme.typography.titleLarge.font
            }
        }

        Item {
            id: queryRow
            width: parent.width
            height: query.height + 16

            OutlinedTextField {
                id: query
                objectName: "roomSearchQuery"
                x: 16
                y: 8
                width: parent.width - 32
                text: screen.viewModel ? screen.viewModel.query : ""
                placeholderText: screen.strings.roomSearchHint
                leadingIcon: "search"
                onTextEdited: screen.viewModel.onQueryChanged(text)
            }
        }

        Item {
            width: parent.width
            height: parent.height - topBar.height - queryRow.height

            Text {
                objectName: "roomSearchHint"
                anchors.fill: parent
                anchors.margins: 24
                visible: screen.body !== null && screen.body.hint
                text: screen.strings.roomSearchHint
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                color: Theme.colorScheme.onSurfaceVariant
                font: Theme.typography.bodyMedium.font
            }

            KeptScroll {
                flickable: roomList
                entry: screen.entry
            }

            ListView {
                id: roomList
                objectName: "roomSearchList"
                anchors.fill: parent
                visible: screen.body !== null && !screen.body.hint
                clip: true
                topMargin: 16
                bottomMargin: 16
                spacing: 10
                model: screen.body ? screen.body.cards : []
                header: screen.body !== null && screen.body.nothingFound ? nothingFound : null

                delegate: Item {
                    id: roomItem
                    required property var modelData
                    x: 16
                    width: ListView.view.width - 32
                    height: card.implicitHeight
                    // The list places the card at the height its lines are laid out to.
                    Component.onCompleted: ListPlace.settle(roomItem)

                    // Asked only for the cards the list builds, and only while a route can be offered.
                    RoutableRoom {
                        id: routable
                        room: screen.routes ? roomItem.modelData.room : ""
                    }

                    RoomCard {
                        id: card
                        objectName: "roomCard_" + roomItem.modelData.key
                        width: parent.width
                        room: roomItem.modelData.room
                        roomSlots: roomItem.modelData.rows
                        routeLabel: screen.strings.navBuild
                        onRoute: screen.routes && routable.target !== ""
                                 ? () => screen.onOpenRoute(roomItem.modelData.room) : null
                    }
                }
            }
        }
    }

    Component {
        id: nothingFound
        EmptyListHint {
            width: roomList.width
            text: screen.strings.nothingFound
        }
    }
}
