// The dropdown menu as a person uses it: where it opens, what it lists, and that it only asks its owner.
#include "WindowWaits.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A 48 square anchor at the given x, 40 from the top, with its menu open.
QByteArray menuAt(int x)
{
    // A UTF-16 literal lets arg() put the number in place of %1 and keeps the Cyrillic labels
    // intact; the result is then encoded as UTF-8 bytes for loadText.
    return uR"(
import QtQuick
import Vintari

Item {
    property alias menu: menu
    Item {
        objectName: "anchor"
        x: %1
        y: 40
        width: 48
        height: 48
        DropdownMenu {
            id: menu
            objectName: "menu"
            anchor: parent
            expanded: true
            items: ["Копировать тему", "Вставить тему", "Сбросить цвета"]
        }
    }
}
)"_s.arg(x)
        .toUtf8();
}

// Compares window rectangles of the anchor and of the first and last items, so the menu's
// placement is judged by where its rows end up and not by its own properties.
TEST(DropdownMenu, opensUnderItsAnchorFromTheReadingStartAndStaysInTheWindow)
{
    struct Case {
        const char *what;
        AppLanguage language;
        int anchorX;
    };
    // The anchor at 16 has room for the menu to start at its left edge. At 330 it covers 330 to
    // 378, close to the window's end, where left to right the menu has to give way but right to
    // left it can extend back from the anchor's right edge.
    for (const Case c : {Case{"start of the window", AppLanguage::RU, 16}, Case{"end of the window", AppLanguage::RU, 330},
                         Case{"right to left", AppLanguage::AR, 330}}) {
        SCOPED_TRACE(c.what);
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(menuAt(c.anchorX)), nullptr);
        const QRectF anchor = harness.geometry(u"anchor"_s);
        const QRectF first = harness.geometry(u"menuItem0"_s);
        const QRectF last = harness.geometry(u"menuItem2"_s);
        ASSERT_TRUE(harness.isShown(u"menuItem0"_s));
        EXPECT_EQ(harness.text(u"menuItem0"_s), u"Копировать тему"_s);
        EXPECT_EQ(harness.text(u"menuItem2"_s), u"Сбросить цвета"_s);
        EXPECT_GE(first.top(), anchor.bottom());
        EXPECT_LT(first.top(), last.top());
        // These two bounds hold in all three cases: at least 8 pixels stay free between the items
        // and either side of the window.
        EXPECT_GE(first.left(), 8);
        EXPECT_LE(first.right(), QmlHarness::WIDTH - 8);
        // Exact alignment on the left is required only here. For the left-to-right anchor at 330,
        // staying inside the window comes first, so only the bounds above apply.
        if (c.anchorX == 16) {
            EXPECT_EQ(first.left(), anchor.left());
        }
        if (c.language == AppLanguage::AR) {
            EXPECT_EQ(first.right(), anchor.right());
        }
    }
}

TEST(DropdownMenu, reportsTheChosenItemAndDismissalsButNeverClosesByItself)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(menuAt(16)), nullptr);
    QObject *menu = harness.root()->property("menu").value<QObject *>();
    QSignalSpy triggered(menu, SIGNAL(triggered(int)));
    QSignalSpy dismiss(menu, SIGNAL(dismissRequested()));

    // The click goes to the middle of the second row, so the index reported must be 1, counted
    // from zero.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry(u"menuItem1"_s).center().toPoint());
    harness.settle();
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 1);
    // Choosing an item is not also reported as a dismissal; an owner that handles both signals
    // gets one of them for this click.
    EXPECT_EQ(dismiss.size(), 0);

    // This point is far below the anchor, which ends at 40 + 48 = 88, so the click lands outside
    // the menu's three rows.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(200, 700));
    harness.settle();
    EXPECT_EQ(dismiss.size(), 1);

    // Key events need an active window. Without this wait Escape might not reach the menu, and the
    // count below would fail for a reason that has nothing to do with it.
    ASSERT_TRUE(activateAndWait(&harness.window()));
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    // The spies are not cleared between steps: one dismissal comes from the outside click and one
    // from Escape, while the single trigger is still the one from the item.
    EXPECT_EQ(dismiss.size(), 2);
    EXPECT_EQ(triggered.size(), 1);
    EXPECT_TRUE(harness.isShown(u"menuItem0"_s)) << "the owner has not closed it";

    // The test now acts as the owner. Writing expanded is what finally hides the items, after a
    // choice and two dismissals left them showing.
    menu->setProperty("expanded", false);
    harness.settle();
    EXPECT_FALSE(harness.isShown(u"menuItem0"_s));
}

} // namespace
