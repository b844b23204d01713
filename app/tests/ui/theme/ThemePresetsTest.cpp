/*
 * Checks the built-in theme presets: their order, their lookup by family, the colours derived for
 * them and how a preset compares and prints. Expected accents are rebuilt here with hsl and mix
 * instead of being listed, so a change in that arithmetic reaches these tests too. The list holds
 * one preset without a variant and then six families of four, 25 in total, and some tests pick
 * presets by position.
 */
#include "ui/theme/ThemePresets.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "ui/theme/ColorMath.h"

#include <QSet>
#include <gtest/gtest.h>

#include <map>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList idsOf(const QList<ThemePreset> &presets)
{
    QStringList ids;
    for (const ThemePreset &p : presets) {
        ids.append(p.id);
    }
    return ids;
}

TEST(ThemePresets, listTheBlackThemeThenEachFamilyInItsFourVariants)
{
    const QStringList expected{
        u"amoled"_s,
        u"fire-soft-dark"_s,
        u"fire-soft-light"_s,
        u"fire-neon-dark"_s,
        u"fire-neon-light"_s,
        u"ocean-soft-dark"_s,
        u"ocean-soft-light"_s,
        u"ocean-neon-dark"_s,
        u"ocean-neon-light"_s,
        u"forest-soft-dark"_s,
        u"forest-soft-light"_s,
        u"forest-neon-dark"_s,
        u"forest-neon-light"_s,
        u"sunset-soft-dark"_s,
        u"sunset-soft-light"_s,
        u"sunset-neon-dark"_s,
        u"sunset-neon-light"_s,
        u"lavender-soft-dark"_s,
        u"lavender-soft-light"_s,
        u"lavender-neon-dark"_s,
        u"lavender-neon-light"_s,
        u"lilac-soft-dark"_s,
        u"lilac-soft-light"_s,
        u"lilac-neon-dark"_s,
        u"lilac-neon-light"_s,
    };
    EXPECT_EQ(idsOf(ThemePresets::all()), expected);
    EXPECT_EQ(ThemePresets::families(), (QStringList{u"amoled"_s, u"fire"_s, u"ocean"_s, u"forest"_s,
                                                     u"sunset"_s, u"lavender"_s, u"lilac"_s}));
    for (const ThemePreset &p : ThemePresets::all()) {
        // The single preset without a variant uses its family name as id; the others join both, as
        // in fire-soft-dark.
        EXPECT_EQ(p.variant.has_value(), p.id != u"amoled") << p.id.toStdString();
        if (p.variant) {
            EXPECT_EQ(p.id, p.family + u'-' + *p.variant);
        }
    }
}

TEST(ThemePresets, ofFamilyKeepsListOrderAndKnowsNoOtherFamily)
{
    EXPECT_EQ(idsOf(ThemePresets::ofFamily(u"amoled")), QStringList{u"amoled"_s});
    EXPECT_EQ(
        idsOf(ThemePresets::ofFamily(u"fire")),
        (QStringList{u"fire-soft-dark"_s, u"fire-soft-light"_s, u"fire-neon-dark"_s, u"fire-neon-light"_s}));
    // The lookup wants the exact family name: other case, a full preset id, an empty name or an
    // unknown one gives an empty list.
    for (const QString &other : {u"Fire"_s, u"fire-soft-dark"_s, u""_s, u"coal"_s}) {
        EXPECT_TRUE(ThemePresets::ofFamily(other).isEmpty()) << other.toStdString();
    }
}

// Counts the 8 % steps toward white (dark) or black (light) from the plain hue colour to the accent.
int stepsTo(qint64 accent, qint64 plain, bool dark)
{
    int steps = 0;
    for (qint64 c = plain; c != accent; c = mix(c, dark ? WHITE : BLACK, 0.08)) {
        // Truncation can hold a channel in place near white (250 + 5 × 0.08 = 250.4 gives 250
        // again), so the loop needs a limit. More than 50 steps means the accent was not met on
        // this path and gives -1.
        if (++steps > 50) {
            return -1;
        }
    }
    return steps;
}

