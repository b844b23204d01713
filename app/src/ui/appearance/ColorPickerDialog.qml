// The colour picker: a sheet with the colour before and after, the hue and saturation wheel, the
// brightness and saturation sliders and the hexadecimal field. It hands back an opaque colour only when
// applied; cancelling, swiping it down or tapping beside it dismisses. Its colour state is made once,
// when it opens, from the colour given; the owner removes it to close it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vintari

BottomSheet {
    id: picker
    objectName: "colorPicker"

    property string title
    // The colour edited, an ARGB number.
    property double currentColor: 0
    property var strings: LocalStrings.strings
    // Called with the chosen colour, 0xFFRRGGBB.
    property var onApply: null
    property var onDismiss: null

    visible: true
    onDismissRequested: leave()

    function leave() {
        if (typeof onDismiss === "function")
            onDismiss()
    }

    ColorPickerState {
        id: chosen
        Component.onCompleted: initialColor = picker.currentColor
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: picker.cornerRadius
            color: Theme.colorScheme.surface
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(parent.height - picker.cornerRadius, 0)
            color: Theme.colorScheme.surface
        }
    }

    // One half of the before-and-after strip; rounded only on its outer side.
    component Half: Item {
        id: half
        property color fill
        property double argb
        property string caption
        property bool outerOnLeft
        height: 44
        clip: true
        Rectangle {
            x: half.outerOnLeft ? 0 : -14
            width: half.width + 14
            height: half.height
            radius: 14
            color: half.fill
        }
        StyledText {
            anchors.centerIn: parent
            text: half.caption
            textStyle: Theme.typography.labelMedium
            color: AppearanceRules.labelOn(half.argb)
        }
    }

    Column {
        id: body
        width: parent.width
        leftPadding: 24
        rightPadding: 24
        bottomPadding: 24
        spacing: 12

        readonly property real inner: width - 48

        StyledText {
            objectName: "pickerTitle"
            width: body.inner
            text: picker.title
            wrapMode: Text.Wrap
            textStyle: Theme.typography.headlineSmall
            color: Theme.colorScheme.onSurface
        }
        StyledText {
            width: body.inner
            text: picker.strings.text("colorPickerHint")
            wrapMode: Text.Wrap
            textStyle: Theme.typography.bodyMedium
            color: Theme.colorScheme.onSurfaceVariant
        }
        Row {
            id: strip
            objectName: "colorStrip"
            width: body.inner
            Half {
                objectName: "colorWas"
                width: strip.width / 2
                fill: AppearanceRules.color(picker.currentColor)
                argb: picker.currentColor
                caption: picker.strings.text("colorWas")
                outerOnLeft: !strip.LayoutMirroring.enabled
            }
            Half {
                objectName: "colorNow"
                width: strip.width / 2
                fill: chosen.color
                argb: chosen.colorLong
                caption: picker.strings.text("colorNow")
                outerOnLeft: strip.LayoutMirroring.enabled
            }
        }
        Item {
            width: body.inner
            height: 220
            Item {
                id: wheelArea
                objectName: "colorWheelArea"
                width: 220
                height: 220
                anchors.horizontalCenter: parent.horizontalCenter
                ColorWheel {
                    objectName: "colorWheel"
                    anchors.fill: parent
                    anchors.margins: -overhang
                    hue: chosen.hue
                    saturation: chosen.saturation
                    value: chosen.value
                    onChange: (hue, saturation) => chosen.pick(hue, saturation)
                }
            }
        }
        ColorSlider {
            objectName: "brightnessSlider"
            width: body.inner
            label: picker.strings.text("colorBrightness")
            value: chosen.brightnessStep
            color: chosen.brightnessTint
            onValueChange: step => chosen.setBrightness(step)
        }
        ColorSlider {
            objectName: "saturationSlider"
            width: body.inner
            label: picker.strings.text("colorSaturation")
            value: chosen.saturationStep
            color: chosen.saturationTint
            onValueChange: step => chosen.setSaturation(step)
        }
        Item {
            width: body.inner
            height: hexField.implicitHeight
            StyledText {
                id: hexLabel
                width: 110
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "HEX"
                textStyle: Theme.typography.labelLarge
                color: Theme.colorScheme.onSurface
            }
            OutlinedTextField {
                id: hexField
                objectName: "hexField"
                anchors.left: hexLabel.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                radius: 14
                prefix: "#"
                text: chosen.hexInput
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                onTextEdited: {
                    chosen.editHex(text)
                    if (text !== chosen.hexInput)
                        text = chosen.hexInput
                }
                Connections {
                    target: chosen
                    function onHexInputChanged() {
                        if (hexField.text !== chosen.hexInput)
                            hexField.text = chosen.hexInput
                    }
                }
            }
        }
        Item {
            width: body.inner
            height: buttons.implicitHeight
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8
                TextButton {
                    objectName: "pickerCancel"
                    text: picker.strings.colorCancel
                    onClicked: picker.leave()
                }
                FilledButton {
                    objectName: "pickerApply"
                    text: picker.strings.colorApply
                    onClicked: if (typeof picker.onApply === "function") picker.onApply(chosen.colorLong)
                }
            }
        }
    }
}
