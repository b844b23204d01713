// The custom-theme editor: a live preview of the palette, then the 22 colour roles in six groups; a tap on
// a part of the preview or on a row opens the colour picker for that role. The top bar's menu copies the
// palette as a share code, pastes one, or resets the palette. The palette lives in the store and comes
// back through the state holder; the screen keeps only which picker, menu or dialog is open.
import QtQuick
import Vintari

Item {
    id: screen
    objectName: "customThemeEditor"

    // The AppearanceViewModel of this destination.
    property var viewModel: null
    property var onBack: null
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the content keeps its scroll in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property var colors: viewModel ? viewModel.customColors : null
    // Rebuilt for each language.
    readonly property var groups: AppearanceRules.colorGroups(strings)

    // The role whose picker is open: a ColorEntry, or null.
    property var editingEntry: null
    property bool menuOpen: false
    property bool copiedShown: false
    property bool pasteShown: false

    function edit(key) {
        editingEntry = AppearanceRules.entryOf(groups, key)
    }

    TrackScreenView {
        screen: "AppearanceEditor"
        active: screen.isCurrent
    }

    AppearanceTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.strings.themeEditorTitle
        onBack: screen.onBack

        AppearanceTopBar.BarButton {
            id: moreButton
            objectName: "moreButton"
            description: screen.strings.text("moreActions")
            action: () => { screen.menuOpen = true }
            Icon {
                anchors.fill: parent
                name: "more_vert"
                color: Theme.colorScheme.onSurfaceVariant
            }
        }
    }

    DropdownMenu {
        objectName: "editorMenu"
        anchor: moreButton
        expanded: screen.menuOpen
        items: [screen.strings.text("themeCopy"), screen.strings.text("themePaste"), screen.strings.resetColors]
        onDismissRequested: screen.menuOpen = false
        onTriggered: index => {
            screen.menuOpen = false
            if (index === 0) {
                AppearanceRules.copyTheme(screen.viewModel)
                screen.copiedShown = true
            } else if (index === 1) {
                screen.pasteShown = true
            } else if (screen.viewModel) {
                screen.viewModel.resetCustomColors()
            }
        }
    }

    KeptScroll {
        flickable: scroller
        entry: screen.entry
    }

    Flickable {
        id: scroller
        objectName: "editorContent"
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
            spacing: 8

            Column {
                width: parent.width
                spacing: 8
                StyledText {
                    width: parent.width
                    text: screen.strings.text("colorPreviewHint")
                    wrapMode: Text.Wrap
                    color: Theme.colorScheme.onSurfaceVariant
                    textStyle: Theme.typography.bodySmall
                }
                ThemePreview {
                    objectName: "themePreview"
                    width: parent.width
                    colors: screen.colors
                    strings: screen.strings
                    onPick: key => screen.edit(key)
                }
            }
            Repeater {
                model: screen.groups
                ColorGroupSection {
                    required property var modelData
                    objectName: "group_" + index
                    required property int index
                    width: content.width
                    title: modelData.title
                    entries: modelData.entries
                    strings: screen.strings
                    colors: screen.colors
                    onPick: entry => { screen.editingEntry = entry }
                }
            }
        }
    }

    Loader {
        active: screen.editingEntry !== null
        sourceComponent: ColorPickerDialog {
            readonly property string key: screen.editingEntry.key
            title: AppearanceRules.roleName(screen.strings, key)
            currentColor: AppearanceRules.roleValue(screen.colors, key)
            strings: screen.strings
            onApply: argb => {
                AppearanceRules.storeRole(screen.viewModel, key, argb)
                screen.editingEntry = null
            }
            onDismiss: () => { screen.editingEntry = null }
        }
    }

    Loader {
        active: screen.copiedShown
        sourceComponent: AlertDialog {
            objectName: "themeCopiedDialog"
            titleText: screen.strings.text("themeCopied")
            confirmText: screen.strings.text("gotIt")
            onConfirmed: screen.copiedShown = false
            onDismissRequested: screen.copiedShown = false
            Column {
                width: parent.width
                StyledText {
                    objectName: "themeCopiedHint"
                    width: parent.width
                    text: screen.strings.text("themeCopiedHint")
                    wrapMode: Text.Wrap
                    textStyle: Theme.typography.bodyMedium
                    color: Theme.colorScheme.onSurfaceVariant
                }
            }
        }
    }

    Loader {
        active: screen.pasteShown
        sourceComponent: PasteThemeDialog {
            strings: screen.strings
            onPaste: text => screen.viewModel ? screen.viewModel.pasteTheme(text) : false
            onDismiss: () => { screen.pasteShown = false }
        }
    }
}
