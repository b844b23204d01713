// A horizontal pager of `count` full-width pages, made only while they are in view, so that thousands of
// pages cost what the shown ones cost. A swipe moves one page; animateScrollToPage glides there in 300 ms
// on the standard curve, and a second call redirects a glide still under way.
import QtQuick

Item {
    id: root

    required property int count
    // The page shown first.
    property int initialPage: 0
    // Makes one page; it gets `index` and fills the pager. Its view (ListView.view) tells with `placed`
    // whether the pager stands on its first page yet: the pages made before, on the way there from page 0,
    // are thrown away at once and need not make their content.
    property alias delegate: list.delegate
    // The page under the middle of the view, changing as a swipe passes half a page.
    readonly property int currentPage: list.middlePage
    // The page where the last swipe or glide came to rest; it does not change while one is under way.
    readonly property int settledPage: list.restingPage
    readonly property bool moving: list.moving || glide.running

    // Each time a swipe or glide comes to rest, also where it started, and once when the first page shows.
    signal rested(int page)

    function animateScrollToPage(page) {
        if (list.count === 0)
            return
        const target = Math.max(0, Math.min(root.count - 1, page))
        const from = list.itemAtIndex(list.middlePage)
        if (from === null)
            return
        // Pages are equally wide, so the target's place follows from any page that exists now.
        const step = list.effectiveLayoutDirection === Qt.RightToLeft ? -list.width : list.width
        glide.stop()
        glide.page = target
        glide.from = list.contentX
        glide.to = from.x + (target - list.middlePage) * step
        glide.start()
        list.cancelFlick()
    }

    clip: true

    ListView {
        id: list
        objectName: "dayPagerList"

        property int middlePage: -1
        property int restingPage: -1

        function findMiddle() {
            const index = indexAt(contentX + width / 2, height / 2)
            if (index >= 0)
                middlePage = index
        }

        function settleIfAtRest() {
            if (moving || glide.running || middlePage < 0)
                return
            restingPage = middlePage
            root.rested(middlePage)
        }

        // The view inherits layout mirroring: in right-to-left layouts the next page lies on the left.
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // Without a size every page would count as in view and all of them would be made. The model is
        // given once: giving the same count again starts the view over at the first page.
        readonly property bool sized: width > 0 && height > 0
        model: sized ? root.count : 0

        onContentXChanged: findMiddle()
        onMovingChanged: settleIfAtRest()
        onMovementStarted: glide.stop()

        // A new width, or a change of direction (the view then lays its pages out again from page 0),
        // keeps the page shown; a glide under way ends on its target.
        onWidthChanged: keepPage()
        onEffectiveLayoutDirectionChanged: keepPage()
        function keepPage() {
            if (restingPage < 0)
                return
            // The page under the middle has already moved with the new layout; the resting one has not.
            const page = glide.running ? glide.page : restingPage
            glide.stop()
            positionViewAtIndex(page, ListView.Beginning)
            findMiddle()
            settleIfAtRest()
        }

        // Placed as soon as the view is complete and has its pages, before any frame shows it. The view's
        // completion lays it out from page 0 again, so a model given before that is placed only then.
        property bool completed: false
        property bool placed: false
        onModelChanged: placeFirstPage()
        Component.onCompleted: {
            completed = true
            placeFirstPage()
        }
        function placeFirstPage() {
            if (!completed || count === 0 || restingPage >= 0)
                return
            // No current page: the view would keep that page alive and scroll back to it.
            currentIndex = -1
            positionViewAtIndex(Math.max(0, Math.min(root.count - 1, root.initialPage)), ListView.Beginning)
            placed = true
            findMiddle()
            settleIfAtRest()
        }

        NumberAnimation {
            id: glide
            property int page: -1
            target: list
            property: "contentX"
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            onFinished: {
                list.positionViewAtIndex(page, ListView.Beginning)
                list.findMiddle()
                list.settleIfAtRest()
            }
        }
    }
}
