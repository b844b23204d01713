/*
 * Checks how a palette becomes a colour scheme, how the theme mode selects that palette, and the
 * sizes of the text styles. Palettes with a different colour in each role are turned into a
 * scheme, whose properties are then read by name through Qt's meta-object system. This way a role
 * taken from the wrong source shows up, and so does a property whose name does not match.
 */
#include "ui/theme/ColorScheme.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/Typography.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every role a different colour, so that a role read from the wrong place shows.
CustomThemeColors distinctPalette(qint64 alpha = 0xFF)
{
    CustomThemeColors colors;
    qint64 next = 0x102030;
    for (const ColorRole &role : COLOR_ROLES) {
        // The shift binds tighter than the |, so alpha lands in bits 24 to 31. The last of the 22
        // colours is 0x253545, so no channel carries into the next one.
        colors.*role.member = alpha << 24 | next;
        next += 0x010101;
    }
    return colors;
}

QColor roleOf(const ColorScheme &scheme, const char *name)
{
    const QMetaObject &meta = ColorScheme::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    // An ASSERT cannot be used here because the function returns a value, so an unknown name is
    // recorded as a failure and the read still follows.
    EXPECT_GE(index, 0) << name;
    return meta.property(index).readOnGadget(&scheme).value<QColor>();
}

TEST(ToColorScheme, takesThe22RolesByNameAndDerivesTheSurfaceFamily)
{
    const CustomThemeColors palette = distinctPalette();
    const std::pair<const char *, qint64> derived[] = {
        {"surfaceTint", palette.primary},          {"inverseSurface", palette.onBackground},
        {"inverseOnSurface", palette.background},  {"surfaceBright", palette.surfaceVariant},
        {"surfaceDim", palette.background},        {"surfaceContainer", palette.surface},
        {"surfaceContainerHigh", palette.surface}, {"surfaceContainerHighest", palette.surfaceVariant},
        {"surfaceContainerLow", palette.surface},  {"surfaceContainerLowest", palette.background},
    };
    const char *kept[] = {"inversePrimary", "errorContainer", "onErrorContainer", "scrim"};
    // 22 palette roles, 10 derived ones and 4 kept ones make 36, so a new property fails here
    // until the test accounts for it.
    EXPECT_EQ(ColorScheme::staticMetaObject.propertyCount(), 36);

    for (const bool dark : {true, false}) {
        const ColorScheme scheme = toColorScheme(palette, dark);
        for (const ColorRole &role : COLOR_ROLES) {
            EXPECT_EQ(roleOf(scheme, role.name.data()).rgba(), QRgb(palette.*role.member)) << role.name;
        }
        for (const auto &[name, argb] : derived) {
            EXPECT_EQ(roleOf(scheme, name).rgba(), QRgb(argb)) << name;
        }
        // The four baseline roles depend only on the dark flag.
        const ColorScheme other = toColorScheme(DefaultThemeColors::Light, dark);
        for (const char *name : kept) {
            EXPECT_TRUE(roleOf(scheme, name).isValid()) << name;
            EXPECT_EQ(roleOf(scheme, name), roleOf(other, name)) << name;
        }
    }
    const ColorScheme dark = toColorScheme(palette, true);
    const ColorScheme light = toColorScheme(palette, false);
    // scrim is left out, as no difference between dark and light is required of it.
    for (const char *name : {"inversePrimary", "errorContainer", "onErrorContainer"}) {
        EXPECT_NE(roleOf(dark, name), roleOf(light, name)) << name;
    }
}

TEST(ToColorScheme, keepsAlphaAndIgnoresBitsAbove31)
{
    const ColorScheme scheme = toColorScheme(distinctPalette(0x80), true);
    EXPECT_EQ(scheme.primary.alpha(), 0x80);
    EXPECT_EQ(scheme.surfaceContainer.alpha(), 0x80);
    // Bit 32 is set in the argument and must be dropped, while alpha 80 stays.
    EXPECT_EQ(toQColor(0x1'80102030).rgba(), 0x80102030u);
    EXPECT_EQ(toQColor(0x00FFFFFF).alpha(), 0);
}

TEST(RootTheme, choosesTheDarkFlagAndPaletteByMode)
{
    // black and white differ in nothing but the background, so the dark flag in CUSTOM mode must
    // come from that role.
    CustomThemeColors black = distinctPalette();
    black.background = BLACK;
    CustomThemeColors white = distinctPalette();
    white.background = WHITE;
    CustomThemeColors translucent = distinctPalette(0x40);
    // Black at a quarter of full opacity still counts as dark, because its alpha plays no part in
    // the choice.
    translucent.background = 0x40000000;

    struct Case {
        ThemeMode mode;
        std::optional<CustomThemeColors> custom;
        bool systemDark;
        bool dark;
        CustomThemeColors palette;
    };
    // SYSTEM follows the system flag; LIGHT and DARK ignore both that flag and a stored custom
    // palette. CUSTOM without a palette falls back to the dark one, even here with the system set
    // to light.
    const Case cases[] = {
        {ThemeMode::SYSTEM, std::nullopt, true, true, DefaultThemeColors::Dark},
        {ThemeMode::SYSTEM, black, false, false, DefaultThemeColors::Light},
        {ThemeMode::LIGHT, black, true, false, DefaultThemeColors::Light},
        {ThemeMode::DARK, white, false, true, DefaultThemeColors::Dark},
        {ThemeMode::DARK, std::nullopt, false, true, DefaultThemeColors::Dark},
        {ThemeMode::CUSTOM, black, false, true, black},
        {ThemeMode::CUSTOM, white, true, false, white},
        {ThemeMode::CUSTOM, translucent, false, true, translucent},
        {ThemeMode::CUSTOM, std::nullopt, false, true, DefaultThemeColors::Dark},
    };
    for (const Case &c : cases) {
        const bool dark = isDarkTheme(c.mode, c.custom, c.systemDark);
        EXPECT_EQ(dark, c.dark) << enumName(c.mode).toStdString();
        EXPECT_EQ(themePalette(c.mode, c.custom, dark), c.palette) << enumName(c.mode).toStdString();
    }
}

TEST(Typography, isTheDefaultMaterialScaleInPixels)
{
    const Typography type = defaultTypography();
    struct Row {
        // The rows hold references into type, which therefore has to outlive them.
        const TextStyle &style;
        int size;
        QFont::Weight weight;
    };
    const Row rows[] = {
        {type.displayLarge, 57, QFont::Normal},   {type.displayMedium, 45, QFont::Normal},
        {type.displaySmall, 36, QFont::Normal},   {type.headlineLarge, 32, QFont::Normal},
        {type.headlineMedium, 28, QFont::Normal}, {type.headlineSmall, 24, QFont::Normal},
        {type.titleLarge, 22, QFont::Normal},     {type.titleMedium, 16, QFont::Medium},
        {type.titleSmall, 14, QFont::Medium},     {type.bodyLarge, 16, QFont::Normal},
        {type.bodyMedium, 14, QFont::Normal},     {type.bodySmall, 12, QFont::Normal},
        {type.labelLarge, 14, QFont::Medium},     {type.labelMedium, 12, QFont::Medium},
        {type.labelSmall, 11, QFont::Medium},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.style.font.pixelSize(), row.size);
        EXPECT_EQ(row.style.font.weight(), row.weight) << row.size;
        // The line height is required only to exceed the font size; its exact value is not fixed
        // here.
        EXPECT_GT(row.style.lineHeight, row.size) << row.size;
    }
}

} // namespace
