/*
 * Pins down the colour arithmetic and the two built-in palettes. Colours are qint64 values of the
 * form 0xAARRGGBB, and the expected channels are exact, so a change from truncating to rounding
 * shows as a difference of one. Conversion from HSL and blending give opaque colours, while
 * contrast and luminance ignore alpha.
 */
#include "ui/theme/ColorMath.h"

#include "app/tests/data/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vintari;

namespace {

TEST(Hsl, takesTheHueModulo360AndTruncatesChannels)
{
    struct Case {
        double h, s, l;
        qint64 expected;
    };
    // Hues outside 0 to 360 wrap round: 720 + 120 gives green like 120, and -120 gives blue like
    // 240. For the greys 127.5 becomes 127 or 7F, 25.5 becomes 25 or 19, and 254.745 becomes 254
    // or FE.
    const Case cases[] = {
        {0, 1, 0.5, 0xFFFF0000},
        {120, 1, 0.5, 0xFF00FF00},
        {240, 1, 0.5, 0xFF0000FF},
        {360, 1, 0.5, 0xFFFF0000},
        {720 + 120, 1, 0.5, 0xFF00FF00},
        {-120, 1, 0.5, 0xFF0000FF},
        // A grey: every channel trunc(l × 255), whatever the hue.
        {77, 0, 0.5, 0xFF7F7F7F},
        {200, 0, 0.1, 0xFF191919},
        {-10, 0, 0.999, 0xFFFEFEFE},
        {33, 0.8, 1, WHITE},
        {33, 0.8, 0, BLACK},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hsl(c.h, c.s, c.l), c.expected) << c.h << ' ' << c.s << ' ' << c.l;
    }
    for (const double s : {0.2, 0.45, 1.0}) {
        for (const double l : {0.1, 0.42, 0.74}) {
            EXPECT_EQ(hsl(360, s, l), hsl(0, s, l)) << s << ' ' << l;
            EXPECT_EQ(hsl(-30, s, l), hsl(330, s, l)) << s << ' ' << l;
        }
    }
}

TEST(Mix, blendsEachChannelTruncatedAndAlwaysOpaque)
{
    struct Case {
        qint64 a, b;
        double t;
        qint64 expected;
    };
    // t = 0 gives the first colour and t = 1 the second, with alpha forced to FF whatever went in.
    // Blending a colour with itself must not lose a step to truncation.
    const Case cases[] = {
        {0x805B9BD5, 0x00102030, 0, 0xFF5B9BD5},
        {0x805B9BD5, 0x00102030, 1, 0xFF102030},
        {BLACK, WHITE, 0.5, 0xFF7F7F7F},
        // Downward blends truncate toward zero too: 255 − 255 × 0.5 = 127.5 gives 127.
        {WHITE, BLACK, 0.5, 0xFF7F7F7F},
        {0xFF0A0B0C, 0xFF0A0B0C, 0.37, 0xFF0A0B0C},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mix(c.a, c.b, c.t), c.expected) << std::hex << c.a << ' ' << c.b << ' ' << c.t;
    }
}

TEST(Contrast, spansOneToTwentyOneAndIgnoresArgumentOrder)
{
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(contrast(WHITE, BLACK), 21);
    EXPECT_DOUBLE_EQ(contrast(BLACK, WHITE), 21);
    for (const qint64 x : {BLACK, INK, WHITE, qint64(0xFF5B9BD5), qint64(0x005B9BD5)}) {
        EXPECT_DOUBLE_EQ(contrast(x, x), 1);
        EXPECT_EQ(contrast(x, 0xFF4CAF50), contrast(0xFF4CAF50, x));
    }
}

TEST(Luminance, usesTheLinearBranchUpToByteTenAndThePowerBranchFromEleven)
{
    const double ten = 10 / 255.0;
    const double eleven = 11 / 255.0;
    // For a grey the channel weights add up to 1, so its luminance is the linearised channel
    // itself. 10 / 255 is about 0.0392 and 11 / 255 about 0.0431, on either side of the switch
    // between the two formulas.
    EXPECT_DOUBLE_EQ(luminance(0xFF0A0A0A), ten / 12.92);
    EXPECT_DOUBLE_EQ(luminance(0xFF0B0B0B), std::pow((eleven + 0.055) / 1.055, 2.4));
    EXPECT_NE(luminance(0xFF0B0B0B), eleven / 12.92);
    EXPECT_EQ(luminance(0x00FFFFFF), luminance(WHITE));
    EXPECT_DOUBLE_EQ(luminance(0xFFFF0000), 0.2126);
}

TEST(DefaultThemeColors, holdTheDocumentedPalettesAndDarkIsTheRecordDefault)
{
    struct Row {
        const char *role;
        qint64 dark, light;
    };
    const Row rows[] = {
        {"primary", 0xFF5B9BD5, 0xFF2D6BA8},
        {"onPrimary", 0xFFFFFFFF, 0xFFFFFFFF},
        {"primaryContainer", 0xFF274C75, 0xFFCDE3F8},
        {"onPrimaryContainer", 0xFFCDE3F8, 0xFF0E2B47},
        {"secondary", 0xFF4CAF50, 0xFF388E3C},
        {"onSecondary", 0xFFFFFFFF, 0xFFFFFFFF},
        {"secondaryContainer", 0xFF1B3A1B, 0xFFC8E6C9},
        {"onSecondaryContainer", 0xFFA5D6A7, 0xFF1B3A1B},
        {"tertiary", 0xFFFF9800, 0xFFE65100},
        {"onTertiary", 0xFFFFFFFF, 0xFFFFFFFF},
        {"tertiaryContainer", 0xFF3E2723, 0xFFFFE0B2},
        {"onTertiaryContainer", 0xFFFFCC80, 0xFF3E2723},
        {"error", 0xFFE57373, 0xFFD32F2F},
        {"onError", 0xFFFFFFFF, 0xFFFFFFFF},
        {"background", 0xFF0F0F0F, 0xFFF7F8FA},
        {"onBackground", 0xFFE8E8E8, 0xFF1A1A1A},
        {"surface", 0xFF1A1A1A, 0xFFFFFFFF},
        {"onSurface", 0xFFE8E8E8, 0xFF1A1A1A},
        {"surfaceVariant", 0xFF252525, 0xFFEDEFF2},
        {"onSurfaceVariant", 0xFFB0B0B0, 0xFF50545C},
        {"outline", 0xFF404040, 0xFFBFC4CC},
        {"outlineVariant", 0xFF303030, 0xFFD9DCE0},
    };
    // The loop below pairs rows with COLOR_ROLES by index, so the table must keep that order, and
    // unequal lengths have to stop the test before it reads past the end.
    ASSERT_EQ(std::size(rows), COLOR_ROLES.size());
    for (std::size_t i = 0; i < COLOR_ROLES.size(); ++i) {
        const ColorRole &role = COLOR_ROLES[i];
        EXPECT_EQ(role.name, rows[i].role);
        EXPECT_EQ(DefaultThemeColors::Dark.*role.member, rows[i].dark) << rows[i].role;
        EXPECT_EQ(DefaultThemeColors::Light.*role.member, rows[i].light) << rows[i].role;
    }
    // A palette built without arguments starts out as the dark theme, so a role left unset keeps
    // its dark colour.
    EXPECT_EQ(DefaultThemeColors::Dark, CustomThemeColors());
}

} // namespace
