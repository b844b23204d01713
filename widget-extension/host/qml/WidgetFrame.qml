// A widget as the phone's screen shows it: the program's view in the family's frame, inset by the
// system's content margins, with the container's rounded background behind home-screen families.
import QtQuick

Rectangle {
    id: frame

    required property url content
    required property var entryValue
    required property string family
    required property string colorScheme
    required property date now
    required property size frameSize
    property int layoutDirection: Qt.LeftToRight
    property color backdrop: "white"
    property real zoom: 1

    readonly property bool accessory: family.startsWith("accessory")
    readonly property Item view: loader.item

    width: frameSize.width * zoom
    height: frameSize.height * zoom
    color: backdrop

    Item {
        // The widget clips at its frame, not at its margins.
        clip: true
        width: frame.frameSize.width
        height: frame.frameSize.height
        transform: Scale {
            xScale: frame.zoom
            yScale: frame.zoom
        }

        Rectangle {
            objectName: "container"
            anchors.fill: parent
            visible: !frame.accessory
            radius: 22
            color: frame.view ? frame.view.containerBackground : "transparent"
        }
        Loader {
            id: loader

            anchors.fill: parent
            anchors.margins: frame.accessory ? 0 : 16
        }
    }

    Component.onCompleted: loader.setSource(content, {
        w: entryValue,
        widgetFamily: family,
        colorScheme: colorScheme,
        now: now,
        layoutDirection: layoutDirection
    })

    Binding { target: frame.view; property: "w"; value: frame.entryValue; when: frame.view !== null }
    Binding { target: frame.view; property: "widgetFamily"; value: frame.family; when: frame.view !== null }
    Binding { target: frame.view; property: "colorScheme"; value: frame.colorScheme; when: frame.view !== null }
    Binding { target: frame.view; property: "now"; value: frame.now; when: frame.view !== null }
    Binding { target: frame.view; property: "layoutDirection"; value: frame.layoutDirection; when: frame.view !== null }
}
