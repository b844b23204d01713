// The comparison of two full-time groups' weeks. While a side has no group, a search field and the
// group list fill that side; with both chosen, the week switch, the two group names (a tap on one
// empties its side) and a card per weekday on which either group has a lesson of the shown parity.
// A failed fetch shows as one line above either mode.
import QtQuick
import QtQuick.Layouts
import Vintari

Item {
    id: screen
    objectName: "compareScreen"

    // Width of a day card's time column plus the space after it; the group names start beyond it.
    enum Sizes {
        TIME_COLUMN = 52
    }

    // The CompareViewModel.
    property var viewModel: null
    // Absent while the screen is the root of its tab.
    property var onBack: null
    // Given by the shell: whether the screen's page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the lists keep their places in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property int pickingSide: viewModel ? viewModel.pickingSide : 0
    readonly property var error: viewModel ? viewModel.error : undefined
    readonly property bool hasError: error !== undefined && error !== null
    readonly property bool loading: viewModel ? viewModel.isLoading : false
    readonly property var weekSwitch: viewModel ? following(viewModel.weekType, viewModel.weekSwitch(strings)) : null
    readonly property var days: viewModel && pickingSide < 0
                                ? following(viewModel.leftGroup, viewModel.rightGroup, viewModel.weekType,
                                            viewModel.days(strings))
                                : []

    // Answers its last argument; the others are read only so that a binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    // A side's colours: { background, text }; the left side in the primary container's, any other in
    // the tertiary container's.
    function sideColors(side) {
        return side === 0
                ? { background: Theme.colorScheme.primaryContainer, text: Theme.colorScheme.onPrimaryContainer }
                : { background: Theme.colorScheme.tertiaryContainer, text: Theme.colorScheme.onTertiaryContainer }
    }

    function groupName(side) {
        if (!viewModel)
            return ""
        const group = side === 0 ? viewModel.leftGroup : viewModel.rightGroup
        return group ? group.name : ""
    }

    TrackScreenView {
        screen: "Compare"
        active: screen.isCurrent
    }

    component BarButton: PressClickable {
        id: button
        property string icon
        property bool mirrored: false
        width: 48
        height: 48
        radius: 24
        Accessible.role: Accessible.Button

        Icon {
            anchors.centerIn: parent
            name: button.icon
            autoMirror: button.mirrored
            color: Theme.colorScheme.onSurface
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Column {
        anchors.fill: parent

        Item {
            id: topBar
            objectName: "compareTopBar"
            width: parent.width
            height: 64

            BarButton {
                id: backButton
                objectName: "compareBack"
                visible: typeof screen.onBack === "function"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                icon: "arrow_back"
                mirrored: true
                onClicked: screen.onBack()
            }

            Text {
                objectName: "compareTitle"
                anchors.left: backButton.visible ? backButton.right : parent.left
                anchors.leftMargin: backButton.visible ? 4 : 16
                anchors.right: closeButton.visible ? closeButton.left : parent.right
                anchors.rightMargin: closeButton.visible ? 4 : 16
                anchors.verticalCenter: parent.verticalCenter
                text: screen.strings.compareTitle
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.colorScheme.onSurface
                font: Theme.typography.titleLarge.font
            }

            BarButton {
                id: closeButton
                objectName: "compareClose"
                visible: screen.viewModel !== null && !!screen.viewModel.rightGroup
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
                onClicked: screen.viewModel.clearSide(1)
            }
        }

        Text {
            id: errorLine
            objectName: "compareError"
            width: parent.width
            visible: screen.hasError
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            text: screen.hasError ? screen.strings.resolveErrorText(screen.error) : ""
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.colorScheme.error
            font: Theme.typography.bodySmall.font
        }

        Loader {
            objectName: "compareBody"
            width: parent.width
            height: parent.height - topBar.height - (errorLine.visible ? errorLine.height : 0)
            // The shell gives the screen its state holder once the screen is made: the sides may then
            // arrive before the week switch has been worked out again, and the comparison waits for it.
            sourceComponent: screen.pickingSide >= 0 ? picker
                           : screen.loading || !screen.weekSwitch ? loadingArea
                           : comparison
        }
    }

    Component {
        id: loadingArea
        LoadingIndicator {
            objectName: "compareLoading"
        }
    }

    Component {
        id: picker

        Column {
            Item {
                id: searchRow
                width: parent.width
                height: search.height + 16

                OutlinedTextField {
                    id: search
                    objectName: "compareSearch"
                    x: 16
                    y: 8
                    width: parent.width - 32
                    text: screen.viewModel ? screen.viewModel.searchQuery : ""
                    placeholderText: screen.strings.compareSearchHint
                    leadingIcon: "search"
                    onTextEdited: screen.viewModel.onSearchQueryChanged(text)
                }
            }

            KeptScroll {
                flickable: groups
                entry: screen.entry
                key: "compareGroups"
                pageIsCurrent: screen.isCurrent
            }

            ListView {
                id: groups
                objectName: "compareGroups"
                width: parent.width
                height: parent.height - searchRow.height
                clip: true
                topMargin: 8
                bottomMargin: 8
                model: screen.viewModel ? screen.viewModel.filteredGroups : []

                delegate: Item {
                    id: groupItem
                    required property var modelData
                    width: ListView.view.width
                    height: card.height + 8

                    PressClickable {
                        id: card
                        objectName: "compareGroup"
                        x: 16
                        y: 4
                        width: parent.width - 32
                        height: name.implicitHeight + 32
                        radius: 10
                        Accessible.role: Accessible.Button
                        Accessible.name: groupItem.modelData.name
                        onClicked: screen.viewModel.selectGroup(screen.pickingSide, groupItem.modelData)

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: Theme.colorScheme.surfaceVariant

                            Text {
                                id: name
                                objectName: "compareGroupName"
                                anchors.fill: parent
                                anchors.margins: 16
                                text: groupItem.modelData.name
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                color: Theme.colorScheme.onSurfaceVariant
                                font: Theme.typography.bodyLarge.font
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: comparison

        Column {
            Item {
                width: parent.width
                height: parity.height + 4

                PillSegments {
                    id: parity
                    objectName: "compareWeekSwitch"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    y: 4
                    items: screen.weekSwitch ? screen.weekSwitch.segments : []
                    selected: screen.weekSwitch ? screen.weekSwitch.selected : -1
                    onSelect: index => screen.viewModel.setWeekType(screen.weekSwitch.parityAt(index))
                }
            }

            Item {
                id: header
                width: parent.width
                height: labels.implicitHeight + 10

                RowLayout {
                    id: labels
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: CompareScreen.TIME_COLUMN + 16
                    anchors.rightMargin: 16
                    spacing: 8

                    Repeater {
                        model: 2

                        PressClickable {
                            id: label
                            required property int index
                            objectName: index === 0 ? "compareLeftName" : "compareRightName"
                            readonly property var colors: screen.sideColors(index)
                            Layout.preferredWidth: (labels.width - labels.spacing) / 2
                            Layout.alignment: Qt.AlignTop
                            implicitHeight: labelText.implicitHeight + 12
                            radius: 10
                            Accessible.role: Accessible.Button
                            Accessible.name: labelText.text
                            onClicked: screen.viewModel.clearSide(index)

                            Rectangle {
                                anchors.fill: parent
                                radius: 10
                                color: label.colors.background

                                Text {
                                    id: labelText
                                    objectName: "compareSideName"
                                    anchors.fill: parent
                                    anchors.topMargin: 6
                                    anchors.bottomMargin: 6
                                    anchors.leftMargin: 4
                                    anchors.rightMargin: 4
                                    text: screen.groupName(label.index)
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    color: label.colors.text
                                    font.family: Theme.typography.labelLarge.font.family
                                    font.pixelSize: Theme.typography.labelLarge.font.pixelSize
                                    font.letterSpacing: Theme.typography.labelLarge.font.letterSpacing
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }
            }

            KeptScroll {
                flickable: days
                entry: screen.entry
                key: "compareDays"
                pageIsCurrent: screen.isCurrent
                madeWhole: true
            }

            // At most six cards, all made at once: each has its height before the list is put anywhere.
            Flickable {
                id: days
                objectName: "compareDays"
                width: parent.width
                height: parent.height - y
                clip: true
                topMargin: 16
                bottomMargin: 16
                contentWidth: width
                contentHeight: dayColumn.height
                flickableDirection: Flickable.VerticalFlick

                Column {
                    id: dayColumn
                    x: 16
                    width: days.width - 32
                    spacing: 12

                    Repeater {
                        model: screen.days

                        ComparisonDayCard {
                            required property var modelData
                            // The card is kept by its weekday: after a week switch the same weekday
                            // stays first.
                            readonly property string rowKey: modelData.key
                            objectName: "compareDay_" + modelData.key
                            width: dayColumn.width
                            dayName: modelData.dayName
                            rows: modelData.rows
                            bothLabel: screen.strings.text("bothGroups")
                            noLessonLabel: screen.strings.text("noLesson")
                        }
                    }
                }
            }
        }
    }
}
