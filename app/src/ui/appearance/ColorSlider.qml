// A labelled slider of the colour picker: the label in a 110 wide slot, a 0..100 slider tinted with the
// given colour, and the whole number at the end. It shows the value it is given; a move only reports the
// nearest whole number (halves upward), and the owner feeds it back.
import QtQuick
import Vintari

Item {
    id: root

    property string label
    property int value: 0
    property color color: Theme.colorScheme.primary
    // Called with the new whole number.
    property var onValueChange: null

    implicitHeight: 48

    StyledText {
        id: caption
        objectName: "sliderLabel"
        width: 110
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        elide: Text.ElideRight
        textStyle: Theme.typography.labelLarge
        color: Theme.colorScheme.onSurface
    }
    ContinuousSlider {
        id: slider
        objectName: "slider"
        anchors.left: caption.right
        anchors.right: number.left
        anchors.verticalCenter: parent.verticalCenter
        from: 0
        to: 100
        value: root.value
        tint: root.color
        onMoved: {
            const step = Math.floor(value + 0.5)
            if (typeof root.onValueChange === "function")
                root.onValueChange(step)
            value = Qt.binding(() => root.value)
        }
    }
    StyledText {
        id: number
        objectName: "sliderValue"
        width: 32
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        startPadding: 8
        text: String(root.value)
        textStyle: Theme.typography.labelMedium
        color: Theme.colorScheme.onSurface
    }
}