TEST(ThemePresets, onlyTheDocumentedAccentsStepAwayFromTheirHueUntilTheyContrastWithTheSurface)
{
    struct Look {
        // minimum is the lowest contrast with the surface that an accent of this variant may have;
        // saturation and lightness give its colour before any step.
        double saturation, lightness, minimum;
    };
    const std::map<QString, Look> looks{
        {u"soft-dark"_s, {0.45, 0.74, 3.2}},
        {u"soft-light"_s, {0.38, 0.42, 3.2}},
        {u"neon-dark"_s, {1.00, 0.58, 3.2}},
        {u"neon-light"_s, {1.00, 0.36, 4.5}},
    };
    // Accents missing from this map must equal their plain hue colour exactly. For example, the
    // primary of ocean-neon-light is two blends toward black away from hsl(hue, 1.00, 0.36).
    const std::map<QString, int> expectedSteps{
        {u"fire-neon-light tertiary"_s, 3},   {u"ocean-neon-light primary"_s, 2},
        {u"ocean-neon-light secondary"_s, 4}, {u"ocean-neon-light tertiary"_s, 1},
        {u"forest-neon-light primary"_s, 4},  {u"forest-neon-light secondary"_s, 4},
        {u"forest-neon-light tertiary"_s, 3}, {u"sunset-neon-light tertiary"_s, 3},
        {u"lavender-neon-dark primary"_s, 1},
    };
    std::map<QString, int> steps;
    for (const ThemeHues &family : ThemePresets::hues()) {
        for (const ThemePreset &p : ThemePresets::ofFamily(family.family)) {
            // hues() has to list just families that have variants, since the variant is read
            // without a check; at() throws for a variant that has no entry in looks.
            const Look look = looks.at(*p.variant);
            const bool dark = p.variant->endsWith(u"dark");
            const std::pair<const char *, qint64> accents[] = {{"primary", p.colors.primary},
                                                               {"secondary", p.colors.secondary},
                                                               {"tertiary", p.colors.tertiary}};
            for (std::size_t i = 0; i < 3; ++i) {
                const auto [role, accent] = accents[i];
                const QString name = p.id + u' ' + QLatin1String(role);
                EXPECT_GE(contrast(accent, p.colors.surface), look.minimum) << name.toStdString();
                // family.hues is read in the order primary, secondary, tertiary, the same as
                // accents.
                const int n = stepsTo(accent, hsl(family.hues[i], look.saturation, look.lightness), dark);
                // An accent that was not reached, -1, is recorded as well and so fails the
                // comparison at the end.
                if (n != 0) {
                    steps[name] = n;
                }
            }
        }
    }
    EXPECT_EQ(steps, expectedSteps);
}

TEST(ThemePresets, deriveTheirRolesFromBackgroundSurfaceAndAccents)
{
    const ThemePreset amoled = ThemePresets::all().first();
    EXPECT_EQ(amoled.colors.background, BLACK);
    EXPECT_EQ(amoled.colors.surface, 0xFF121212);
    EXPECT_EQ(amoled.colors.primary, 0xFF5B9BD5);
    // FF5B9BD5 is light enough for ink to win over white.
    EXPECT_EQ(amoled.colors.onPrimary, INK);
    EXPECT_EQ(amoled.colors.onBackground, mix(WHITE, 0xFF5B9BD5, 0.04));
    // 62 % of the way to black: red 5B is 91, and 91 - 56.42 = 34.58 gives 34, or 22 in hex.
    EXPECT_EQ(amoled.colors.primaryContainer, mix(0xFF5B9BD5, BLACK, 0.62));

    for (const ThemePreset &p : ThemePresets::all()) {
        const CustomThemeColors &c = p.colors;
        // The preset without a variant is treated as dark, and its black background agrees with
        // the luminance check below.
        const bool dark = !p.variant || p.variant->endsWith(u"dark");
        EXPECT_EQ(c.onSurface, c.onBackground) << p.id.toStdString();
        EXPECT_EQ(c.error, dark ? 0xFFE57373 : 0xFFD32F2F) << p.id.toStdString();
        EXPECT_EQ(dark, luminance(c.background) < 0.5) << p.id.toStdString();
        for (const ColorRole &role : COLOR_ROLES) {
            EXPECT_EQ(c.*role.member & 0xFF000000, 0xFF000000) << p.id.toStdString() << ' ' << role.name;
        }
        for (const qint64 on : {c.onPrimary, c.onSecondary, c.onTertiary, c.onError}) {
            EXPECT_TRUE(on == WHITE || on == INK) << p.id.toStdString();
        }
    }
    EXPECT_EQ(ThemePresets::ofFamily(u"fire")[3].colors.surface, WHITE);
}

TEST(ThemePreset, comparesHashesAndPrintsAllFourFields)
{
    const ThemePreset amoled = ThemePresets::all().first();
    ThemePreset copy = amoled;
    EXPECT_EQ(copy, amoled);
    EXPECT_EQ(qHash(copy), qHash(amoled));
    copy.colors.outline += 1;
    EXPECT_NE(copy, amoled);
    copy = amoled;
    // A variant that is present differs from an absent one, even when it is empty.
    copy.variant = u""_s;
    EXPECT_NE(copy, amoled);
    // The set drops duplicates, so 25 means that no two presets are equal.
    EXPECT_EQ(QSet<ThemePreset>(ThemePresets::all().cbegin(), ThemePresets::all().cend()).size(), 25);

    QString text;
    QDebug(&text).nospace() << amoled;
    EXPECT_TRUE(
        text.startsWith(u"ThemePreset(id=amoled, family=amoled, variant=null, colors=CustomThemeColors("))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"))")) << text.toStdString();
    text.clear();
    QDebug(&text).nospace() << ThemePresets::all()[1];
    EXPECT_TRUE(text.startsWith(u"ThemePreset(id=fire-soft-dark, family=fire, variant=soft-dark, colors="))
        << text.toStdString();
}

} // namespace
