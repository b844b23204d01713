// A list's place read and put back on a list that makes only the rows in view and so guesses the height of
// the others: the row lands exactly where it is asked to, within the list's bounds, with its view covered.
// And on a list whose rows grow once they are laid out, kept by a screen's place keeper: the place comes
// back with the window answering and each row made a few times at most. Rows that settle themselves when
// made have their final heights when the list places them. A top where only a header shows is kept as the
// top, a place the mouse wheel leaves is kept as a finger's is, and a list let go of before it made the rows
// at its place is kept as it shows them once made.
#include "ui/components/ListPlace.h"
#include "EventLoopWatch.h"
#include "QmlHarness.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <map>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// 200 rows of heights from 20 to 109, 4 apart, in a list 400 high with margins, making only the rows in view.
const QByteArray rowsOfManyHeights = R"(
import QtQuick
Item {
    height: 400
    ListView {
        objectName: "list"
        anchors.fill: parent
        cacheBuffer: 0
        topMargin: 12
        bottomMargin: 12
        spacing: 4
        model: 200
        delegate: Rectangle {
            required property int index
            width: ListView.view.width
            height: 20 + (index * 37) % 90
            color: "teal"
        }
    }
}
)";

class ListPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(harness.loadText(rowsOfManyHeights), nullptr);
        list = harness.find(u"list"_s);
        ASSERT_NE(list, nullptr);
    }

    [[nodiscard]] qreal real(const char *name) const { return list->property(name).toReal(); }

    // The row's top below the view's top; NaN when the row is not made.
    [[nodiscard]] qreal offsetOf(int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item ? item->y() - real("contentY") : std::numeric_limits<qreal>::quiet_NaN();
    }

    // The list rests within its bounds and the rows in view follow one another from the view's top, or
    // the first row, to its bottom, or the last row.
    void expectCoveredWithinBounds() const
    {
        const qreal lowest = real("originY") - real("topMargin");
        const qreal highest =
            std::max(lowest, real("originY") + real("contentHeight") + real("bottomMargin") - list->height());
        EXPECT_GE(real("contentY"), lowest - 0.5);
        EXPECT_LE(real("contentY"), highest + 0.5);
        const QVariantList rows = place.rowsInView(list);
        ASSERT_FALSE(rows.isEmpty());
        const QVariantMap first = rows.first().toMap();
        const QVariantMap last = rows.last().toMap();
        if (first[u"row"_s].toInt() != 0) {
            EXPECT_LE(first[u"offset"_s].toReal(), real("spacing") + 0.5);
        }
        for (qsizetype i = 1; i < rows.size(); ++i)
            EXPECT_EQ(rows.at(i).toMap()[u"row"_s].toInt(), rows.at(i - 1).toMap()[u"row"_s].toInt() + 1);
        if (last[u"row"_s].toInt() != 199) {
            const int row = last[u"row"_s].toInt();
            EXPECT_GE(offsetOf(row) + 20 + (row * 37) % 90, list->height() - real("spacing") - 0.5);
        }
    }

    QmlHarness harness;
    QQuickItem *list = nullptr;
    ListPlace place;
};

TEST_F(ListPlaceTest, ARowFarDownLandsExactlyAtItsOffsetAndIsReadBackAsTheFirstRowInView)
{
    for (const auto &[row, offset] : {std::pair{150, 37.0}, {150, -15.0}, {60, 0.0}, {3, 100.0}}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(place.putRow(list, row, offset));
        EXPECT_NEAR(offsetOf(row), offset, 0.5);
        expectCoveredWithinBounds();
        const QVariantMap first = place.firstRowInView(list);
        if (offset <= 0) {
            EXPECT_EQ(first[u"row"_s].toInt(), row);
            EXPECT_NEAR(first[u"offset"_s].toReal(), offset, 0.5);
        }
    }
}

TEST_F(ListPlaceTest, APlaceBeyondEitherEndRestsAtThatEnd)
{
    // The last row at the view's top would leave an empty view below it: the list rests at its end.
    ASSERT_TRUE(place.putRow(list, 199, 0));
    EXPECT_TRUE(list->property("atYEnd").toBool());
    EXPECT_NEAR(offsetOf(199) + 20 + (199 * 37) % 90, list->height() - real("bottomMargin"), 0.5);
    expectCoveredWithinBounds();

    // The first row far below the view's top: the list rests at its beginning.
    ASSERT_TRUE(place.putRow(list, 0, 300));
    EXPECT_NEAR(offsetOf(0), real("topMargin"), 0.5);
    expectCoveredWithinBounds();

    // Scrolled by hand far past its end, where no row is made: brought back with its view covered.
    list->setProperty("contentY", real("contentY") + 50000);
    place.keepWithinBounds(list);
    EXPECT_TRUE(list->property("atYEnd").toBool());
    expectCoveredWithinBounds();
}

