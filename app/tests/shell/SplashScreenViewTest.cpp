// The splash screen's spinner as drawn: an arc in the theme's primary colour, 3 px thick on a 14.5 px
// radius inside its 32 px square, nothing at its centre or in its corners, and turning.
#include "AsyncTestSupport.h"
#include "QmlHarness.h"

#include <QImage>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

int distance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The spinner's square as shown, one pixel per dp.
QImage spinner(QmlHarness &harness)
{
    const QRectF square = harness.geometry(u"splashSpinner"_s);
    const QImage shown = harness.grab();
    const qreal scale = shown.width() / qreal(QmlHarness::WIDTH);
    return shown.copy(QRectF(square.topLeft() * scale, square.size() * scale).toRect())
        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

TEST(SplashScreenView, TheSpinnerIsAnArcInThePrimaryColourThatTurns)
{
    for (const QString &mode : {u"LIGHT"_s, u"DARK"_s}) {
        SCOPED_TRACE(mode.toStdString());
        QmlHarness harness(QmlHarness::Look{.themeMode = mode});
        ASSERT_NE(harness.load(u"shell/SplashScreen.qml"_s), nullptr);
        const QColor primary = harness.colorScheme().primary;
        const QColor background = harness.colorScheme().background;
        const QImage first = spinner(harness);
        ASSERT_EQ(first.size(), QSize(32, 32));

        int onRing = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const qreal fromCentre = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
                const QColor pixel = first.pixelColor(x, y);
                // Inside the ring and beyond it only the background shows.
                if (fromCentre < 11.5 || fromCentre > 17.5) {
                    EXPECT_LE(distance(pixel, background), 8) << x << "," << y;
                }
                if (std::abs(fromCentre - 14.5) < 0.8 && distance(pixel, primary) <= 24)
                    ++onRing;
            }
        }
        // At its shortest the arc sweeps 60 degrees: at least a sixth of the ring's pixels.
        EXPECT_GE(onRing, 10);
        test::waitUntil([&] { return spinner(harness) != first; });
    }
}

} // namespace
} // namespace vintari
