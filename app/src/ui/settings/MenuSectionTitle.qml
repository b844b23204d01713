// The caption above a section of the menu, as written (no change of letter case).
import QtQuick
import Vintari

StyledText {
    id: root

    readonly property bool rtl: LayoutMirroring.enabled

    width: parent ? parent.width : implicitWidth
    leftPadding: rtl ? 0 : 4
    rightPadding: rtl ? 4 : 0
    topPadding: 20
    bottomPadding: 8
    textStyle: Theme.typography.titleSmall
    weight: 600
    wrapMode: Text.Wrap
    color: Theme.colorScheme.onSurfaceVariant
}
