// A miniature schedule screen drawn in the palette being edited: a header with two text bars, a badge and
// four day cells; a running lesson with a progress bar, a break, and a second lesson with a room chip and
// the three lesson-type chips. Every painted part reports the colour role it is painted with: a tap goes
// to the innermost part under the finger, and where that part has no target of its own, to the part
// around it. Only the frame's border takes the application's own colours.
import QtQuick
import Vintari

Item {
    id: preview

    // The palette, a CustomThemeColors; colours are drawn as stored, alpha included.
    property var colors
    property var strings: LocalStrings.strings
    // Called with the role key of the tapped part.
    property var onPick: null

    implicitHeight: frame.height

    function argb(role) {
        return AppearanceRules.color(colors ? colors[role] : 0)
    }

    function report(role) {
        if (typeof onPick === "function")
            onPick(role)
    }

    // A tap target over its parent, with a press shade; declared first, so that the parent's other
    // children (and their own targets) lie above it.
    component Target: MouseArea {
        property string role
        property real radius: 0
        anchors.fill: parent
        onClicked: preview.report(role)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.colorScheme.onSurface
            opacity: parent.pressed ? 0.12 : 0
        }
    }

    // A bar standing for a line of text, with 3 of space above and below inside its target.
    component Bar: Item {
        id: bar
        property string role
        property real barWidth
        property real barHeight
        width: barWidth
        height: barHeight + 6
        Target { role: bar.role }
        Rectangle {
            y: 3
            width: bar.barWidth
            height: bar.barHeight
            radius: bar.barHeight / 2
            color: preview.argb(bar.role)
        }
    }

    // A text in a padded box; with a background the box is a rounded chip and a target of its own.
    component Label: Item {
        id: label
        property string text
        property color textColor
        property string textRole
        property color background: "transparent"
        property string backgroundRole
        implicitWidth: caption.implicitWidth + 12
        implicitHeight: caption.implicitHeight + 4
        width: implicitWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: 6
            visible: label.backgroundRole !== ""
            color: label.background
            Target {
                objectName: "chip_" + label.text
                role: label.backgroundRole
                radius: 6
            }
        }
        Text {
            id: caption
            x: 6
            y: 2
            text: label.text
            color: label.textColor
            font.pixelSize: 12
            font.weight: 500
            Target {
                objectName: "text_" + label.text
                role: label.textRole
            }
        }
    }

    // A day of the header's strip: a cell of the row's share, its number in a padded target of its own.
    component Day: Rectangle {
        id: day
        property string text
        property string role
        property string textRole
        height: 36
        radius: 10
        color: preview.argb(role)
        Target {
            objectName: "day_" + day.text
            role: day.role
            radius: 10
        }
        Item {
            objectName: "dayNumber_" + day.text
            anchors.centerIn: parent
            width: number.implicitWidth + 12
            height: number.implicitHeight + 12
            Target { role: day.textRole }
            StyledText {
                id: number
                anchors.centerIn: parent
                text: day.text
                textStyle: Theme.typography.bodyLarge
                weight: Font.Bold
                color: preview.argb(day.textRole)
            }
        }
    }

    Rectangle {
        id: frame
        objectName: "previewFrame"
        width: parent.width
        height: frameColumn.implicitHeight
        radius: 16
        color: preview.argb("background")

        Target {
            objectName: "previewBackground"
            role: "background"
            radius: 16
        }

        Column {
            id: frameColumn
            width: parent.width

            // The header: rounded at the top with the frame, square below.
            Item {
                id: header
                objectName: "previewHeader"
                width: parent.width
                height: headerColumn.implicitHeight + 24

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: preview.argb("surface")
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height / 2
                    color: preview.argb("surface")
                }
                Target { role: "surface" }

                Column {
                    id: headerColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 10

                    Item {
                        width: parent.width
                        height: Math.max(titles.height, 20)

                        Column {
                            id: titles
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            Bar { objectName: "titleBar"; anchors.left: parent.left; role: "onSurface"; barWidth: 110; barHeight: 10 }
                            Bar { objectName: "subtitleBar"; anchors.left: parent.left; role: "onSurfaceVariant"; barWidth: 70; barHeight: 7 }
                        }
                        Rectangle {
                            objectName: "badge"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            radius: 10
                            color: preview.argb("primary")
                            Target { role: "primary"; radius: 10 }
                        }
                    }
                    Row {
                        id: days
                        width: parent.width
                        spacing: 6
                        readonly property real cell: (width - 3 * spacing) / 4
                        Day { width: days.cell; text: "6"; role: "surfaceVariant"; textRole: "onSurfaceVariant" }
                        Day { width: days.cell; text: "7"; role: "primaryContainer"; textRole: "onPrimaryContainer" }
                        Day { width: days.cell; text: "8"; role: "primary"; textRole: "onPrimary" }
                        Day { width: days.cell; text: "9"; role: "surfaceVariant"; textRole: "error" }
                    }
                }
            }

            Column {
                id: body
                objectName: "previewBody"
                x: 12
                width: parent.width - 24
                topPadding: 12
                bottomPadding: 12
                spacing: 8

                Rectangle {
                    id: firstCard
                    objectName: "firstCard"
                    width: parent.width
                    height: firstColumn.implicitHeight + 20
                    radius: 12
                    color: preview.argb("primaryContainer")
                    Target { role: "primaryContainer"; radius: 12 }

                    Column {
                        id: firstColumn
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 4
                        Label {
                            anchors.left: parent.left
                            text: "9:00 – 10:30"
                            textColor: preview.argb("onPrimaryContainer")
                            textRole: "onPrimaryContainer"
                        }
                        Bar { anchors.left: parent.left; role: "onSurface"; barWidth: 150; barHeight: 9 }
                        Item {
                            objectName: "progress"
                            width: parent.width
                            height: 12
                            Target { role: "onPrimaryContainer" }
                            Rectangle {
                                y: 4
                                width: parent.width
                                height: 4
                                radius: 2
                                readonly property color base: preview.argb("onPrimaryContainer")
                                color: Qt.rgba(base.r, base.g, base.b, 0.2)
                                Rectangle {
                                    objectName: "progressFill"
                                    anchors.left: parent.left
                                    width: parent.width * 0.6
                                    height: parent.height
                                    radius: 2
                                    color: preview.argb("onPrimaryContainer")
                                }
                            }
                        }
                    }
                }

                Row {
                    id: breakRow
                    width: parent.width
                    spacing: 8
                    readonly property real line: (width - 40 - 2 * spacing) / 2
                    Item {
                        objectName: "breakLineStart"
                        width: breakRow.line
                        height: 13
                        anchors.verticalCenter: parent.verticalCenter
                        Target { role: "outlineVariant" }
                        Rectangle { y: 6; width: parent.width; height: 1; color: preview.argb("outlineVariant") }
                    }
                    Bar { objectName: "breakBar"; role: "onSurfaceVariant"; barWidth: 40; barHeight: 7 }
                    Item {
                        objectName: "breakLineEnd"
                        width: breakRow.line
                        height: 13
                        anchors.verticalCenter: parent.verticalCenter
                        Target { role: "outlineVariant" }
                        Rectangle { y: 6; width: parent.width; height: 1; color: preview.argb("outlineVariant") }
                    }
                }

                Rectangle {
                    objectName: "secondCard"
                    width: parent.width
                    height: secondColumn.implicitHeight + 20
                    radius: 12
                    color: preview.argb("surfaceVariant")
                    Target { role: "surfaceVariant"; radius: 12 }

                    Column {
                        id: secondColumn
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 4
                        Item {
                            width: parent.width
                            height: Math.max(secondTime.height, room.height)
                            Label {
                                id: secondTime
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: "10:40 – 12:10"
                                textColor: preview.argb("primary")
                                textRole: "primary"
                            }
                            Label {
                                id: room
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: "214"
                                textColor: preview.argb("onSecondaryContainer")
                                textRole: "onSecondaryContainer"
                                background: preview.argb("secondaryContainer")
                                backgroundRole: "secondaryContainer"
                            }
                        }
                        Bar { anchors.left: parent.left; role: "onSurface"; barWidth: 130; barHeight: 9 }
                        Bar { anchors.left: parent.left; role: "onSurfaceVariant"; barWidth: 90; barHeight: 7 }
                        Row {
                            anchors.left: parent.left
                            spacing: 6
                            Repeater {
                                model: ["secondary", "primary", "tertiary"]
                                Label {
                                    required property string modelData
                                    required property int index
                                    text: [preview.strings.lecture, preview.strings.practice, preview.strings.lab][index]
                                    textColor: preview.argb(modelData)
                                    textRole: modelData
                                    background: AppearanceRules.chipBackground(preview.colors ? preview.colors[modelData] : 0)
                                    backgroundRole: modelData
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "previewBorder"
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: Theme.colorScheme.outlineVariant
        }
    }
}
