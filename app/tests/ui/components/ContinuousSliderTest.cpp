// The continuous slider as a person sees and moves it: thumb and filled track in the tint, from the
// reading start.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The checks lean on these numbers: 25 in a range of 0 to 100 puts the thumb a quarter along, and
// the tint is the colour looked for in the pixels.
const QByteArray sliderView = R"(
import QtQuick
import Vintari

Item {
    property alias slider: slider
    ContinuousSlider {
        id: slider
        objectName: "slider"
        x: 16
        y: 16
        width: 340
        from: 0
        to: 100
        value: 25
        tint: "#ff8800"
    }
}
)";

TEST(ContinuousSlider, fillsTheTrackInItsTintFromTheReadingStartToTheThumb)
{
    for (AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        const bool rtl = language == AppLanguage::AR;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(sliderView), nullptr);
        const QRectF track = harness.geometry(u"sliderTrack"_s);
        const QRectF thumb = harness.geometry(u"sliderThumb"_s);
        // The quarter is counted from the reading start: a track from 16 to 356 would put the
        // thumb at 101, or at 271 right to left.
        const qreal quarter = rtl ? track.right() - track.width() / 4 : track.left() + track.width() / 4;
        EXPECT_NEAR(thumb.center().x(), quarter, 1);
        const int y = int(track.center().y());
        // Both samples lie 20 inside an end of the track, one on each side of the thumb, clear of
        // the track's very edges.
        const int filled = int(rtl ? track.right() - 20 : track.left() + 20);
        const int empty = int(rtl ? track.left() + 20 : track.right() - 20);
        EXPECT_EQ(harness.pixel(filled, y), QColor(0xff8800));
        EXPECT_EQ(harness.pixel(int(thumb.center().x()), int(thumb.center().y())), QColor(0xff8800));
        EXPECT_NE(harness.pixel(empty, y), QColor(0xff8800));
    }
}

TEST(ContinuousSlider, aPressOnTheTrackMovesTheValueThere)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(sliderView), nullptr);
    QObject *slider = harness.root()->property("slider").value<QObject *>();
    QSignalSpy moved(slider, SIGNAL(moved()));
    const QRectF track = harness.geometry(u"sliderTrack"_s);
    // Three quarters along a range of 0 to 100 is 75. The click is rounded to a whole pixel, about
    // 0.3 of the value on a track some 340 wide, which the tolerance of 0.5 absorbs.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                      QPointF(track.left() + track.width() * 0.75, track.center().y()).toPoint());
    harness.settle();
    EXPECT_GE(moved.size(), 1);
    EXPECT_NEAR(slider->property("value").toReal(), 75, 0.5);
}

} // namespace
