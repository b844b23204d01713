// One timeline entry of the schedule widget, in the family and appearance the host asks for. The host
// sets the container's background from `containerBackground` and drives `now` for the count-downs.
import QtQuick
import QtQuick.Layouts
import VintariWidget
import "." as Parts

Item {
    id: view

    required property var w
    property string widgetFamily: "systemSmall"
    property string colorScheme: "light"
    property date now: new Date()
    property int layoutDirection: Qt.LeftToRight

    readonly property bool dark: colorScheme === "dark"
    readonly property var snapshot: WidgetRules.snapshotOf(w)
    readonly property var entry: WidgetRules.entryOf(w)
    readonly property date date: WidgetRules.dateOf(w)
    readonly property bool hasData: snapshot !== undefined && entry !== undefined
    readonly property var colors: WidgetRules.colors(snapshot, dark)
    readonly property color containerBackground: hasData ? colors.background : WidgetRules.systemBackground(dark)
    // The lock-screen layouts draw in the system's text colour, as any other lock-screen text.
    readonly property color foreground: WidgetRules.systemLabel(dark)

    LayoutMirroring.enabled: layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Text {
        objectName: "noData"
        horizontalAlignment: Text.AlignLeft
        visible: !view.hasData
        anchors.centerIn: parent
        text: WidgetRules.localized("Vintari")
        font: WidgetRules.font("headline")
        color: view.foreground
    }

    Loader {
        anchors.fill: parent
        active: view.hasData
        sourceComponent: {
            switch (view.widgetFamily) {
            case "systemLarge": return largeLayout
            case "systemMedium":
            case "systemSmall": return smallLayout
            case "accessoryRectangular": return rectangularLayout
            case "accessoryCircular": return circularLayout
            case "accessoryInline": return inlineLayout
            }
            return null
        }
    }

    Component {
        id: largeLayout

        Item {
            objectName: "largeLayout"

            ColumnLayout {
                id: large

                readonly property bool hasMessage: WidgetRules.hasMessage(view.entry)

                // A stack taller than the widget spills evenly into the margins, as the system centres it.
                width: parent.width
                height: Math.max(parent.height, implicitHeight)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Header {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    snapshot: view.snapshot
                    entry: view.entry
                    colors: view.colors
                }
                Message {
                    visible: large.hasMessage
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.fillHeight: true
                    entry: view.entry
                    colors: view.colors
                }
                Repeater {
                    model: large.hasMessage ? [] : WidgetRules.lessons(view.entry)

                    Parts.Row {
                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        snapshot: view.snapshot
                        entry: view.entry
                        lesson: modelData
                        lessonIndex: index
                        colors: view.colors
                        date: view.date
                        now: view.now
                    }
                }
                Item {
                    visible: !large.hasMessage
                    Layout.fillHeight: true
                }
            }
        }
    }

    Component {
        id: smallLayout

        Item {
            objectName: "smallLayout"

            ColumnLayout {
                id: small

                readonly property bool hasMessage: WidgetRules.hasMessage(view.entry)
                readonly property int focusIndex: WidgetRules.focus(view.entry)
                readonly property var lessons: WidgetRules.lessons(view.entry)
                // A negative focus, which the application never writes, shows no lessons, as one past the end.
                readonly property int blocks: hasMessage || focusIndex < 0 ? 0
                    : Math.min(view.widgetFamily === "systemMedium" ? 2 : 1, lessons.length - focusIndex)

                width: parent.width
                height: Math.max(parent.height, implicitHeight)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Header {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    snapshot: view.snapshot
                    entry: view.entry
                    colors: view.colors
                }
                Message {
                    visible: small.hasMessage
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.fillHeight: true
                    entry: view.entry
                    colors: view.colors
                }
                Repeater {
                    model: small.blocks

                    Block {
                        required property int index

                        objectName: "block" + index
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        snapshot: view.snapshot
                        entry: view.entry
                        lesson: small.lessons[small.focusIndex + index]
                        lessonIndex: small.focusIndex + index
                        colors: view.colors
                        lines: view.widgetFamily === "systemMedium" ? 1 : 3
                        lineWidth: small.width
                        date: view.date
                        now: view.now
                    }
                }
                Item {
                    visible: !small.hasMessage
                    Layout.fillHeight: true
                }
            }
        }
    }

    Component {
        id: rectangularLayout

        Item {
            objectName: "rectangularLayout"

            readonly property int focusIndex: WidgetRules.focus(view.entry)
            readonly property var lesson: focusIndex >= 0 ? WidgetRules.lessons(view.entry)[focusIndex] : undefined

            ColumnLayout {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 0

                Text {
                    objectName: "rectangularTitle"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: parent.parent.lesson !== undefined ? WidgetRules.timeAndRoom(parent.parent.lesson)
                                                             : view.snapshot.group
                    font: WidgetRules.font("headline")
                    color: view.foreground
                    maximumLineCount: parent.parent.lesson !== undefined ? 1 : 1000
                    wrapMode: parent.parent.lesson !== undefined ? Text.NoWrap : Text.Wrap
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "rectangularLine"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: parent.parent.lesson !== undefined ? parent.parent.lesson.subject
                                                             : WidgetRules.message(view.entry)
                    font: WidgetRules.font("body")
                    color: view.foreground
                    maximumLineCount: parent.parent.lesson !== undefined ? 1 : 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Status {
                    visible: parent.parent.lesson !== undefined
                    snapshot: view.snapshot
                    entry: view.entry
                    lesson: parent.parent.lesson
                    date: view.date
                    now: view.now
                    textFont: WidgetRules.font("caption")
                    textColor: Qt.alpha(view.foreground, 0.6)
                }
            }
        }
    }

    Component {
        id: circularLayout

        Item {
            objectName: "circularLayout"

            readonly property int focusIndex: WidgetRules.focus(view.entry)
            readonly property var lesson: focusIndex >= 0 ? WidgetRules.lessons(view.entry)[focusIndex] : undefined

            Column {
                visible: parent.lesson !== undefined
                anchors.centerIn: parent
                width: parent.width
                spacing: 0

                Text {
                    objectName: "circularStart"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: WidgetRules.startTime(parent.parent.lesson ? parent.parent.lesson.time : "")
                    font: WidgetRules.font("headline")
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(font.pixelSize * 0.6)
                    color: view.foreground
                }
                Text {
                    objectName: "circularRoom"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.parent.lesson ? parent.parent.lesson.room : ""
                    font: WidgetRules.font("caption2")
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(font.pixelSize * 0.6)
                    // Still too long at its smallest: cut with an ellipsis inside the circle.
                    elide: Text.ElideRight
                    color: view.foreground
                }
            }
            Image {
                objectName: "circularSymbol"
                visible: parent.lesson === undefined
                anchors.centerIn: parent
                source: "image://system/calendar?color=" + view.foreground.toString().slice(1)
                width: 28
                height: 28
                // Drawn at four times its size, so that it stays sharp in a zoomed host.
                sourceSize: Qt.size(112, 112)
                smooth: true
                mipmap: true
            }
        }
    }

    Component {
        id: inlineLayout

        Text {
            objectName: "inlineText"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            text: WidgetRules.inlineText(view.snapshot, view.entry)
            font: WidgetRules.font("body")
            color: view.foreground
            elide: Text.ElideRight
        }
    }
}
