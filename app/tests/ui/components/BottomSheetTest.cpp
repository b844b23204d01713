// The modal sheet as a person uses it: it asks its owner to close it and never closes by itself; it is as
// tall as its content until the window runs out, then the content scrolls.
#include "WindowWaits.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A view holding an open sheet of `rows` rows, each 56 high, the first one named.
QByteArray sheetOf(int rows)
{
    // The alias on the root is what sheetIn reads. The named rectangle is 100 wide and anchored
    // left instead of filling its row, so its position shows whether the layout is mirrored; a
    // full-width one would look the same in both directions.
    return uR"(
import QtQuick
import Vintari

Item {
    property alias sheet: sheet
    BottomSheet {
        id: sheet
        objectName: "sheet"
        visible: true
        Repeater {
            model: %1
            Item {
                required property int index
                width: parent.width
                height: 56
                Rectangle {
                    objectName: parent.index === 0 ? "firstRow" : ""
                    anchors.left: parent.left
                    width: 100
                    height: parent.height
                    color: "teal"
                }
            }
        }
    }
}
)"_s.arg(rows)
        .toUtf8();
}

// The sheet belongs to the loaded view, so the pointer is good only while the harness lives.
QObject *sheetIn(QmlHarness &harness)
{
    return harness.root()->property("sheet").value<QObject *>();
}

TEST(BottomSheet, everyWayOfDismissingAsksTheOwnerOnceAndTheSheetStaysOpen)
{
    struct Case {
        const char *gesture;
        std::function<void(QmlHarness &, QRectF handle)> act;
        int requests;
    };
    // Each gesture gets the handle's place at rest and aims relative to it. A drag of 200 is far
    // enough to ask for closing, one of 30 is not.
    const Case cases[] = {
        {"tap above the sheet",
         [](QmlHarness &h, QRectF handle) {
             // 100 above the handle is outside the sheet only while the content is short; four
             // rows take 4 * 56 = 224.
             QTest::mouseClick(&h.window(), Qt::LeftButton, {}, QPoint(20, int(handle.top()) - 100));
         },
         1},
        {"tap on the sheet",
         [](QmlHarness &h, QRectF handle) {
             QTest::mouseClick(&h.window(), Qt::LeftButton, {}, (handle.center() + QPointF(0, 80)).toPoint());
         },
         0},
        {"escape key",
         [](QmlHarness &h, QRectF) {
             // Keys reach only the active window, and the sheet has the focus in it.
             ASSERT_TRUE(activateAndWait(&h.window()));
             // A failed assertion above returns from this lambda only, so the checks that follow
             // the gesture still run.
             QTest::keyClick(&h.window(), Qt::Key_Escape);
         },
         1},
        {"long swipe down",
         [](QmlHarness &h, QRectF handle) { h.drag(handle.center().toPoint(), QPoint(0, 200)); }, 1},
        {"short swipe down",
         [](QmlHarness &h, QRectF handle) { h.drag(handle.center().toPoint(), QPoint(0, 30)); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gesture);
        // A fresh window for each gesture keeps one case's requests and drag position out of the
        // next.
        QmlHarness harness;
        ASSERT_NE(harness.loadText(sheetOf(4)), nullptr);
        QObject *sheet = sheetIn(harness);
        // The sheet is known here only as a QObject, so its signal is named by string. The spy
        // must be attached before the gesture to count its request.
        QSignalSpy dismiss(sheet, SIGNAL(dismissRequested()));
        const QRectF handle = harness.geometry(u"sheetHandle"_s);
        const QRectF rowBefore = harness.geometry(u"firstRow"_s);

        c.act(harness, handle);
        harness.settle();
        EXPECT_EQ(dismiss.size(), c.requests);
        // Nothing in the view answers dismissRequested, so a sheet that closed here would have
        // done so by itself.
        EXPECT_TRUE(sheet->property("opened").toBool());
        EXPECT_EQ(harness.geometry(u"firstRow"_s), rowBefore) << "the sheet did not come back to rest";
    }
}

TEST(BottomSheet, theOwnerClosesItAndItSlidesAway)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(sheetOf(4)), nullptr);
    QObject *sheet = sheetIn(harness);
    EXPECT_TRUE(harness.isShown(u"firstRow"_s));
    // The test plays the owner: it clears visible, then settles so that the slide is over before
    // the row is looked for.
    sheet->setProperty("visible", false);
    harness.settle();
    EXPECT_FALSE(harness.isShown(u"firstRow"_s));
}

TEST(BottomSheet, fitsShortContentAndScrollsContentTallerThanTheWindow)
{
    {
        QmlHarness harness;
        ASSERT_NE(harness.loadText(sheetOf(3)), nullptr);
        const QRectF content = harness.geometry(u"sheetContent"_s);
        // Three rows make 168, all of it in view and resting on the window's bottom edge, so there
        // is nothing to scroll.
        EXPECT_EQ(content.height(), 3 * 56);
        EXPECT_EQ(content.bottom(), QmlHarness::HEIGHT);
        EXPECT_FALSE(harness.find(u"sheetContent"_s)->property("interactive").toBool());
    }
    {
        QmlHarness harness;
        ASSERT_NE(harness.loadText(sheetOf(30)), nullptr);
        QQuickItem *content = harness.find(u"sheetContent"_s);
        // Thirty rows would need 1680, so the sheet stops growing at the window's top edge and the
        // content takes the rest by scrolling.
        EXPECT_EQ(harness.geometry(u"sheetHandle"_s).top(), 0);
        EXPECT_EQ(harness.geometry(u"sheetContent"_s).bottom(), QmlHarness::HEIGHT);
        const QRectF first = harness.geometry(u"firstRow"_s);
        harness.drag(QPoint(QmlHarness::WIDTH / 2, 600), QPoint(0, -300));
        harness.settle();
        // The drag is 300 long but only 100 is asked for, as a flickable does not start moving
        // until the drag threshold is passed.
        EXPECT_GT(content->property("contentY").toReal(), 100);
        EXPECT_LT(harness.geometry(u"firstRow"_s).top(), first.top() - 100);
    }
}

TEST(BottomSheet, laysItsContentOutRightToLeftInArabic)
{
    QmlHarness harness({.language = AppLanguage::AR});
    ASSERT_NE(harness.loadText(sheetOf(1)), nullptr);
    // Left to right this rectangle would end at x = 100; mirrored, its left anchor becomes the
    // right one and it touches the window's right edge.
    EXPECT_EQ(harness.geometry(u"firstRow"_s).right(), QmlHarness::WIDTH);
}

} // namespace
