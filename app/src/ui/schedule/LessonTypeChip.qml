// The coloured label of a lesson's type (lecture, practice, lab …).
import QtQuick
import Vintari

Pill {
    id: root

    // A lesson's type as read from the lesson.
    property var type
    property var strings: LocalStrings.strings

    readonly property string colorRole: CardTexts.typeColorRole(type)

    label: CardTexts.typeLabel(type, strings)
    color: colorRole !== "" ? Theme.colorScheme[colorRole] : "transparent"
}
