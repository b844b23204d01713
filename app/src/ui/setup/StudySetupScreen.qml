// The step-by-step picker of the five study parameters (level, year, form, course, specialty) over a
// calendar's or a curriculum's state holder: one step at a time as a list of options, the progress in
// five segments, a chip for each step already passed that jumps back to it, and Back, Next or Apply at
// the bottom. The screen keeps only the current step, in its history entry; the choices live in the
// state holder, whose page builder also gives each course option its key and label.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vintari

Rectangle {
    id: screen
    objectName: "studySetupScreen"

    // A StudySetupViewModel (the calendar's or the curriculum's).
    property var viewModel: null
    property string screenName
    property string title
    property string courseTitle
    property var onBack: null
    // Called once after each apply that found data.
    property var onFinished: null
    // Given by the shell: the history entry that keeps the step, and whether it is current.
    property var entry: null
    property bool isCurrent: true

    readonly property var strings: LocalStrings.strings
    property int step: 0
    readonly property var page: viewModel ? following(viewModel.state, strings, step,
                                                      viewModel.page(strings, courseTitle, step))
                                          : null
    readonly property bool applied: viewModel ? viewModel.state.finished : false

    color: Theme.colorScheme.background

    // Answers its last argument; the others are read only so that the binding follows them.
    function following() {
        return arguments[arguments.length - 1]
    }

    function goTo(index) {
        step = index
        if (entry)
            entry.save("setupStep", index)
    }

    function finish() {
        if (!applied)
            return
        viewModel.clearFinished()
        if (typeof onFinished === "function")
            onFinished()
    }

    onEntryChanged: if (entry) step = entry.saved("setupStep", 0)
    // Reacting later, not inside the change itself, which clearing the flag would change again.
    onAppliedChanged: if (applied) Qt.callLater(finish)
    Component.onCompleted: if (applied) Qt.callLater(finish)

    TrackScreenView {
        screen: screen.screenName
        active: screen.isCurrent && screen.screenName !== ""
    }

    component SectionTitle: StyledText {
        startPadding: 20
        topPadding: 12
        endPadding: 16
        bottomPadding: 4
        wrapMode: Text.Wrap
        textStyle: Theme.typography.titleSmall
        weight: Font.DemiBold
        color: Theme.colorScheme.onSurfaceVariant
    }

    component OptionRow: Rectangle {
        id: row

        property string label
        property bool selected: false
        property var onClick: null

        implicitHeight: Math.max(52, rowLabel.implicitHeight + 8)
        radius: 16
        color: selected ? Theme.colorScheme.surface : "transparent"
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checkable: true
        Accessible.checked: selected

        Ripple {
            anchors.fill: parent
            clipRadius: row.radius
            pressed: rowArea.pressed
            anchor: rowArea
            active: rowArea.pressed
            color: Qt.rgba(Theme.colorScheme.onSurface.r, Theme.colorScheme.onSurface.g,
                           Theme.colorScheme.onSurface.b, 0.12)
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            onClicked: if (typeof row.onClick === "function") row.onClick()
        }
        StyledText {
            id: rowLabel
            objectName: "optionLabel"
            anchors.left: parent.left
            anchors.right: radio.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            text: row.label
            textStyle: Theme.typography.bodyLarge
            weight: Font.Medium
            color: Theme.colorScheme.onSurface
        }
        RadioButton {
            id: radio
            objectName: "optionRadio"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected
            Material.accent: Theme.colorScheme.primary
            Material.foreground: Theme.colorScheme.onSurfaceVariant
            // The state holder decides what is chosen; a tap only asks.
            onClicked: {
                checked = Qt.binding(() => row.selected)
                if (typeof row.onClick === "function")
                    row.onClick()
            }
        }
    }

    Column {
        id: head
        width: parent.width

        Item {
            objectName: "setupTopBar"
            width: parent.width
            height: 64

            PressClickable {
                objectName: "screenBack"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                visible: typeof screen.onBack === "function"
                Accessible.role: Accessible.Button
                Accessible.name: screen.strings.text("navBack")
                onClicked: screen.onBack()

                Icon {
                    anchors.centerIn: parent
                    name: "arrow_back"
                    autoMirror: true
                    color: Theme.colorScheme.onSurface
                }
            }
            StyledText {
                objectName: "screenTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 56
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: screen.title
                textStyle: Theme.typography.titleLarge
                color: Theme.colorScheme.onSurface
            }
        }

        // One segment per step, filled up to the current one.
        Row {
            id: segments
            objectName: "setupSegments"
            x: 16
            width: parent.width - 32
            topPadding: 4
            bottomPadding: 4
            spacing: 4

            Repeater {
                model: screen.page ? screen.page.steps.length : 0
                Rectangle {
                    required property int index
                    objectName: "setupSegment" + index
                    width: (segments.width - segments.spacing * 4) / 5
                    height: 4
                    radius: 2
                    color: index <= screen.step ? Theme.colorScheme.primary : Theme.colorScheme.surfaceVariant
                }
            }
        }

        Item {
            objectName: "setupProgress"
            visible: screen.page !== null && screen.page.isLoading
            width: parent.width
            height: 12

            Rectangle {
                id: track
                x: 16
                y: 4
                width: parent.width - 32
                height: 4
                clip: true
                color: Theme.colorScheme.surfaceVariant

                Rectangle {
                    id: runner
                    width: track.width * 0.4
                    height: parent.height
                    color: Theme.colorScheme.primary
                    NumberAnimation on x {
                        running: track.visible
                        loops: Animation.Infinite
                        from: -runner.width
                        to: track.width
                        duration: 1400
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }

        Flow {
            objectName: "setupChips"
            visible: screen.step >= 1
            x: 16
            width: parent.width - 32
            topPadding: 8
            bottomPadding: 8
            spacing: 6

            Repeater {
                model: screen.page ? screen.page.chips : []
                Rectangle {
                    id: chip
                    required property int index
                    required property string modelData
                    width: chipText.implicitWidth + 20
                    height: chipText.implicitHeight + 12
                    radius: 10
                    color: Theme.colorScheme.surfaceVariant
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Accessible.onPressAction: screen.goTo(index)

                    StyledText {
                        id: chipText
                        objectName: "setupChip" + chip.index
                        x: 10
                        y: 6
                        width: Math.min(implicitWidth, screen.width - 52)
                        elide: Text.ElideRight
                        text: chip.modelData
                        textStyle: Theme.typography.labelMedium
                        color: Theme.colorScheme.onSurfaceVariant
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.goTo(chip.index)
                    }
                }
            }
        }

        SectionTitle {
            objectName: "setupHeading"
            width: parent.width
            text: screen.page ? screen.page.heading : ""
        }
    }

    KeptScroll {
        flickable: list
        entry: screen.entry
    }

    Flickable {
        id: list
        objectName: "setupOptions"
        anchors.top: head.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        clip: true
        contentHeight: options.height + 12
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: options
            x: 16
            width: list.width - 32

            Repeater {
                model: screen.page ? screen.page.current.options : []
                OptionRow {
                    required property int index
                    required property var modelData
                    objectName: "setupOption" + index
                    width: options.width
                    label: modelData.label
                    selected: modelData.selected
                    onClick: () => screen.viewModel.choose(screen.step, index)
                }
            }

            StyledText {
                objectName: "setupError"
                visible: screen.page !== null && typeof screen.page.errorText === "string"
                width: parent.width
                topPadding: 8
                bottomPadding: 8
                wrapMode: Text.Wrap
                text: visible ? screen.page.errorText : ""
                textStyle: Theme.typography.bodyMedium
                color: Theme.colorScheme.error
            }
        }
    }

    Item {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: buttons.height + 24

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            TextButton {
                objectName: "setupBack"
                visible: screen.step >= 1
                text: screen.strings.text("wizardBack")
                onClicked: screen.goTo(screen.step - 1)
            }
            FilledButton {
                objectName: "setupNext"
                readonly property bool last: screen.page !== null && screen.page.last
                enabled: screen.page !== null && screen.page.canNext
                text: last ? screen.strings.apply : screen.strings.text("wizardNext")
                onClicked: {
                    if (last)
                        screen.viewModel.apply()
                    else
                        screen.goTo(screen.step + 1)
                }
            }
        }
    }
}
