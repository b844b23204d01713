// The page of a destination whose screen is not part of the application yet: its name, and nothing that
// could be tapped.
import QtQuick
import Vintari

Item {
    id: root

    property var entry: null

    // The entry goes away while the page is still sliding out; the name it had stays until then.
    readonly property string liveTitle: entry ? entry.title(LocalStrings.strings) : ""
    property string shownTitle
    onLiveTitleChanged: if (liveTitle !== "") shownTitle = liveTitle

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
