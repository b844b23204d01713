// A switch that shows `value` and never flips itself: a toggle only asks for the new state, once, and the
// switch shows whatever `value` becomes.
import QtQuick
import QtQuick.Controls.Material

Switch {
    id: root

    property bool value: false

    signal changeRequested(bool value)

    checked: value
    topPadding: 0
    bottomPadding: 0
    topInset: 0
    bottomInset: 0
    onToggled: {
        const wanted = checked
        checked = Qt.binding(() => root.value)
        root.changeRequested(wanted)
    }
}
