// Shows its content at once and unchanged: the date picker takes its locale from calendarLocale, so
// the language tag is accepted and not read.
import QtQuick

Item {
    property string languageTag

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
}
