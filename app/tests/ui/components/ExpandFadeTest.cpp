// Content that grows in while fading in, and shrinks away while fading out.
#include "QmlHarness.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A 120 × 40 box in an ExpandFade that starts hidden, followed by a marker that moves with its size.
QByteArray expanding(const char *orientation, const char *flow)
{
    // The two-argument arg() fills places by number, not by position in the text, so orientation
    // goes to %1 inside the item and flow to %2 at the top, although %2 comes first.
    return uR"(
import QtQuick
import Vintari

%2 {
    property alias fade: fade
    ExpandFade {
        id: fade
        objectName: "fade"
        shown: false
        orientation: %1
        Rectangle { objectName: "box"; width: 120; height: 40; color: "teal" }
    }
    Rectangle { objectName: "after"; width: 10; height: 10 }
}
)"_s.arg(QLatin1StringView(orientation), QLatin1StringView(flow))
        .toUtf8();
}

TEST(ExpandFade, growsAlongItsAxisWhileFadingInAndShrinksBackWhileFadingOut)
{
    struct Case {
        const char *orientation;
        const char *flow;
        bool horizontal;
    };
    // Orientation and container must agree on the axis. A Row places the marker after the fade's
    // width and a Column after its height, so the marker's left or top edge measures how far the
    // content has grown.
    for (const Case &c : {Case{"Qt.Horizontal", "Row", true}, Case{"Qt.Vertical", "Column", false}}) {
        SCOPED_TRACE(c.orientation);
        QmlHarness harness;
        ASSERT_NE(harness.loadText(expanding(c.orientation, c.flow)), nullptr);
        const auto along = [&](const QRectF &r) { return c.horizontal ? r.left() : r.top(); };
        EXPECT_FALSE(harness.isShown(u"box"_s));
        const qreal start = along(harness.geometry(u"after"_s));
        // While hidden, the content takes no room at all, so the marker sits at the very start.
        EXPECT_EQ(start, 0);

        QObject *fade = harness.root()->property("fade").value<QObject *>();
        const qreal full = c.horizontal ? 120 : 40;
        // Some frame between the start and the end shows the box part grown and part faded in.
        const auto seenMidway = [&] {
            // Size and opacity are read in the same frame and both must be partway, so growing
            // first and fading afterwards would not pass. The 5-pixel margins keep the ends out:
            // the marker has to be between 5 and 115 across, or between 5 and 35 down.
            return harness.inSomeFrame([&] {
                const qreal at = along(harness.geometry(u"after"_s));
                const qreal opacity = harness.opacity(u"box"_s);
                return at > 5 && at < full - 5 && opacity > 0 && opacity < 1;
            });
        };
        // The midway frame has to be looked for right after the change and before settle(),
        // because once the animation is over no such frame is left to see.
        fade->setProperty("shown", true);
        EXPECT_TRUE(seenMidway());
        harness.settle();
        EXPECT_EQ(along(harness.geometry(u"after"_s)), c.horizontal ? 120 : 40);
        EXPECT_EQ(harness.opacity(u"box"_s), 1);
        // The box keeps its own 120 by 40 size at the end, so the fade reveals its content and
        // does not stretch it.
        EXPECT_EQ(harness.geometry(u"box"_s).size(), QSizeF(120, 40));

        fade->setProperty("shown", false);
        EXPECT_TRUE(seenMidway());
        harness.settle();
        EXPECT_EQ(along(harness.geometry(u"after"_s)), 0);
        EXPECT_FALSE(harness.isShown(u"box"_s));
    }
}

// Compares the edges of the box and of the fade around it partway through the growth: the edges at
// the reading start must coincide, which leaves the far end of the box as the hidden part.
TEST(ExpandFade, revealsTheStartOfItsContentFirstInBothReadingDirections)
{
    for (AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(expanding("Qt.Horizontal", "Row")), nullptr);
        QObject *fade = harness.root()->property("fade").value<QObject *>();
        fade->setProperty("shown", true);
        // A frame in which the box is partly revealed.
        QRectF box;
        QRectF shownPart;
        ASSERT_TRUE(harness.inSomeFrame([&] {
            box = harness.geometry(u"box"_s);
            shownPart = harness.geometry(u"fade"_s);
            // At full width both pairs of edges coincide and the check would pass for either
            // direction. With a box 120 wide, the fade must be between 5 and 115 for the
            // comparison to tell the two sides apart.
            return shownPart.width() > 5 && shownPart.width() < box.width() - 5;
        }));
        if (language == AppLanguage::AR)
            EXPECT_EQ(box.right(), shownPart.right());
        else
            EXPECT_EQ(box.left(), shownPart.left());
        harness.settle();
    }
}

} // namespace
