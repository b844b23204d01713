// Keeps where a scrolling view stands in the history entry of its page, so that the page, made again when
// its tab comes back, shows what it was left on, and so that a window turned and back, or new rows, leave
// it where the person left it.
// A Flickable keeps how far it is scrolled. A list (a ListView, or a Flickable holding one column of rows)
// keeps the first row in its view and how far that row's top lies below the view's top, since a ListView
// guesses the height of the rows it has not made and the same distance would show other rows; a row that
// names itself (`rowKey`) is kept by its name, so that the same row comes first among other rows.
// Only the person moves the place: the view's own moves (held within its bounds when the window turns,
// taken to its top by new rows) leave it as it was, and the view is put back at it when it gets its size
// or new rows, after their layout and never inside it.
import QtQuick
import Vintari

QtObject {
    id: kept

    required property Flickable flickable
    // The page's NavEntry, given by the shell once the page is made; null outside the history.
    property var entry: null
    // The name the place is kept under: one for each scrolling view of a page.
    property string key: "scroll"
    // Whether the page is the current one. A view that goes while its page stays current was taken away
    // by its screen (another mode, another tab of the screen): one made again in its place starts at its
    // top, as a new view does. A page that a tab switch leaves keeps its views' places.
    property bool pageIsCurrent: false

    // Whether the Flickable is a list made whole: its content is one column of rows.
    property bool madeWhole: false

    readonly property bool isList: madeWhole || typeof flickable.positionViewAtIndex === "function"
    // A list's place ({ row, offset } and its `key` for a named row); null for its beginning. A Flickable's
    // place is its content's distance from the top; null for none kept.
    property var place: null
    property bool wasRestored: false
    // The place is to be noted after the list's next frame.
    property bool noteAfterFrame: false

    // The view was put back where it was left.
    signal restored()

    function start() {
        const saved = entry ? entry.saved(key) : undefined
        if (saved === undefined || saved === null)
            return
        place = isList && saved.row === undefined ? null : saved
        askToPut()
    }

    // Puts the view back once the work at hand is done: a request made from inside the view's layout
    // (its rows counted, its size given) must not move it there. A view that moves is the person's, but
    // for new rows as a whole, which end a fling: the view comes back to where the fling had taken it.
    function askToPut(newRows) {
        if (place !== null && !flickable.dragging && (newRows || !flickable.moving))
            Qt.callLater(kept.put)
    }

    function put() {
        if (place === null || flickable.dragging || flickable.width <= 0 || flickable.height <= 0)
            return
        if (!isList) {
            flickable.contentY = Math.max(flickable.originY - flickable.topMargin,
                                          Math.min(place, flickable.originY + flickable.contentHeight
                                                          + flickable.bottomMargin - flickable.height))
            putBack()
            return
        }
        const count = ListPlace.rowCount(flickable)
        if (count === 0)
            return
        const named = place.key === undefined ? -1 : ListPlace.rowOfKey(flickable, place.key)
        // Fewer rows than before: the list goes as far as they reach.
        const row = named >= 0 ? named : Math.min(place.row, count - 1)
        if (ListPlace.putRow(flickable, row, place.offset))
            putBack()
    }

    function putBack() {
        if (wasRestored)
            return
        wasRestored = true
        restored()
    }

    // The person moved the view, or its page put it somewhere: that is where it stands now. A list that
    // has not yet made the rows at its view's top is noted once it has, after the next frame's layout;
    // `now` notes what it shows at once.
    function note(now) {
        if (!isList) {
            place = flickable.contentY
            if (entry)
                entry.save(key, place)
            return
        }
        // The top is the top whether or not a row shows there: a header may fill the view.
        if (flickable.atYBeginning) {
            place = null
        } else {
            const here = ListPlace.firstRowInView(flickable)
            // A list with no row made, as one taking new rows is for a moment, shows no place: it keeps
            // the one it had.
            if (here.row === undefined)
                return
            if (!now && !ListPlace.rowsMadeAtTop(flickable)) {
                noteAfterFrame = true
                ListPlace.askForFrame(flickable)
                return
            }
            place = here
        }
        if (!entry)
            return
        if (place === null)
            entry.forget(key)
        else
            entry.save(key, place)
    }

    onEntryChanged: start()
    Component.onCompleted: start()
    Component.onDestruction: if (pageIsCurrent && entry) entry.forget(key)

    readonly property Connections following: Connections {
        target: kept.flickable
        ignoreUnknownSignals: true

        function onContentYChanged() {
            if (kept.flickable.moving)
                kept.note()
        }
        function onMovementEnded() {
            kept.note()
        }
        function onModelChanged() {
            kept.askToPut(true)
        }
        function onCountChanged() {
            kept.askToPut()
        }
        function onWidthChanged() {
            kept.askToPut()
        }
        function onHeightChanged() {
            kept.askToPut()
        }
    }

    // After the frame's layout the list is made to show its rows at its place, unless the person still
    // moves it, and noted.
    readonly property Connections nextFrame: Connections {
        target: kept.noteAfterFrame ? kept.flickable.Window.window : null
        function onAfterAnimating() {
            kept.noteAfterFrame = false
            if (kept.flickable.moving)
                return
            ListPlace.keepWithinBounds(kept.flickable)
            kept.note(true)
        }
    }

    // A list made whole is laid out before a frame: its place is put back once its rows have their sizes.
    readonly property Connections column: Connections {
        target: kept.madeWhole ? kept.flickable.contentItem.children[0] : null
        function onHeightChanged() {
            kept.askToPut()
        }
    }

    // A Flickable's content that changes its length (its texts in another language, a window turned)
    // brings the kept distance back as far as the new length allows.
    readonly property Connections content: Connections {
        target: kept.isList ? null : kept.flickable
        function onContentHeightChanged() {
            kept.askToPut()
        }
    }
}
