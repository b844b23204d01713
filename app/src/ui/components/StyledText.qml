// Text in one of the theme's text styles, at the style's weight or another one; wrapped lines keep the
// style's distance between baselines.
import QtQuick
import Vintari

Text {
    // A style of Theme.typography.
    property var textStyle: Theme.typography.bodyMedium
    // A weight in place of the style's (Font.Bold, 600 …); 0 keeps the style's.
    property int weight: 0
    // Insets at the leading and the trailing edge, which change sides in right-to-left layouts (left and
    // right paddings keep theirs): set these, not leftPadding and rightPadding.
    property real startPadding: 0
    property real endPadding: 0

    font.family: textStyle.font.family
    font.pixelSize: textStyle.font.pixelSize
    font.letterSpacing: textStyle.font.letterSpacing
    font.weight: weight > 0 ? weight : textStyle.font.weight
    lineHeight: textStyle.lineHeight
    lineHeightMode: Text.FixedHeight
    // The leading edge: mirrored in right-to-left layouts whatever the script of the text.
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    leftPadding: LayoutMirroring.enabled ? endPadding : startPadding
    rightPadding: LayoutMirroring.enabled ? startPadding : endPadding
}
