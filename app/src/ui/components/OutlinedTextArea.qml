// A wrapping text field in an outlined box that grows with its text from minimumLines to maximumLines
// and scrolls inside beyond them, keeping the cursor in view; with the same label, placeholder, error look
// and supporting line as OutlinedTextField.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

FocusScope {
    id: root

    property alias text: area.text
    property string label
    property string placeholderText
    property bool error: false
    property string supportingText
    property real radius: 4
    property int minimumLines: 1
    // 0: the box grows without limit.
    property int maximumLines: 0
    property alias font: area.font
    property alias readOnly: area.readOnly
    property alias inputMethodHints: area.inputMethodHints
    readonly property alias length: area.length
    readonly property alias lineCount: area.lineCount
    // The editor itself, for what the properties above do not reach (cursor, selection).
    readonly property alias textArea: area

    readonly property real boxTop: label ? 8 : 0
    readonly property real lineHeight: metrics.lineSpacing
    readonly property real viewportHeight: {
        const shortest = Math.max(minimumLines, 1) * lineHeight
        const tallest = maximumLines > 0 ? Math.max(maximumLines * lineHeight, shortest) : Infinity
        return Math.max(shortest, Math.min(area.contentHeight, tallest))
    }
    readonly property bool labelFloated: area.activeFocus || area.length > 0 || area.preeditText.length > 0

    implicitWidth: 280
    implicitHeight: boxTop + viewportHeight + 32 + frame.supportingHeight
    activeFocusOnTab: true

    FontMetrics {
        id: metrics
        font: area.font
    }

    FieldOutline {
        id: frame
        anchors.fill: parent
        label: root.label
        floated: root.labelFloated
        focused: area.activeFocus
        error: root.error
        enabled: root.enabled
        supportingText: root.supportingText
        radius: root.radius
        boxTop: root.boxTop
        boxHeight: root.viewportHeight + 32
        restingCenterY: root.boxTop + 16 + root.lineHeight / 2
    }

    // A press in the box's padding puts the cursor in the text, as one on the text would.
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.IBeamCursor
        onPressed: area.forceActiveFocus()
    }

    Flickable {
        id: flick
        objectName: "textAreaViewport"
        readonly property bool overflows: contentHeight > height + 0.5

        x: 16
        y: root.boxTop + 16
        width: root.width - 32
        height: root.viewportHeight
        contentWidth: width
        contentHeight: area.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: overflows
        clip: true

        function keepInView(r) {
            if (contentY > r.y)
                contentY = r.y
            else if (contentY + height < r.y + r.height)
                contentY = r.y + r.height - height
        }

        T.TextArea {
            id: area
            objectName: "textAreaEditor"
            width: flick.width
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 0
            focus: true
            wrapMode: TextEdit.Wrap
            font: Theme.typography.bodyLarge.font
            horizontalAlignment: TextEdit.AlignLeft
            color: root.enabled ? Theme.colorScheme.onSurface : frame.fade(Theme.colorScheme.onSurface, 0.38)
            selectionColor: frame.fade(Theme.colorScheme.primary, 0.4)
            selectedTextColor: Theme.colorScheme.onSurface
            Material.accent: root.error ? Theme.colorScheme.error : Theme.colorScheme.primary
            cursorDelegate: CursorDelegate {}
            onCursorRectangleChanged: flick.keepInView(cursorRectangle)
        }

        ScrollIndicator.vertical: ScrollIndicator {}
    }

    Text {
        objectName: "fieldPlaceholder"
        x: flick.x
        y: flick.y
        width: flick.width
        visible: area.length === 0 && area.preeditText.length === 0 && (!root.label || area.activeFocus)
        text: root.placeholderText
        font: area.font
        color: Theme.colorScheme.onSurfaceVariant
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        maximumLineCount: Math.max(root.minimumLines, 1)
        elide: Text.ElideRight
    }
}
