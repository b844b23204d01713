// The curriculum of the programme picked in the curriculum's picker: a summary card, chips that filter
// the disciplines by form of assessment (each with its count over the whole curriculum), and a card per
// discipline. The screen only reads the stored curriculum; without one it offers to set it up. The
// chosen filter lives in the history entry and starts at all.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

Rectangle {
    id: screen
    objectName: "curriculumScreen"

    // The CurriculumViewModel.
    property var viewModel: null
    // No arrow without it.
    property var onBack: null
    property var onEdit: null
    property var entry: null
    property bool isCurrent: true

    readonly property var strings: LocalStrings.strings
    // The chosen filter by its number (0 is all).
    property int filter: 0
    // A CurriculumList; undefined while no curriculum is stored.
    readonly property var list: viewModel ? following(viewModel.cachedCurriculum,
                                                      viewModel.curriculumList(strings, filter))
                                          : undefined
    readonly property bool configured: list !== undefined && list !== null

    color: Theme.colorScheme.background

    function following() {
        return arguments[arguments.length - 1]
    }

    function edit() {
        if (typeof onEdit === "function")
            onEdit()
    }

    function choose(value) {
        filter = value
        if (entry)
            entry.save("curriculumFilter", value)
    }

    onEntryChanged: if (entry) filter = entry.saved("curriculumFilter", 0)

    TrackScreenView {
        screen: "Curriculum"
        active: screen.isCurrent
    }

    component MetaCard: Rectangle {
        id: metaCard

        property var content
        readonly property color ink: Theme.colorScheme.onPrimaryContainer
        readonly property color faded: Qt.rgba(ink.r, ink.g, ink.b, 0.85)

        implicitHeight: metaColumn.implicitHeight + 32
        radius: 20
        color: Theme.colorScheme.primaryContainer

        Column {
            id: metaColumn
            x: 16
            y: 16
            width: metaCard.width - 32

            StyledText {
                objectName: "curriculumHeader"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: metaCard.content ? metaCard.content.header : ""
                textStyle: Theme.typography.labelMedium
                color: metaCard.faded
            }
            StyledText {
                objectName: "curriculumCardTitle"
                width: parent.width
                topPadding: 2
                wrapMode: Text.Wrap
                text: metaCard.content ? metaCard.content.title : ""
                textStyle: Theme.typography.titleLarge
                weight: Font.DemiBold
                color: metaCard.ink
            }
            StyledText {
                objectName: "curriculumSummary"
                width: parent.width
                topPadding: 4
                wrapMode: Text.Wrap
                text: metaCard.content ? metaCard.content.summary : ""
                textStyle: Theme.typography.bodySmall
                color: metaCard.faded
            }
        }
    }

    StudyTopBar {
        id: bar
        width: parent.width
        title: screen.strings.curriculumTitle
        onBack: screen.onBack
        onRefresh: () => { if (screen.viewModel) screen.viewModel.refreshCachedCurriculum() }
        onEdit: () => screen.edit()
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            objectName: "curriculumNotConfigured"
            visible: !screen.configured
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            StyledText {
                objectName: "curriculumNotConfiguredText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screen.strings.curriculumNotConfigured
                textStyle: Theme.typography.bodyLarge
                color: Theme.colorScheme.onSurfaceVariant
            }
            FilledButton {
                objectName: "curriculumConfigure"
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.strings.calendarSetupConfigure
                onClicked: screen.edit()
            }
        }

        KeptScroll {
            flickable: listView
            entry: screen.entry
            onRestored: listView.showsStart = listView.atYBeginning
        }

        ListView {
            id: listView
            objectName: "curriculumList"
            visible: screen.configured
            anchors.fill: parent
            topMargin: 16
            bottomMargin: 16
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: screen.configured ? screen.list.disciplines : []

            // Whether the start of the list shows: the header grows after the first layout (the summary's
            // lines wrap once the list has its width), and until the person scrolls the list keeps
            // starting with the summary card; a list put back where it was left starts there instead.
            property bool showsStart: true
            onMovementEnded: showsStart = atYBeginning
            // Waits for the layout, by when a place may have been put back.
            function showStart() {
                if (showsStart)
                    contentY = originY - topMargin
            }

            header: Column {
                x: 16
                width: listView.width - 32
                spacing: 10
                bottomPadding: 10
                onHeightChanged: if (listView.showsStart) Qt.callLater(listView.showStart)

                MetaCard {
                    objectName: "curriculumMeta"
                    width: parent.width
                    content: screen.list
                }

                // Scrolls sideways; it shows its beginning first, at the right in right-to-left layouts.
                Flickable {
                    id: chipRow
                    objectName: "curriculumChips"
                    width: parent.width
                    height: chips.height
                    contentWidth: chips.width
                    contentHeight: chips.height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    readonly property bool mirrored: LayoutMirroring.enabled
                    function showBeginning() {
                        contentX = mirrored ? Math.max(0, contentWidth - width) : 0
                    }
                    onContentWidthChanged: showBeginning()
                    onWidthChanged: showBeginning()

                    Row {
                        id: chips
                        spacing: 8

                        Repeater {
                            model: screen.configured ? screen.list.chips : []
                            FilterChip {
                                required property var modelData
                                objectName: "filterChip" + modelData.filter
                                cornerRadius: 12
                                text: modelData.label
                                selected: modelData.selected
                                onClicked: screen.choose(modelData.filter)
                            }
                        }
                    }
                }
            }

            delegate: DisciplineCard {
                required property int index
                required property var modelData
                objectName: "disciplineCard" + index
                x: 16
                width: listView.width - 32
                discipline: modelData
            }
        }
    }
}
