// Pull-to-refresh as a person uses it: a long pull from the top asks once, a short one or a scroll of a
// list that is not at its top does not, and sideways swipes still page the pager inside.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A pager of lists of forty rows, the pull box around it.
const QByteArray pagedLists = R"(
import QtQuick
import Vintari

PullToRefresh {
    property alias pager: pager
    property int requests: 0
    onRefreshRequested: requests++
    DayPager {
        id: pager
        anchors.fill: parent
        count: 3
        initialPage: 1
        delegate: ListView {
            required property int index
            objectName: "list" + index
            width: ListView.view.width
            height: ListView.view.height
            model: 40
            delegate: Text {
                required property int index
                width: ListView.view.width
                height: 48
                text: "Row " + index
            }
        }
    }
}
)";

int requests(QmlHarness &harness)
{
    return harness.root()->property("requests").toInt();
}

QObject *pagerIn(QmlHarness &harness)
{
    return harness.root()->property("pager").value<QObject *>();
}

TEST(PullToRefresh, onlyALongPullFromTheTopAsksForARefresh)
{
    struct Case {
        const char *gesture;
        int scrolledBy;
        int pull;
        int requests;
    };
    // The same with rows that take taps, as cards do: the finger then always lands on one.
    QByteArray pressableRows = pagedLists;
    pressableRows.replace("text: \"Row \" + index", "text: \"Row \" + index\n                MouseArea { anchors.fill: parent }");
    for (const QByteArray &qml : {pagedLists, pressableRows})
    for (const Case &c : {Case{"long pull", 0, 300, 1}, Case{"short pull", 0, 100, 0},
                          Case{"long pull of a scrolled list", 400, 300, 0}, Case{"push up", 0, -300, 0}}) {
        SCOPED_TRACE(c.gesture);
        SCOPED_TRACE(qml == pagedLists ? "plain rows" : "rows that take taps");
        QmlHarness harness;
        ASSERT_NE(harness.loadText(qml), nullptr);
        harness.find(u"list1"_s)->setProperty("contentY", c.scrolledBy);
        harness.settle();
        const qreal listTop = harness.find(u"list1"_s)->property("contentY").toReal();
        harness.drag(QPoint(200, 200), QPoint(0, c.pull));
        harness.settle();
        EXPECT_EQ(requests(harness), c.requests);
        EXPECT_FALSE(harness.isShown(u"pullIndicator"_s)) << "the indicator stays after the pull";
        if (c.scrolledBy > 0 || c.pull < 0) {
            EXPECT_NE(harness.find(u"list1"_s)->property("contentY").toReal(), listTop)
                << "the list did not scroll";
        }
    }
}

TEST(PullToRefresh, showsItsIndicatorWhileRefreshingAndLetsTheInnerPagerSwipe)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pagedLists), nullptr);
    EXPECT_FALSE(harness.isShown(u"pullIndicator"_s));
    harness.root()->setProperty("refreshing", true);
    harness.settle();
    EXPECT_TRUE(harness.isShown(u"pullIndicator"_s));
    EXPECT_GE(harness.geometry(u"pullIndicator"_s).top(), 0);

    harness.drag(QPoint(300, 400), QPoint(-200, 0));
    harness.settle();
    EXPECT_EQ(pagerIn(harness)->property("settledPage").toInt(), 2);
    EXPECT_EQ(requests(harness), 0);

    harness.root()->setProperty("refreshing", false);
    harness.settle();
    EXPECT_FALSE(harness.isShown(u"pullIndicator"_s));
}

} // namespace
