// One lesson of a day: its time, subject, type, teacher, parity, room and the user's note. Today's
// running lesson is outlined and shows its progress; a lesson that is over is dimmed.
import QtQuick
import Vintari

Item {
    id: root

    // A Lesson record.
    required property var lesson
    // Whether the clock is looked at at all (today's page while the day is active).
    property bool showProgress: false
    property date currentTime
    property var strings: LocalStrings.strings
    // The time left of the running lesson or the time until the day's first upcoming one; "" for none.
    property string timeHint
    property bool isPinned: false
    // The user's note for the lesson and the date; "" for none.
    property string note
    // Opens the lesson's details; the card takes no touches of its own without it.
    property var onOpenDetails: null
    // Opens a route to the lesson's room; given only when the room can be routed.
    property var onOpenRoute: null

    readonly property var lessonState: CardTexts.lessonState(lesson.time, showProgress, currentTime)
    readonly property bool isCurrent: lessonState.isCurrent
    readonly property string frequencyText: CardTexts.frequencyLabel(lesson.frequency, strings)
    // Sizes follow these, never the parts' `visible`, which reads false all the while the page is hidden:
    // the card keeps its height behind another page.
    readonly property bool hasRoom: lesson.room.length > 0
    readonly property bool showsHintTop: timeHint !== "" && !isCurrent

    implicitHeight: content.implicitHeight + 12 + 14
    opacity: lessonState.isPast ? 0.62 : 1

    CardFrame {
        objectName: "lessonCard"
        anchors.fill: parent
        radius: 18
        color: Theme.colorScheme.surface
        border.width: root.isCurrent ? 1.5 : 0
        border.color: Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g,
                              Theme.colorScheme.primary.b, 0.55)
        clickable: typeof root.onOpenDetails === "function"
        longPressEnabled: true
        onClicked: root.onOpenDetails()
        onLongPressed: {
            Haptics.longPress()
            root.onOpenDetails()
        }

        // Widths follow the card's own, which it has as it is made, so that the card is as tall when a list
        // places it as it stays: a layout would give its rows their width only a polish later, and a list
        // that drops what leaves its view would make, drop and make again a card that shrinks out of it.
        Column {
            id: content
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.top: parent.top
            anchors.topMargin: 12
            width: root.width - 16 - 12

            // The time, a box that takes the width left with the upcoming hint, and the room chip, centred
            // on one line. The chip takes what the time and the hint leave; a longer room wraps inside it.
            Item {
                id: topRow
                width: parent.width
                implicitHeight: Math.max(30, time.implicitHeight, hintBox.implicitHeight, root.hasRoom ? roomChip.height : 0)

                StyledText {
                    id: time
                    objectName: "lessonTime"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.lesson.time
                    textStyle: Theme.typography.titleSmall
                    weight: 600
                    color: Theme.colorScheme.primary
                }
                Item {
                    id: hintBox
                    // The upcoming hint keeps its width, up to a quarter of the row, where it wraps.
                    readonly property real hintWidth: root.showsHintTop
                        ? Math.min(Math.ceil(hintNaturalWidth.advanceWidth) + 16, topRow.width / 4) : 0
                    anchors.left: time.right
                    anchors.right: root.hasRoom ? roomChip.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitHeight: root.showsHintTop ? upcomingHint.implicitHeight : 0
                    height: implicitHeight

                    TextMetrics {
                        id: hintNaturalWidth
                        font: upcomingHint.font
                        text: root.timeHint
                    }
                    StyledText {
                        id: upcomingHint
                        objectName: "lessonHintTop"
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        visible: root.showsHintTop
                        text: root.timeHint
                        textStyle: Theme.typography.labelSmall
                        color: Theme.colorScheme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                }
                RoomChip {
                    id: roomChip
                    objectName: "lessonRoom"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    availableWidth: topRow.width - time.implicitWidth - hintBox.hintWidth
                    visible: root.hasRoom
                    room: root.lesson.room
                    onOpen: root.onOpenRoute
                }
            }

            StyledText {
                objectName: "lessonSubject"
                width: parent.width
                topPadding: 4
                text: root.lesson.subject
                textStyle: Theme.typography.bodyLarge
                weight: Font.Medium
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
            }

            // Cells carry their own gaps (8 after, 4 below), so that wrapped lines stand 4 apart while
            // neighbours stand 8 apart; the last line's gap below is cut off.
            Item {
                width: parent.width
                implicitHeight: 8 + tags.height - 4

                Flow {
                    id: tags
                    y: 8
                    width: parent.width + 8

                    // A cell is at least 20 high; a teacher's name wrapped onto more lines makes it taller.
                    // Its content is centred in the cell less the gap below (2 above the middle).
                    component Cell: Item {
                        implicitWidth: childrenRect.width + 8
                        // From the content's own height.
                        implicitHeight: Math.max(20, children.length > 0 ? children[0].height : 0) + 4
                    }

                    Cell {
                        LessonTypeChip {
                            objectName: "lessonType"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -2
                            type: root.lesson.type
                            strings: root.strings
                        }
                    }
                    // The name on one line, measured apart from the text, whose own measure follows its
                    // wrapping.
                    TextMetrics {
                        id: teacherWidth
                        font: teacher.font
                        text: root.lesson.teacher
                    }
                    Cell {
                        visible: root.lesson.teacher !== ""
                        StyledText {
                            id: teacher
                            objectName: "lessonTeacher"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -2
                            width: Math.min(Math.ceil(teacherWidth.advanceWidth), tags.width - 8)
                            text: root.lesson.teacher
                            textStyle: Theme.typography.bodySmall
                            color: Theme.colorScheme.onSurfaceVariant
                            wrapMode: Text.Wrap
                        }
                    }
                    Cell {
                        visible: root.isPinned
                        Pill {
                            objectName: "lessonPinned"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -2
                            label: root.strings.pinnedBadge
                            color: Theme.colorScheme.primary
                        }
                    }
                    Cell {
                        visible: root.frequencyText !== ""
                        StyledText {
                            objectName: "lessonFrequency"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -2
                            text: root.frequencyText
                            textStyle: Theme.typography.bodySmall
                            color: Theme.colorScheme.onSurfaceVariant
                        }
                    }
                }
            }

            Item {
                visible: root.note !== ""
                width: parent.width
                implicitHeight: 8 + note.height

                Rectangle {
                    id: note
                    objectName: "lessonNote"
                    y: 8
                    width: parent.width
                    implicitHeight: noteText.implicitHeight + 14
                    radius: 10
                    color: Qt.rgba(Theme.colorScheme.tertiary.r, Theme.colorScheme.tertiary.g,
                                   Theme.colorScheme.tertiary.b, 0.14)

                    Icon {
                        id: noteIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 9
                        anchors.top: parent.top
                        anchors.topMargin: 8
                        drawable: Res.drawable.ms_sticky_note
                        size: 16
                        color: Theme.colorScheme.tertiary
                    }
                    StyledText {
                        id: noteText
                        objectName: "lessonNoteText"
                        anchors.left: noteIcon.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        anchors.rightMargin: 9
                        anchors.top: parent.top
                        anchors.topMargin: 7
                        text: root.note
                        textStyle: Theme.typography.bodySmall
                        color: Theme.colorScheme.onTertiaryContainer
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }

            // Made anew each time the lesson starts running, so that the bar grows from empty.
            Item {
                visible: root.isCurrent
                width: parent.width
                implicitHeight: 10 + progress.height

                Loader {
                    id: progress
                    y: 10
                    width: parent.width
                    active: root.isCurrent
                    sourceComponent: LessonProgressBar {
                        objectName: "lessonProgress"
                        progress: root.lessonState.progress
                    }
                }
            }

            Item {
                visible: root.isCurrent && root.timeHint !== ""
                width: parent.width
                implicitHeight: 6 + hintBelow.height

                StyledText {
                    id: hintBelow
                    objectName: "lessonHintBelow"
                    y: 6
                    width: parent.width
                    text: root.timeHint
                    textStyle: Theme.typography.labelMedium
                    weight: Font.Medium
                    color: Theme.colorScheme.primary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
