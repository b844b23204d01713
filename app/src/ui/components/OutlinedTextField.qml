// A single-line text field in an outlined box 56 high: an optional floating label, placeholder, leading
// icon, fixed prefix before the text (such as "#"), an error look and a supporting line under the box.
// Everything else (text, textEdited, validator, inputMethodHints, font …) is the stock TextField's.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Vintari

T.TextField {
    id: control

    // Rests inside the empty box and floats onto the top border with focus or text.
    property string label
    // A picture of the icon package drawn at the start of the box.
    property string leadingIcon
    // Shown before the text while the label floats (always when there is no label).
    property string prefix
    property bool error: false
    // A line under the box, in the error colour while error holds.
    property string supportingText
    property real radius: 4

    readonly property bool rtl: LayoutMirroring.enabled
    readonly property real boxTop: label ? 8 : 0
    readonly property real boxHeight: 56
    readonly property real startInset: (leadingIcon ? 52 : 16) + (prefix ? prefixText.implicitWidth + 2 : 0)
    readonly property bool labelFloated: activeFocus || length > 0 || preeditText.length > 0
    readonly property real centerY: boxTop + boxHeight / 2

    implicitWidth: 280
    implicitHeight: boxTop + boxHeight + frame.supportingHeight
    topPadding: boxTop + 8
    bottomPadding: implicitHeight - boxTop - boxHeight + 8
    leftPadding: rtl ? 16 : startInset
    rightPadding: rtl ? startInset : 16

    font: Theme.typography.bodyLarge.font
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.colorScheme.onSurface : frame.fade(Theme.colorScheme.onSurface, 0.38)
    selectionColor: frame.fade(Theme.colorScheme.primary, 0.4)
    selectedTextColor: Theme.colorScheme.onSurface
    placeholderTextColor: Theme.colorScheme.onSurfaceVariant
    Material.accent: error ? Theme.colorScheme.error : Theme.colorScheme.primary
    cursorDelegate: CursorDelegate {}

    background: FieldOutline {
        id: frame
        label: control.label
        floated: control.labelFloated
        focused: control.activeFocus
        error: control.error
        supportingText: control.supportingText
        radius: control.radius
        boxTop: control.boxTop
        boxHeight: control.boxHeight
        restingStart: control.leadingIcon ? 52 : 16
        restingCenterY: control.centerY
    }

    Icon {
        objectName: "fieldLeadingIcon"
        visible: control.leadingIcon.length > 0
        name: control.leadingIcon
        color: control.enabled ? Theme.colorScheme.onSurfaceVariant : frame.fade(Theme.colorScheme.onSurface, 0.38)
        x: control.rtl ? control.width - 12 - width : 12
        y: control.centerY - height / 2
    }

    Text {
        id: prefixText
        objectName: "fieldPrefix"
        visible: control.prefix.length > 0
        opacity: !control.label || control.labelFloated ? 1 : 0
        text: control.prefix
        font: control.font
        color: control.enabled ? Theme.colorScheme.onSurfaceVariant : frame.fade(Theme.colorScheme.onSurface, 0.38)
        x: control.rtl ? control.width - control.startInset + 2 : control.startInset - 2 - implicitWidth
        y: control.centerY - height / 2
    }

    Text {
        objectName: "fieldPlaceholder"
        x: control.leftPadding
        y: control.centerY - height / 2
        width: control.width - control.leftPadding - control.rightPadding
        visible: control.length === 0 && control.preeditText.length === 0 && (!control.label || control.activeFocus)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
}
