// Keeps where a scrolling view stands in the history entry of its page, so that the page, made again when
// its tab comes back, shows what it was left on.
// A Flickable keeps how far it is scrolled. A ListView keeps the first row in its view and how far that
// row's top lies below the view's top, since it guesses the height of the rows it has not made and the same
// distance would show other rows; that is the place the person left it at, and it is put back whenever the
// list is handed new rows as a whole (which would take it to its top), until the person moves it.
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

    readonly property bool isList: typeof flickable.positionViewAtIndex === "function"
    // A list's place ({ row, offset }); null for its beginning.
    property var place: null
    // Whether the list is held at its place: from the start, and again whenever it is handed new rows as
    // a whole (under a finger it is the person's), until the person moves it. Rows that settle their
    // heights or come in the meantime leave the place's row where it is. A list taking new rows during a
    // fling ends the fling: it comes back to the place it had when they came.
    property bool held: false
    property bool holding: false
    property bool wasRestored: false

    // The view was put back where it was left.
    signal restored()

    function start() {
        const saved = entry ? entry.saved(key) : undefined
        if (saved === undefined || saved === null)
            return
        if (!isList) {
            flickable.contentY = saved
            restored()
            return
        }
        place = saved.row === undefined ? null : saved
        held = place !== null
        hold()
    }

    function hold() {
        if (!held || holding || flickable.count === 0)
            return
        // Fewer rows than before: the list goes as far as they reach.
        if (place.row >= flickable.count)
            place = { row: flickable.count - 1, offset: place.offset }
        holding = true
        const put = ListPlace.putRow(flickable, place.row, place.offset)
        holding = false
        if (put && !wasRestored) {
            wasRestored = true
            restored()
        }
    }

    // The person moved the view, or its page put it somewhere: that is where it stands now.
    function note() {
        if (!isList) {
            if (entry)
                entry.save(key, flickable.contentY)
            return
        }
        const here = ListPlace.firstRowInView(flickable)
        // A list with no row made, as one taking new rows is for a moment, shows no place: it keeps the
        // one it had.
        if (here.row === undefined)
            return
        place = flickable.atYBeginning ? null : here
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
            if (!kept.isList || kept.flickable.moving)
                kept.note()
        }
        function onMovementStarted() {
            kept.held = false
        }
        function onMovementEnded() {
            kept.note()
        }
        function onModelChanged() {
            kept.held = kept.place !== null && !kept.flickable.moving
            kept.hold()
        }
        function onCountChanged() {
            kept.hold()
        }
        function onWidthChanged() {
            kept.hold()
        }
        function onHeightChanged() {
            kept.hold()
        }
        function onContentHeightChanged() {
            kept.hold()
        }
        function onOriginYChanged() {
            kept.hold()
        }
    }
}
