// A modal sheet rising from the bottom edge over a scrim: rounded top corners, a drag handle, as tall as
// its content up to the window (then the content scrolls). A swipe down, a tap outside or the back key
// only emits dismissRequested: the owner closes the sheet (visible: false, or close()), never the sheet
// itself. Slides in and out with Drawer's own transitions; a swipe that does not dismiss springs back
// with the standard curve in 250 ms.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vintari

T.Drawer {
    id: sheet

    // The sheet's content, laid out in a column as wide as the sheet, `spacing` apart.
    default property alias content: column.data
    // How far a swipe has pulled the sheet down, in pixels; 0 while it rests.
    readonly property real dragOffset: (1 - position) * height

    signal dismissRequested()

    readonly property real handleHeight: 48
    readonly property real cornerRadius: 28
    readonly property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property real windowHeight: parent && parent.Window.window ? parent.Window.window.height : 0

    edge: Qt.BottomEdge
    modal: true
    // Without an edge drag a bottom drawer cannot be pulled open, and only the sheet's own swipe moves it.
    interactive: false
    closePolicy: Popup.NoAutoClose
    width: parent && parent.Window.window ? parent.Window.window.width : 0
    height: Math.min(handleHeight + flick.contentHeight + bottomPadding, Math.max(windowHeight, handleHeight))
    padding: 0
    bottomPadding: keyboardInset
    focus: true

    // The overlay is outside the root theme's tree: stock controls in the sheet take its colours here.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colorScheme.primary
    Material.accent: Theme.colorScheme.primary
    Material.background: Theme.colorScheme.surfaceContainerLow
    Material.foreground: Theme.colorScheme.onSurface

    // Declared in a view, the sheet keeps that view as its parent and so its layout direction.
    enter: Transition {
        NumberAnimation {
            property: "position"
            to: 1
            duration: 250
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.05, 0.7, 0.1, 1, 1, 1]
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "position"
            to: 0
            duration: 200
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0, 0.8, 0.15, 1, 1]
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.colorScheme.scrim.r, Theme.colorScheme.scrim.g, Theme.colorScheme.scrim.b, 0.32)
    }

    background: Item {
        // Rounded only at the top: the lower half is square.
        Rectangle {
            anchors.fill: parent
            radius: sheet.cornerRadius
            color: Theme.colorScheme.surfaceContainerLow
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(parent.height - sheet.cornerRadius, 0)
            color: Theme.colorScheme.surfaceContainerLow
        }
    }

    function release(moved) {
        if (moved > Math.min(sheet.height / 4, 120))
            sheet.dismissRequested()
        if (sheet.opened)
            springBack.restart()
    }

    NumberAnimation {
        id: springBack
        target: sheet
        property: "position"
        to: 1
        duration: 250
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
    }

    contentItem: Item {
        focus: true

        // The content of a sheet whose content fits can be swiped anywhere; otherwise the content scrolls
        // and the sheet is swiped by its handle.
        DragHandler {
            id: wholeDrag
            target: null
            xAxis.enabled: false
            enabled: !flick.overflows
            onActiveTranslationChanged: if (active) sheet.follow(activeTranslation.y)
            onActiveChanged: if (!active) sheet.release(sheet.dragOffset)
        }

        Item {
            id: handleStrip
            objectName: "sheetHandle"
            width: parent.width
            height: sheet.handleHeight

            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 4
                radius: 2
                color: Qt.rgba(Theme.colorScheme.onSurfaceVariant.r, Theme.colorScheme.onSurfaceVariant.g, Theme.colorScheme.onSurfaceVariant.b, 0.4)
            }

            DragHandler {
                target: null
                xAxis.enabled: false
                enabled: flick.overflows
                onActiveTranslationChanged: if (active) sheet.follow(activeTranslation.y)
                onActiveChanged: if (!active) sheet.release(sheet.dragOffset)
            }
        }

        Flickable {
            id: flick
            objectName: "sheetContent"
            readonly property bool overflows: contentHeight > height + 0.5

            y: sheet.handleHeight
            width: parent.width
            height: parent.height - y
            contentWidth: width
            contentHeight: column.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: overflows
            clip: true

            Column {
                id: column
                width: flick.width
                spacing: sheet.spacing
            }

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        OutsidePress {
            popup: sheet
            onPressedOutside: sheet.dismissRequested()
        }

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                sheet.dismissRequested()
            }
        }
    }

    function follow(translation) {
        springBack.stop()
        sheet.position = 1 - Math.max(translation, 0) / sheet.height
    }
}
