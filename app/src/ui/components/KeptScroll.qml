// Keeps how far a Flickable is scrolled in the history entry of its page, so that the page, made again
// when its tab comes back, shows the part of its content it was left on.
import QtQuick

QtObject {
    id: kept

    required property Flickable flickable
    // The page's NavEntry, given by the shell once the page is made; null outside the history.
    property var entry: null

    onEntryChanged: if (entry) flickable.contentY = entry.saved("scroll", flickable.contentY)

    readonly property Connections saving: Connections {
        target: kept.flickable
        function onContentYChanged() {
            if (kept.entry)
                kept.entry.save("scroll", kept.flickable.contentY)
        }
    }
}
