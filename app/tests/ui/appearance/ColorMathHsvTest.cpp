/*
 * Checks the colour arithmetic of the picker: conversion between RGB and HSV, the pick on the
 * wheel, slider rounding, label contrast and the hex field. The conversions are tested by worked
 * values and then by a round trip over all opaque colours, since the picker keeps HSV and must not
 * alter a colour by showing it. The hex field builds on them: it takes the current HSV with the
 * typed text and returns the text to show and the HSV to keep.
 */
#include "ui/appearance/ColorMathHsv.h"
#include "ui/appearance/HexField.h"

#include "platform/failures/Failures.h"
#include "ui/theme/ColorMath.h"

#include "../../data/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

TEST(ColorMathHsvTest, RgbToHsvFoldsTheRedSectorAndResolvesEqualMaximaRedFirst)
{
    struct Row {
        int r, g, b;
        Hsv expected;
    };
    // For 18, 52, 86 the maximum is blue and the spread 68: hue 60 * (4 + (18 - 52) / 68) = 210,
    // saturation 68 / 86, value 86 / 255. For 255, 0, 128 the red formula gives 60 * (0 - 128) /
    // 255 = -30.118, and adding 360 gives 329.882.
    const Row rows[] = {
        {0, 0, 0, {0, 0, 0}},
        {255, 255, 255, {0, 0, 1}},
        {128, 128, 128, {0, 0, 0.5019608f}},
        {255, 0, 0, {0, 1, 1}},
        {0, 255, 0, {120, 1, 1}},
        {255, 0, 128, {329.88235f, 1, 1}},
        {18, 52, 86, {210, 0.7906977f, 0.3372549f}},
        {255, 255, 0, {60, 1, 1}},  // red and green equal: the red formula
        {0, 255, 255, {180, 1, 1}}, // green and blue equal: the green formula
    };
    for (const Row &row : rows) {
        const Hsv hsv = rgbToHsv(row.r, row.g, row.b);
        EXPECT_FLOAT_EQ(hsv.hue, row.expected.hue) << row.r << "," << row.g << "," << row.b;
        EXPECT_FLOAT_EQ(hsv.saturation, row.expected.saturation) << row.r << "," << row.g << "," << row.b;
        EXPECT_FLOAT_EQ(hsv.value, row.expected.value) << row.r << "," << row.g << "," << row.b;
    }
}

TEST(ColorMathHsvTest, HsvGivesOpaqueBytesAndRefusesOutOfRangeTriples)
{
    EXPECT_EQ(hsvColor(210, 0.7906977f, 0.3372549f), 0xFF123456);
    EXPECT_EQ(hsvColor(0, 0, 1), 0xFFFFFFFF);
    EXPECT_EQ(hsvColor(123, 0.5f, 0), 0xFF000000);
    // 360 is still in range and means the same red as 0.
    EXPECT_EQ(hsvColor(360, 1, 1), 0xFFFF0000);
    // In a signed 32-bit type opaque white would be -1.
    EXPECT_GT(hsvColor(0, 0, 1), 0) << "a non-negative 64-bit value";
    // NaN makes every ordered comparison false, so a check for "below 0 or above 360" would let it
    // pass; the range has to be tested from the inside.
    for (const Hsv bad : {Hsv{-0.01f, 0, 0}, Hsv{360.01f, 0, 0}, Hsv{0, 1.01f, 0}, Hsv{0, 0, -0.01f},
                          Hsv{std::nanf(""), 0, 0}})
        EXPECT_THROW((void)hsvColor(bad), platform::IllegalArgument) << bad.hue << " " << bad.value;
}

TEST(ColorMathHsvTest, EveryOpaqueColourComesBackFromItsHsvExactly)
{
    int mismatches = 0;
    // Walks through all 16,777,216 colours. Failures are counted in full, but only the first five
    // are printed.
    for (qint64 rgb = 0; rgb <= 0xFFFFFF; ++rgb)
        if (hsvColor(hsvOf(rgb)) != (0xFF000000 | rgb) && ++mismatches <= 5)
            ADD_FAILURE() << QString::number(rgb, 16).toStdString();
    EXPECT_EQ(mismatches, 0);
}

