// The appearance screen: the theme mode, the ready-made themes with the unfolded family's variants,
// the custom-theme tile that opens the editor, and the interface language. Everything shown comes from
// the appearance state holder and every choice goes back through it; the screen keeps only which
// family is unfolded and where its content is scrolled.
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Vintari

Item {
    id: screen
    objectName: "appearanceScreen"

    // The AppearanceViewModel.
    property var viewModel: null
    // Absent when the screen is the root of its tab: then there is no back arrow.
    property var onBack: null
    property var onOpenThemeEditor: null
    // Given by the shell.
    property var entry: null
    property bool isCurrent: true

    readonly property var strings: LocalStrings.strings
    readonly property var settings: viewModel ? viewModel.settings : null
    readonly property var colors: viewModel ? viewModel.customColors : null
    readonly property var active: settings && colors ? AppearanceRules.active(settings, colors) : null
    readonly property var block: settings ? AppearanceRules.presetsBlock(settings, active, folding.openFamily, strings)
                                          : null

    onActiveChanged: folding.follow(active)
    Component.onCompleted: folding.follow(active)

    TrackScreenView {
        screen: "Appearance"
        active: screen.isCurrent
    }

    PresetFoldingState {
        id: folding
    }

    function tapCard(card) {
        const preset = folding.tap(card)
        if (preset)
            AppearanceRules.applyPreset(viewModel, preset)
    }

    function openCustom() {
        AppearanceRules.chooseCustom(viewModel)
        if (typeof onOpenThemeEditor === "function")
            onOpenThemeEditor()
    }

    // As wide as the column, so that right to left it starts at the right.
    component SectionTitle: StyledText {
        width: parent ? parent.width : implicitWidth
        wrapMode: Text.Wrap
        startPadding: 4
        color: Theme.colorScheme.onSurfaceVariant
        textStyle: Theme.typography.titleSmall
        weight: 600
    }

    component OptionRow: Item {
        id: option

        property string label
        property bool selected: false
        property var onClick: null

        implicitHeight: radio.implicitHeight

        MouseArea {
            id: rowArea
            anchors.fill: parent
            onClicked: if (typeof option.onClick === "function") option.onClick()
        }
        StyledText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: radio.left
            anchors.verticalCenter: parent.verticalCenter
            text: option.label
            color: Theme.colorScheme.onSurface
            textStyle: Theme.typography.bodyLarge
            weight: 500
        }
        RadioButton {
            id: radio
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
            checked: option.selected
            onClicked: if (typeof option.onClick === "function") option.onClick()
        }
    }

    AppearanceTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.strings.appearanceMenu
        onBack: screen.onBack
    }

    KeptScroll {
        flickable: scroller
        entry: screen.entry
    }

    Flickable {
        id: scroller
        objectName: "appearanceContent"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 20

            SectionTitle {
                objectName: "themeSectionTitle"
                text: screen.strings.themeSection
            }
            PillSegments {
                objectName: "themeModeSwitch"
                width: parent.width
                items: AppearanceRules.modeSegments(screen.strings)
                selected: screen.settings ? AppearanceRules.modeIndex(screen.settings) : -1
                onSelect: index => AppearanceRules.setTheme(screen.viewModel, index)
            }
            SectionTitle {
                text: screen.strings.themePresets
            }
            Column {
                objectName: "presetsBlock"
                width: parent.width
                spacing: 10

                Repeater {
                    model: screen.block ? screen.block.rows : []
                    Row {
                        id: presetRow
                        required property var modelData
                        required property int index
                        objectName: "presetRow" + index
                        width: parent.width
                        spacing: 10

                        Repeater {
                            model: presetRow.modelData.cards
                            PresetCard {
                                required property var modelData
                                objectName: AppearanceRules.cardKind(modelData) === "family" ? "family_" + modelData.preset.family
                                                                                : "preset_" + modelData.preset.id
                                width: (presetRow.width - (presetRow.modelData.cards.length - 1) * 10)
                                       / presetRow.modelData.cards.length
                                preset: modelData.preset
                                name: modelData.name
                                selected: modelData.selected
                                open: modelData.open
                                onClick: () => screen.tapCard(modelData)
                            }
                        }
                    }
                }

                PressClickable {
                    id: customTile
                    objectName: "customThemeTile"
                    readonly property bool selected: screen.block ? screen.block.customSelected : false
                    width: parent.width
                    implicitHeight: tileRow.implicitHeight + 28
                    radius: 12
                    onClicked: screen.openCustom()

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: Theme.colorScheme.surface

                        Row {
                            id: tileRow
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            anchors.topMargin: 14
                            anchors.bottomMargin: 14
                            spacing: 10

                            // The colour circle: a sweep through the hues, clockwise from the right.
                            Shape {
                                width: 20
                                height: 20
                                anchors.verticalCenter: parent.verticalCenter
                                ShapePath {
                                    strokeColor: "transparent"
                                    fillGradient: ConicalGradient {
                                        centerX: 10
                                        centerY: 10
                                        angle: 0
                                        GradientStop { position: 0; color: "#E53935" }
                                        GradientStop { position: 0.2; color: "#8E24AA" }
                                        GradientStop { position: 0.4; color: "#1E88E5" }
                                        GradientStop { position: 0.6; color: "#43A047" }
                                        GradientStop { position: 0.8; color: "#FDD835" }
                                        GradientStop { position: 1; color: "#E53935" }
                                    }
                                    PathAngleArc {
                                        centerX: 10
                                        centerY: 10
                                        radiusX: 10
                                        radiusY: 10
                                        startAngle: 0
                                        sweepAngle: 360
                                    }
                                }
                            }
                            StyledText {
                                objectName: "customThemeCaption"
                                width: tileRow.width - 20 - 24 - 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: screen.strings.text("customThemeTile")
                                color: Theme.colorScheme.onSurface
                                textStyle: Theme.typography.bodyLarge
                                weight: 500
                                wrapMode: Text.Wrap
                            }
                            Icon {
                                objectName: customTile.selected ? "customThemeCheck" : "customThemeChevron"
                                anchors.verticalCenter: parent.verticalCenter
                                drawable: customTile.selected ? Res.drawable.ms_check : Res.drawable.ms_chevron_right
                                autoMirror: !customTile.selected
                                color: customTile.selected ? Theme.colorScheme.primary
                                                           : Theme.colorScheme.onSurfaceVariant
                            }
                        }
                    }
                    Rectangle {
                        objectName: "customThemeBorder"
                        anchors.fill: parent
                        radius: 12
                        color: "transparent"
                        border.width: customTile.selected ? 2 : 1
                        border.color: customTile.selected ? Theme.colorScheme.primary : Theme.colorScheme.outlineVariant
                    }
                }
            }
            SectionTitle {
                text: screen.strings.languageSection
            }
            Rectangle {
                objectName: "languageCard"
                width: parent.width
                height: languages.implicitHeight
                radius: 20
                color: Theme.colorScheme.surface
                clip: true

                Column {
                    id: languages
                    width: parent.width

                    Repeater {
                        model: AppearanceRules.languageLabels(screen.strings)
                        Column {
                            required property string modelData
                            required property int index
                            width: languages.width

                            Rectangle {
                                visible: index > 0
                                width: parent.width
                                height: 1
                                color: Theme.colorScheme.outlineVariant
                            }
                            OptionRow {
                                objectName: "language" + index
                                width: parent.width
                                label: modelData
                                selected: screen.settings !== null && AppearanceRules.languageIndex(screen.settings) === index
                                onClick: () => AppearanceRules.setLanguage(screen.viewModel, index)
                            }
                        }
                    }
                }
            }
        }
    }
}
