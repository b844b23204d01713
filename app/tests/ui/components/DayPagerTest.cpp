// The day pager as a person pages through it: only the pages in view exist, and the page it rests on
// changes once per scroll, wherever the scroll was redirected to.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The page range here is 0 to 10000, and the start at 4990 leaves room to scroll both ways.
// Delegates count themselves on the root: made only grows, while alive drops again on destruction,
// so a test can tell pages ever created from pages still held. The "page" + index names are what
// the harness looks pages up by.
const QByteArray pager = R"(
import QtQuick
import Vintari

DayPager {
    id: pager
    property int made: 0
    property int alive: 0
    count: 10001
    initialPage: 4990
    delegate: Text {
        required property int index
        objectName: "page" + index
        width: ListView.view.width
        height: ListView.view.height
        text: index
        Component.onCompleted: { pager.made++; pager.alive++ }
        Component.onDestruction: pager.alive--
    }
}
)";

// Reads the value through the meta-object, since the properties exist only in QML. A name the root
// does not have gives an invalid variant and so 0, which the upper-bound checks would accept, so
// names must match the QML text exactly.
int intOf(QmlHarness &harness, const char *name)
{
    return harness.root()->property(name).toInt();
}

TEST(DayPager, makesOnlyThePagesInViewAndSettlesOnceAtTheEndOfAScroll)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pager), nullptr);
    EXPECT_TRUE(harness.isShown(u"page4990"_s));
    EXPECT_EQ(harness.geometry(u"page4990"_s).left(), 0);
    // The bound is loose on purpose: a few neighbours may exist beside the page in view, but
    // nothing near the 10001 in the model.
    EXPECT_LE(intOf(harness, "made"), 5);
    EXPECT_EQ(intOf(harness, "settledPage"), 4990);

    // Both spies are attached after loading, so whatever the pager reports while it starts up is
    // not counted and the totals below come from the scrolls alone.
    QSignalSpy settled(harness.root(), SIGNAL(settledPageChanged()));
    QSignalSpy rested(harness.root(), SIGNAL(rested(int)));
    // Untyped parameters of a QML function are variants to the meta-object, so the page number has
    // to be passed as a QVariant for the call to be matched.
    QMetaObject::invokeMethod(harness.root(), "animateScrollToPage", Q_ARG(QVariant, 5000));
    harness.settle();
    EXPECT_EQ(settled.size(), 1);
    EXPECT_EQ(intOf(harness, "settledPage"), 5000);
    EXPECT_EQ(harness.geometry(u"page5000"_s).left(), 0);
    // This checks alive rather than made, because the ten-page scroll may create pages on its way;
    // what matters is that those left behind are destroyed again.
    EXPECT_LE(intOf(harness, "alive"), 5);

    // A scroll to the page shown moves nothing but still comes to rest, for whoever counts the rests.
    QMetaObject::invokeMethod(harness.root(), "animateScrollToPage", Q_ARG(QVariant, 5000));
    harness.settle();
    EXPECT_EQ(settled.size(), 1);
    // The count covers both scrolls: the first rested on 5000 and so did the second, although
    // settledPage changed only once. It is an ASSERT because the next line reads the second
    // emission, at(1), which must exist.
    ASSERT_EQ(rested.size(), 2);
    EXPECT_EQ(rested.at(1).at(0).toInt(), 5000);
}

TEST(DayPager, aSecondScrollRedirectsTheFirstAndPagesOutsideTheRangeEndOnTheNearestEnd)
{
    struct Case {
        AppLanguage language;
        int first;
        int second;
        int settled;
    };
    // The first two cases turn back, from a target above the start to 4995. The others leave the
    // range: 20000 must end on 10000, the last of 10001 pages, and -3 on 0. Arabic repeats this
    // with the layout mirrored.
    for (const Case &c : {Case{AppLanguage::RU, 5010, 4995, 4995}, Case{AppLanguage::AR, 5010, 4995, 4995},
                          Case{AppLanguage::RU, 5000, 20000, 10000}, Case{AppLanguage::AR, 4000, -3, 0}}) {
        SCOPED_TRACE(c.second);
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(pager), nullptr);
        QSignalSpy settled(harness.root(), SIGNAL(settledPageChanged()));
        QQuickItem *list = harness.find(u"dayPagerList"_s);
        // Movement is detected as any difference from this starting offset, not as growth, so the
        // same check works whichever way the content moves in either reading direction.
        const qreal start = list->property("contentX").toReal();
        QMetaObject::invokeMethod(harness.root(), "animateScrollToPage", Q_ARG(QVariant, c.first));
        // The second scroll comes in the first frame in which the first one has moved the pages.
        int settledThen = -1;
        bool movingThen = false;
        ASSERT_TRUE(harness.inSomeFrame([&] {
            if (list->property("contentX").toReal() == start)
                return false;
            // Both values are taken before the second scroll is requested, so they describe the
            // pager while only the first one is under way. They are checked after the callback,
            // where a failure does not cut the redirect short.
            settledThen = intOf(harness, "settledPage");
            movingThen = harness.root()->property("moving").toBool();
            QMetaObject::invokeMethod(harness.root(), "animateScrollToPage", Q_ARG(QVariant, c.second));
            return true;
        }));
        EXPECT_EQ(settledThen, 4990) << "settled while still scrolling";
        EXPECT_TRUE(movingThen);
        harness.settle();
        // Two scrolls were requested but only one change may be seen: in the first case
        // settledPage goes from 4990 straight to 4995 and does not report 5010.
        EXPECT_EQ(settled.size(), 1);
        EXPECT_EQ(intOf(harness, "settledPage"), c.settled);
        EXPECT_EQ(harness.geometry(u"page%1"_s.arg(c.settled)).left(), 0);
    }
}

TEST(DayPager, aSwipeTowardsTheReadingStartShowsTheNextPage)
{
    for (AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(pager), nullptr);
        // The finger moves left in Russian and right in Arabic. Starting half the distance to the
        // other side of the middle keeps the drag centred: with dx = -200 it runs from 100 right
        // of the middle to 100 left of it.
        const int dx = language == AppLanguage::AR ? 200 : -200;
        const QPoint from(QmlHarness::WIDTH / 2 - dx / 2, 400);
        harness.drag(from, QPoint(dx, 0));
        harness.settle();
        // The page number rises by one in both languages, so the direction of the swipe is
        // mirrored but the page order is not.
        EXPECT_EQ(intOf(harness, "settledPage"), 4991);
        EXPECT_EQ(harness.geometry(u"page4991"_s).left(), 0);
    }
}

// A pager that gets its size only after it is made, as one in a layout or a loader does.
const QByteArray laterSizedPager = R"(
import QtQuick
import Vintari

Item {
    property alias pager: loader.item
    Loader {
        id: loader
        y: 100
        width: parent.width
        height: parent.height - 100
        sourceComponent: DayPager {
            count: 10001
            initialPage: 5000
            delegate: Text {
                required property int index
                objectName: "page" + index
                width: ListView.view.width
                height: ListView.view.height
                text: index
            }
        }
    }
}
)";

TEST(DayPager, aPagerSizedAfterItIsMadeStillStartsOnItsFirstPage)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(laterSizedPager), nullptr);
    EXPECT_TRUE(harness.isShown(u"page5000"_s));
    // The root is the Item around the loader, so the pager is reached through the alias. The check
    // above looks at the page drawn and this one at the number reported, which could differ if the
    // position were lost when the size arrived.
    EXPECT_EQ(harness.root()->property("pager").value<QObject *>()->property("currentPage").toInt(), 5000);
}

} // namespace
