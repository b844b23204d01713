// The page of a destination whose screen is not part of the application yet: its name and, where the
// destination has one, the back arrow; nothing else that could be tapped.
import QtQuick
import Vintari

Item {
    id: root

    property var entry: null
    // The destination's back action; no arrow without one.
    property var onBack: null

    // The entry goes away while the page is still sliding out; the name it had stays until then.
    readonly property string liveTitle: entry ? entry.title(LocalStrings.strings) : ""
    property string shownTitle
    onLiveTitleChanged: if (liveTitle !== "") shownTitle = liveTitle

    PressClickable {
        objectName: "placeholderBack"
        visible: typeof root.onBack === "function"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 4
        width: 48
        height: 48
        radius: 24
        Accessible.role: Accessible.Button
        Accessible.name: LocalStrings.strings.text("navBack")
        onClicked: root.onBack()

        Icon {
            anchors.centerIn: parent
            name: "arrow_back"
            autoMirror: true
            color: Theme.colorScheme.onSurface
        }
    }

    Text {
        objectName: "placeholderTitle"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.shownTitle
        color: Theme.colorScheme.onSurfaceVariant
        font: Theme.typography.titleLarge.font
    }
}
