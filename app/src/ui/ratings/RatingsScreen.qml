// The rankings: the service's users over 1, 7 or 30 days, by group (with the own one marked), by device
// kind and by where they come from, and those who supported the project. The page loads them itself;
// the chosen period is kept for the next opening.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: screen
    objectName: "ratingsScreen"

    // The followed group's name; null for a teacher or nothing followed.
    property var groupName: null
    // The back arrow's action; no arrow without one.
    property var onBack: null
    // Given by the shell: whether the page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the content keeps its scroll in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings

    component SectionTitle: StyledText {
        width: parent ? parent.width : implicitWidth
        leftPadding: 20
        rightPadding: 20
        topPadding: 20
        bottomPadding: 8
        textStyle: Theme.typography.titleSmall
        weight: Font.DemiBold
        wrapMode: Text.WordWrap
        color: Theme.colorScheme.onSurfaceVariant
    }

    RatingsLoader {
        id: loader
        groupName: screen.groupName
        strings: screen.strings
    }

    TrackScreenView {
        screen: "Ratings"
        active: screen.isCurrent
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: 64
        color: Theme.colorScheme.background
        z: 1

        PressClickable {
            id: back
            objectName: "ratingsBack"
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

        StyledText {
            objectName: "ratingsTitle"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: back.visible ? 8 : 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Theme.typography.titleLarge
            elide: Text.ElideRight
            text: screen.strings.text("ratingsMenu")
            color: Theme.colorScheme.onSurface
        }
    }

    KeptScroll {
        flickable: scroller
        entry: screen.entry
    }

    Flickable {
        id: scroller
        objectName: "ratingsScroll"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: body
            width: scroller.width

            Item {
                width: parent.width
                height: periods.implicitHeight + 4

                PillSegments {
                    id: periods
                    objectName: "ratingsPeriods"
                    x: 16
                    y: 4
                    width: parent.width - 32
                    items: [{ label: screen.strings.text("ratingsDays1") },
                        { label: screen.strings.text("ratingsDays7") },
                        { label: screen.strings.text("ratingsDays30") }]
                    selected: loader.selectedIndex
                    onSelect: index => loader.select(index)
                }
            }

            Item {
                objectName: "ratingsProgress"
                visible: !loader.hasLoaded
                width: parent.width
                height: visible ? spinner.implicitHeight + 96 : 0

                BusyIndicator {
                    id: spinner
                    anchors.centerIn: parent
                    running: parent.visible
                }
            }

            Column {
                objectName: "ratingsSections"
                visible: loader.hasLoaded
                width: parent.width
                opacity: loader.stale ? 0.5 : 1

                SectionTitle {
                    objectName: "ratingsGroupsTitle"
                    text: screen.strings.text("ratingsGroups")
                }
                Text {
                    objectName: "ratingsGroupsHint"
                    x: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    text: screen.strings.text("ratingsGroupsHint")
                    color: Theme.colorScheme.onSurfaceVariant
                    font.family: Theme.typography.bodyMedium.font.family
                    font.pixelSize: 12
                }
                GroupsCard {
                    objectName: "ratingsGroupsCard"
                    width: parent.width
                    card: loader.groupsCard
                }
                SectionTitle {
                    objectName: "ratingsDevicesTitle"
                    text: screen.strings.text("ratingsDevices")
                }
                ShareCard {
                    objectName: "ratingsDevicesCard"
                    width: parent.width
                    card: loader.devicesCard
                }
                SectionTitle {
                    objectName: "ratingsSourcesTitle"
                    text: screen.strings.text("ratingsSources")
                }
                ShareCard {
                    objectName: "ratingsSourcesCard"
                    width: parent.width
                    card: loader.sourcesCard
                }
            }

            // The supporters stay at full strength while the sections above wait for another period.
            Column {
                objectName: "ratingsDonors"
                visible: loader.hasLoaded && loader.donors.length > 0
                width: parent.width

                SectionTitle {
                    objectName: "ratingsDonorsTitle"
                    text: screen.strings.text("ratingsDonors")
                }
                Flow {
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    bottomPadding: 16
                    spacing: 6

                    Repeater {
                        model: loader.donors

                        Rectangle {
                            required property string modelData
                            objectName: "donorChip"
                            width: chipRow.implicitWidth + 20
                            height: chipRow.implicitHeight + 12
                            radius: 10
                            color: Theme.colorScheme.surface

                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 6

                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "favorite-fill"
                                    size: 16
                                    color: Theme.colorScheme.error
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData
                                    color: Theme.colorScheme.onSurface
                                    font.family: Theme.typography.bodyMedium.font.family
                                    font.pixelSize: 14
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