TEST(ColorMathHsvTest, APickOnA220WheelCountsHueClockwiseFromTheRightAndClampsSaturation)
{
    struct Row {
        float x, y;
        WheelPick expected;
    };
    // The centre is (110, 110) and the radius 110. As y grows downwards, the bottom point is at 90
    // degrees. The corner (220, 0) lies about 155.6 away, so its saturation is cut to 1, and its
    // angle of -45 becomes 315. At (165, 110) the saturation is 55 / 110 = 0.5.
    const Row rows[] = {
        {110, 110, {0, 0}},   {220, 110, {0, 1}},    {110, 220, {90, 1}}, {0, 110, {180, 1}},
        {110, 0, {270, 1}},   {220, 0, {315, 1}},    {165, 110, {0, 0.5f}},
    };
    for (const Row &row : rows) {
        const WheelPick pick = pickOnWheel(row.x, row.y, 220, 220);
        EXPECT_FLOAT_EQ(pick.hue, row.expected.hue) << row.x << "," << row.y;
        EXPECT_FLOAT_EQ(pick.saturation, row.expected.saturation) << row.x << "," << row.y;
    }
    // Without a width there is no radius to divide by, so the default pick comes back.
    EXPECT_EQ(pickOnWheel(5, 5, 0, 220), WheelPick{});
}

TEST(ColorMathHsvTest, SlidersRoundHalvesUpAndLabelsFollowLuminance)
{
    EXPECT_EQ(sliderStep(49.5f), 50);
    EXPECT_EQ(sliderStep(0.5f), 1);
    EXPECT_EQ(sliderStep(49.49f), 49);
    EXPECT_EQ(sliderStep(100), 100);
    EXPECT_EQ(hexOf(0x7F0A0B0C), u"0A0B0C"_s);
    EXPECT_EQ(labelColorOn(0xFFFFFFFF), BLACK);
    EXPECT_EQ(labelColorOn(0x00FFFF00), BLACK) << "alpha plays no part";
    EXPECT_EQ(labelColorOn(0xFF123456), WHITE);
    EXPECT_EQ(labelColorOn(0xFF808080), WHITE);
}

TEST(HexFieldTest, OnlySixHexDigitsChangeTheColourAndAGreyKeepsTheHue)
{
    const Hsv start = hsvOf(0xFF123456);
    struct Row {
        QString typed;
        QString shown;
        qint64 color;
    };
    // Hashes are removed before the text is cut to six characters. "+12345" has six but is no
    // colour, although a number parser might accept the sign. The last character of the seventh
    // row takes two UTF-16 units, so cutting at six would split it; it is dropped whole. Text that
    // is no colour keeps the starting one.
    const Row rows[] = {
        {u"ff8800"_s, u"ff8800"_s, 0xFFFF8800},
        {u"#12"_s, u"12"_s, 0xFF123456},
        {u"#AABBCCDD"_s, u"AABBCC"_s, 0xFFAABBCC},
        {u"AA#BB#CC"_s, u"AABBCC"_s, 0xFFAABBCC},
        {u"GGGGGG"_s, u"GGGGGG"_s, 0xFF123456},
        {u"+12345"_s, u"+12345"_s, 0xFF123456},
        {u"12345\U0001D7CE"_s, u"12345"_s, 0xFF123456},
        {u""_s, u""_s, 0xFF123456},
    };
    for (const Row &row : rows) {
        const HexEdit edit = editHex(start, row.typed);
        EXPECT_EQ(edit.text, row.shown) << row.typed.toStdString();
        EXPECT_EQ(hsvColor(edit.hsv), row.color) << row.typed.toStdString();
    }

    const HexEdit grey = editHex(start, u"808080"_s);
    // A grey has no hue of its own and would convert to 0, so the hue of 210 is carried over.
    EXPECT_EQ(grey.hsv.hue, start.hue);
    EXPECT_EQ(grey.hsv.saturation, 0);
    EXPECT_FLOAT_EQ(grey.hsv.value, 0.5019608f);
    EXPECT_EQ(sliderStep(grey.hsv.value * 100), 50);
    // The red byte is the smallest at hue 210: 128 * (1 - 0.79) = 26.88, rounded to 27, or 1B. Had
    // the hue fallen to 0, red would be the largest byte, 80.
    EXPECT_EQ(hexOf(hsvColor(grey.hsv.hue, 0.79f, grey.hsv.value)).left(2), u"1B"_s)
        << "raising the saturation brings the old blue hue back";
}

} // namespace
} // namespace vintari