TEST_F(ListPlaceTest, ARowTheListDoesNotHaveIsNotPutAndLeavesTheListAsItWas)
{
    const qreal before = real("contentY");
    EXPECT_FALSE(place.putRow(list, 200, 0));
    EXPECT_FALSE(place.putRow(list, -1, 0));
    EXPECT_FALSE(place.putRow(nullptr, 0, 0));
    EXPECT_EQ(real("contentY"), before);
    EXPECT_TRUE(place.firstRowInView(nullptr).isEmpty());
}

// A line of a day: its time, and a text that wraps, laid out by a RowLayout, so that the text gets its
// width, and the line its height, only when the layout is polished.
const QByteArray wrappedLine = R"(RowLayout {
    width: parent.width
    spacing: 8
    Text {
        Layout.preferredWidth: 44
        Layout.alignment: Qt.AlignTop
        text: "08:30"
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Теория вероятностей и математическая статистика (лекция), доц. Белова-Оболенская, ауд. 2-207"
    }
})";

// A page that a loader makes, and makes again as the history makes a page coming back, whose scrolling view
// keeps its place in a history entry stood in for by the root's `kept`; `declarations` go on the root.
QByteArray pageKeptInAnEntry(int height, const QByteArray &declarations, const QByteArray &page)
{
    return R"(
import QtQuick
import QtQuick.Layouts
import Vintari
Item {
    id: root
    height: )" + QByteArray::number(height) + "\n" + declarations + R"(
    property var kept: ({})
    readonly property var entry: ({
        saved: key => root.kept[key],
        save: (key, value) => { root.kept[key] = value },
        forget: key => { delete root.kept[key] }
    })
    Loader {
        objectName: "page"
        anchors.fill: parent
        sourceComponent:
)" + page + R"(
    }
}
)";
}

// Six day cards like the comparison's, each a column of lines laid out by a RowLayout whose wrapped text
// gets its height only when the layout is polished, just before a frame: a card is made shorter than it
// becomes. The last card is taller than the view. The list keeps its place as a screen's list does, in a
// history entry stood in for by `kept`, and is made again by the loader as a page coming back is.
const QByteArray cardsThatSettle = pageKeptInAnEntry(606, R"(
    property int made: 0
    property var days: [0, 1, 2, 3, 4, 5].map(day => ({ day: day, version: 0 }))
    function renew() { days = days.map(day => ({ day: day.day, version: day.version + 1 })) }
)", R"(
        Item {
            KeptScroll {
                flickable: list
                entry: root.entry
                pageIsCurrent: false
            }
            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                topMargin: 16
                bottomMargin: 16
                spacing: 12
                model: root.days
                delegate: Column {
                    required property int index
                    width: ListView.view.width - 32
                    x: 16
                    Component.onCompleted: ++root.made
                    Repeater {
                        model: 4 + 4 * parent.index
                        )" + wrappedLine + R"(
                    }
                }
            }
        }
)");

TEST(ListPlaceOfSettlingRowsTest, TheLastRowTallerThanTheViewComesBackAtItsPlaceWithBoundedWork)
{
    const EventLoopWatch watch("a list put back among rows that settle their heights", std::chrono::seconds(20));
    QmlHarness harness;
    QObject *root = harness.loadText(cardsThatSettle);
    ASSERT_NE(root, nullptr);
    QQuickItem *list = harness.find(u"list"_s);
    ListPlace place;
    // Dragged to its very end, where the last card's top lies above the view's top.
    for (int attempt = 0; attempt < 30 && !list->property("atYEnd").toBool(); ++attempt) {
        harness.drag(QPoint(200, 500), QPoint(0, -300));
        harness.settle();
    }
    ASSERT_TRUE(list->property("atYEnd").toBool());
    const QVariantMap left = place.firstRowInView(list);
    ASSERT_EQ(left[u"row"_s].toInt(), 5);
    ASSERT_LT(left[u"offset"_s].toReal(), 0);

    // The page made again, with fresh cards that settle after they are made.
    QQuickItem *page = harness.find(u"page"_s);
    page->setProperty("active", false);
    root->setProperty("made", 0);
    page->setProperty("active", true);
    harness.settle();
    // Handed its rows again, as a screen whose inputs come one after another: for a moment the list has
    // rows but none made.
    QMetaObject::invokeMethod(root, "renew");
    harness.settle();
    list = harness.find(u"list"_s);
    const QVariantMap shown = place.firstRowInView(list);
    EXPECT_EQ(shown[u"row"_s].toInt(), 5);
    EXPECT_NEAR(shown[u"offset"_s].toReal(), left[u"offset"_s].toReal(), 0.5);
    EXPECT_TRUE(list->property("atYEnd").toBool());
    // Each card made a few times at most on the way there: none made over and over.
    EXPECT_LE(root->property("made").toInt(), 24);
}


