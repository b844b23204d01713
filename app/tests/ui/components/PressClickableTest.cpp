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

TEST(PressClickable, aQuickTapShrinksTheElementAndClicksOnce)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(R"(
import QtQuick
import Vintari

Item {
    PressClickable {
        objectName: "chip"
        x: 100; y: 100
        radius: 8
        Rectangle { implicitWidth: 120; implicitHeight: 32; radius: 8; color: "steelblue" }
    }
}
)"),
              nullptr);
    QQuickItem *chip = harness.find(u"chip"_s);
    EXPECT_EQ(chip->width(), 120);
    QSignalSpy clicked(chip, SIGNAL(clicked()));
    const QPoint centre = chip->mapToScene({60, 16}).toPoint();

    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY_WITH_TIMEOUT(chip->scale() < 0.99, 500);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, centre, 20);
    EXPECT_EQ(clicked.size(), 1);
    harness.settle();
    EXPECT_EQ(chip->scale(), 1.0);

    // Pressed and let go elsewhere: no click.
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(&harness.window(), {10, 10});
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicked.size(), 1);
}

TEST(PressClickable, theRippleIsMadeOnTheFirstPressAndDrawnInsideTheRoundedShape)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(R"(
import QtQuick
import Vintari

Item {
    PressClickable {
        objectName: "chip"
        x: 100; y: 100
        radius: 16
        Rectangle { implicitWidth: 120; implicitHeight: 32; radius: 16; color: "steelblue" }
    }
}
)"),
              nullptr);
    QQuickItem *chip = harness.find(u"chip"_s);
    harness.settle();
    const qsizetype itemsBefore = chip->childItems().size();
    const QImage before = harness.grab();
    const QPoint centre = chip->mapToScene({60, 16}).toPoint();
    // Outside the rounding of the top left corner.
    const QPoint corner = chip->mapToScene({1, 1}).toPoint();

    QTest::mouseMove(&harness.window(), centre);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, centre);
    waitUntil([&] { return harness.grab().pixel(centre) != before.pixel(centre); });
    EXPECT_EQ(chip->childItems().size(), itemsBefore + 1);
    EXPECT_EQ(harness.grab().pixel(corner), before.pixel(corner));
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, centre);
}

} // namespace
