// The cards' and the bar's shadow, drawn from one image, as a person sees it: as the Material style's
// elevation effect draws it around the same rectangle, and nothing at elevation 0.
#include "QmlHarness.h"
#include "ui/components/ElevationShadows.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The same white rectangle twice on a light background, far enough apart that their shadows do not
// meet: above under the style's effect, below with the shadow image.
QByteArray sideBySide(int elevation, int radius, int height)
{
    return uR"(
import QtQuick
import QtQuick.Controls.Material.impl
import Vintari

Rectangle {
    width: 390
    height: 844
    color: "#f4f4f4"

    Rectangle {
        x: 125; y: 60; width: 140; height: %3
        radius: %2
        color: "white"
        layer.enabled: true
        layer.effect: ElevationEffect { elevation: %1 }
    }
    Rectangle {
        id: card
        x: 125; y: 460; width: 140; height: %3
        radius: %2
        color: "white"
        ElevationShadow { elevation: %1; radius: card.radius }
    }
}
)"_s.arg(elevation)
        .arg(radius)
        .arg(height)
        .toUtf8();
}

int channelDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

TEST(ElevationShadow, DrawsWhatTheStylesEffectDrawsAroundTheSameRectangle)
{
    struct Case {
        int elevation;
        int radius;
        int height;
    };
    // A card of a day page and the bottom bar.
    for (const Case c : {Case{1, 12, 88}, Case{1, 12, 161}, Case{8, 32, 64}}) {
        SCOPED_TRACE(testing::Message() << "elevation " << c.elevation << ", radius " << c.radius);
        QmlHarness harness(QmlHarness::Look{.themeMode = u"LIGHT"_s});
        ASSERT_NE(harness.loadText(sideBySide(c.elevation, c.radius, c.height)), nullptr);
        const QImage shown = harness.grab().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shown.width() / qreal(QmlHarness::WIDTH);
        int worst = 0;
        int darkest = 0;
        // Every pixel around the rectangles, as far as the shadow reaches.
        const int reach = elevationShadowPadding(c.elevation, c.radius);
        for (int y = 60 - reach; y < 60 + c.height + reach; ++y) {
            for (int x = 125 - reach; x < 265 + reach; ++x) {
                const QColor effect = shown.pixelColor(int(x * scale), int(y * scale));
                const QColor image = shown.pixelColor(int(x * scale), int((y + 400) * scale));
                worst = std::max(worst, channelDistance(effect, image));
                darkest = std::max(darkest, 0xf4 - image.red());
            }
        }
        EXPECT_LE(worst, 4);
        // A shadow is there at all.
        EXPECT_GE(darkest, 12);
    }
}

TEST(ElevationShadow, BelowTheItemIsDarkerThanAboveAndElevationZeroDrawsNothing)
{
    const int padding = elevationShadowPadding(1, 12);
    const QImage image = elevationShadowImage(1, 12, 80);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 80 + 2 * padding);
    const int middle = image.width() / 2;
    // Two pixels beyond the item's lower and upper edges.
    EXPECT_GT(qAlpha(image.pixel(middle, padding + 80 + 1)), qAlpha(image.pixel(middle, padding - 2)));
    // Left and right alike; nothing in the corners of the image.
    EXPECT_EQ(image.pixel(padding - 2, padding + 40), image.pixel(image.width() - padding + 1, padding + 40));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

    EXPECT_TRUE(elevationShadowImage(0, 12, 80).isNull());
    EXPECT_TRUE(elevationShadowImage(1, 12, 0).isNull());
}

} // namespace