// Rows of lines laid out by RowLayouts whose wrapped texts get their heights only when the layouts are
// polished; each row settles itself once made, or not, as `settling` says. The list makes only the rows
// in its view.
const QByteArray rowsOfLayouts = R"(
import QtQuick
import QtQuick.Layouts
import Vintari
Item {
    id: root
    height: 400
    property bool settling: true
    ListView {
        objectName: "list"
        anchors.fill: parent
        cacheBuffer: 0
        spacing: 12
        model: 40
        delegate: Column {
            id: row
            required property int index
            width: ListView.view.width - 32
            x: 16
            Component.onCompleted: if (root.settling) ListPlace.settle(row)
            Repeater {
                model: 1 + row.index % 3
                )" + wrappedLine + R"(
            }
        }
    }
}
)";

// The heights of the rows the list has made, by row.
std::map<int, qreal> madeHeights(QQuickItem *list)
{
    std::map<int, qreal> heights;
    for (const QVariant &row : ListPlace().rowsInView(list)) {
        const int index = row.toMap()[u"row"_s].toInt();
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
        heights[index] = item->height();
    }
    return heights;
}

TEST(ListPlaceOfSettlingRowsTest, ARowThatSettlesItselfWhenMadeIsPlacedAtItsFinalHeight)
{
    for (const bool settling : {true, false}) {
        SCOPED_TRACE(settling ? "settling" : "left to the next frame");
        QmlHarness harness;
        ASSERT_NE(harness.loadText(rowsOfLayouts, {{u"settling"_s, settling}}), nullptr);
        QQuickItem *list = harness.find(u"list"_s);
        // Half a view at a time: each move makes the rows it brings into view there and then.
        int madeByAMove = 0;
        int grownSince = 0;
        for (int step = 0; step < 12; ++step) {
            const std::map<int, qreal> before = madeHeights(list);
            list->setProperty("contentY", list->property("contentY").toReal() + 200);
            const std::map<int, qreal> made = madeHeights(list);
            harness.settle();
            const std::map<int, qreal> after = madeHeights(list);
            for (const auto &[row, height] : made) {
                if (before.count(row) || !after.count(row))
                    continue;
                ++madeByAMove;
                grownSince += std::abs(after.at(row) - height) > 0.5 ? 1 : 0;
            }
        }
        ASSERT_GT(madeByAMove, 10);
        if (settling) {
            EXPECT_EQ(grownSince, 0);
        } else {
            EXPECT_GT(grownSince, 0) << "the rows of this list settle after they are made";
        }
    }
}

// A page 400 high holding a ListView named "list", with those properties, whose place is kept in the
// history entry.
QByteArray keptListPage(const QByteArray &listProperties)
{
    return pageKeptInAnEntry(400, {}, R"(
        Item {
            KeptScroll {
                flickable: list
                entry: root.entry
            }
            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
)" + listProperties + R"(
            }
        }
)");
}

// A list whose header is taller than its view, kept in a history entry stood in for by `kept`, on a page
// that the loader makes again as a tab coming back does.
const QByteArray listUnderATallHeader = keptListPage(R"(
                topMargin: 16
                model: 30
                header: Rectangle { width: ListView.view.width; height: 600; color: "teal" }
                delegate: Rectangle {
                    required property int index
                    width: ListView.view.width
                    height: 50
                    color: index % 2 ? "white" : "grey"
                }
)");

