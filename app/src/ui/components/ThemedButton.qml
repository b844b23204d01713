// What every button of the application shares: its label as written (never in capitals) in the theme's
// label style, the Material button's sizes, and the colour of what is drawn on it, greyed while
// disabled. FilledButton and TextButton draw their label and pill.
import QtQuick
import QtQuick.Controls
import Vintari

Button {
    // The colour of the label and of the press ripple.
    property color contentColor: Theme.colorScheme.primary

    readonly property color drawnColor: enabled ? contentColor : Qt.rgba(Theme.colorScheme.onSurface.r,
                                                                      Theme.colorScheme.onSurface.g,
                                                                      Theme.colorScheme.onSurface.b, 0.38)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    topInset: 4
    bottomInset: 4
    topPadding: 14
    bottomPadding: 14

    font.family: Theme.typography.labelLarge.font.family
    font.pixelSize: Theme.typography.labelLarge.font.pixelSize
    font.letterSpacing: Theme.typography.labelLarge.font.letterSpacing
    font.weight: Theme.typography.labelLarge.font.weight
    font.capitalization: Font.MixedCase
}
