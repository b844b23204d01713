// Press feedback and clicks of the pressable wrapper.
#include "QmlHarness.h"
#include "AsyncTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A steel-blue chip of 120 × 32 at (100, 100) with that corner radius, in the harness's window.
QQuickItem *loadChip(QmlHarness &harness, int radius)
{
    // The single arg() call fills both %1 markers, so the wrapper and the rectangle inside it get
    // the same radius.
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Vintari

Item {
    PressClickable {
        objectName: "chip"
        x: 100; y: 100
        radius: %1
        Rectangle { implicitWidth: 120; implicitHeight: 32; radius: %1; color: "steelblue" }
    }
}
)").arg(radius).toUtf8();
    // Gives null both when the QML does not load and when no chip is found, so a caller's one null
    // check covers both.
    return harness.loadText(qml) ? harness.find(u"chip"_s) : nullptr;
}

TEST(PressClickable, aQuickTapShrinksTheElementAndClicksOnce)
{
    QmlHarness harness;
    QQuickItem *chip = loadChip(harness, 8);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->width(), 120);
    QSignalSpy clicked(chip, SIGNAL(clicked()));
    // (60, 16) is the middle of the 120 × 32 chip, mapped because mouse events are sent in window
    // coordinates.
    const QPoint centre = chip->mapToScene({60, 16}).toPoint();

    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    // The shrinking takes some frames, so it is polled for up to 500 ms while the button is still
    // down.
    QTRY_VERIFY_WITH_TIMEOUT(chip->scale() < 0.99, 500);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, centre, 20);
    EXPECT_EQ(clicked.size(), 1);
    harness.settle();
    EXPECT_EQ(chip->scale(), 1.0);

    // Pressed and let go elsewhere: no click.
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    // (10, 10) lies outside the chip, which starts at (100, 100); the count must stay at the one
    // click from above.
    QTest::mouseMove(&harness.window(), {10, 10});
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicked.size(), 1);
}

TEST(PressClickable, theRippleIsMadeOnTheFirstPressAndDrawnInsideTheRoundedShape)
{
    QmlHarness harness;
    QQuickItem *chip = loadChip(harness, 16);
    ASSERT_NE(chip, nullptr);
    harness.settle();
    const qsizetype itemsBefore = chip->childItems().size();
    const QImage before = harness.grab();
    const QPoint centre = chip->mapToScene({60, 16}).toPoint();
    // Outside the rounding of the top left corner.
    const QPoint corner = chip->mapToScene({1, 1}).toPoint();

    QTest::mouseMove(&harness.window(), centre);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    // The ripple has to be painted at the centre first, or an unchanged corner would prove
    // nothing.
    waitUntil([&] { return harness.grab().pixel(centre) != before.pixel(centre); });
    EXPECT_EQ(chip->childItems().size(), itemsBefore + 1);
    // With radius 16 the corner's circle is centred on (16, 16); (1, 1) is about 21 away from it,
    // so a clipped ripple never reaches that pixel.
    EXPECT_EQ(harness.grab().pixel(corner), before.pixel(corner));
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, centre);
}

} // namespace
