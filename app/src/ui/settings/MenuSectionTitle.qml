// The caption above a section of the menu, as written (no change of letter case).
import QtQuick
import Vintari

StyledText {
    id: root

    width: parent ? parent.width : implicitWidth
    startPadding: 4
    topPadding: 20
    bottomPadding: 8
    textStyle: Theme.typography.titleSmall
    weight: 600
    wrapMode: Text.Wrap
    color: Theme.colorScheme.onSurfaceVariant
}
