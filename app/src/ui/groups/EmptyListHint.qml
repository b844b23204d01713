// The centred hint a list shows when it has nothing to show.
import QtQuick
import Vintari

StyledText {
    objectName: "emptyListHint"
    width: parent ? parent.width : implicitWidth
    padding: 32
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textStyle: Theme.typography.bodyMedium
    color: Theme.colorScheme.onSurfaceVariant
}