TEST(KeptScrollTest, ATopWhereTheHeaderFillsTheViewIsKeptAsTheTop)
{
    QmlHarness harness;
    QObject *root = harness.loadText(listUnderATallHeader);
    ASSERT_NE(root, nullptr);
    QQuickItem *list = harness.find(u"list"_s);
    // Down among the rows, then back up to the header, which alone fills the view.
    harness.drag(QPoint(200, 350), QPoint(0, -300));
    harness.drag(QPoint(200, 350), QPoint(0, -300));
    harness.settle();
    ASSERT_FALSE(ListPlace().firstRowInView(list).isEmpty());
    ASSERT_TRUE(root->property("kept").toMap().contains(u"scroll"_s));
    for (int attempt = 0; attempt < 10 && !list->property("atYBeginning").toBool(); ++attempt) {
        harness.drag(QPoint(200, 50), QPoint(0, 300));
        harness.settle();
    }
    ASSERT_TRUE(list->property("atYBeginning").toBool());
    ASSERT_TRUE(ListPlace().firstRowInView(list).isEmpty()) << "only the header shows";
    EXPECT_FALSE(root->property("kept").toMap().contains(u"scroll"_s));

    // The page made again starts at the top.
    QQuickItem *page = harness.find(u"page"_s);
    page->setProperty("active", false);
    page->setProperty("active", true);
    harness.settle();
    EXPECT_TRUE(harness.find(u"list"_s)->property("atYBeginning").toBool());
}

// The mouse wheel moves the list as a finger does: where it leaves the list is the place kept.
TEST(KeptScrollTest, APlaceLeftByTheMouseWheelIsKept)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(listUnderATallHeader), nullptr);
    QQuickItem *list = harness.find(u"list"_s);
    for (int notch = 0; notch < 10; ++notch) {
        const QPointF at(200, 200);
        QWheelEvent event(at, harness.window().mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(1000 + notch * 50);
        QCoreApplication::sendEvent(&harness.window(), &event);
        harness.settle();
    }
    const QVariantMap left = ListPlace().firstRowInView(list);
    ASSERT_GT(left[u"row"_s].toInt(), 0);

    QQuickItem *page = harness.find(u"page"_s);
    page->setProperty("active", false);
    page->setProperty("active", true);
    harness.settle();
    const QVariantMap shown = ListPlace().firstRowInView(harness.find(u"list"_s));
    EXPECT_EQ(shown[u"row"_s].toInt(), left[u"row"_s].toInt());
    EXPECT_NEAR(shown[u"offset"_s].toReal(), left[u"offset"_s].toReal(), 0.5);
}

// A list that moves itself back by 150 while it makes a row far down, as a ListView does when a drag reaches
// the end it guessed from the rows made so far: the rows at the place it moved to are made only later.
const QByteArray listThatMovesItselfBack = keptListPage(R"(
                cacheBuffer: 0
                spacing: 4
                model: 60
                property bool movesBack: false
                delegate: Rectangle {
                    required property int index
                    width: ListView.view.width
                    height: 20 + (index * 37) % 90
                    color: "teal"
                    Component.onCompleted: {
                        if (index >= 15 && ListView.view.movesBack) {
                            ListView.view.movesBack = false
                            ListView.view.contentY -= 150
                        }
                    }
                }
)");

// Let go of there, the list is noted at the place it shows once its rows are made: the row first in view
// then, at its offset.
TEST(KeptScrollTest, AListLetGoOfBeforeItMadeTheRowsAtItsPlaceIsNotedAsItThenShows)
{
    QmlHarness harness;
    QObject *root = harness.loadText(listThatMovesItselfBack);
    ASSERT_NE(root, nullptr);
    QQuickItem *list = harness.find(u"list"_s);
    list->setProperty("movesBack", true);
    list->setProperty("contentY", 1500);
    ASSERT_FALSE(list->property("movesBack").toBool());
    QMetaObject::invokeMethod(list, "movementEnded");
    harness.settle();

    const QVariantList rows = ListPlace().rowsInView(list);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LE(rows.first().toMap()[u"offset"_s].toReal(), list->property("spacing").toReal() + 0.5)
        << "the rows at the place are made";
    const QVariantMap kept = root->property("kept").toMap()[u"scroll"_s].toMap();
    EXPECT_EQ(kept[u"row"_s].toInt(), rows.first().toMap()[u"row"_s].toInt());
    EXPECT_NEAR(kept[u"offset"_s].toReal(), rows.first().toMap()[u"offset"_s].toReal(), 0.5);
}

} // namespace
