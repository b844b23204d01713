/*
 * Generates the built-in theme presets from a few numbers: each family gives three hues, each
 * variant gives saturations and lightnesses, and together they yield full palettes. The tables are
 * built once on first use, and the accessors hand out references to them. For each pair, variant
 * computes the background, surface and accents, accent adjusts each accent until it stands out
 * from the surface, and preset derives the remaining roles.
 */
#include "ui/theme/ThemePresets.h"

#include "data/model/RecordSupport.h"
#include "ui/theme/ColorMath.h"

using namespace Qt::Literals::StringLiterals;

namespace vintari {

size_t qHash(const ThemePreset &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.family, hashOf(value.variant), value.colors);
}

QDebug operator<<(QDebug debug, const ThemePreset &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "ThemePreset(id=" << value.id << ", family=" << value.family
                              << ", variant=" << value.variant.value_or(u"null"_s)
                              << ", colors=" << value.colors << ')';
    return debug;
}

// The order of variants and hues sets the order of the presets. The three numbers of a family are
// hues in degrees for primary, secondary and tertiary, and the first also tints background and
// surface.
struct ThemePresets::Tables {
    QStringList variants{u"soft-dark"_s, u"soft-light"_s, u"neon-dark"_s, u"neon-light"_s};
    QList<ThemeHues> hues{
        {u"fire"_s, {6, 30, 48}},     {u"ocean"_s, {192, 165, 35}},     {u"forest"_s, {125, 85, 45}},
        {u"sunset"_s, {22, 345, 45}}, {u"lavender"_s, {255, 225, 320}}, {u"lilac"_s, {290, 320, 200}},
    };
    QList<ThemePreset> all;
    QStringList families;
};

const ThemePresets::Tables &ThemePresets::tables()
{
    // Built completely by the first reader, on whichever thread; later readers see the finished tables.
    static const Tables built = [] {
        Tables t;
        // The one preset outside the grid, with no variant. It comes first, so the list holds 1 +
        // 6 * 4 = 25 presets.
        t.all.append(preset(u"amoled"_s, u"amoled"_s, std::nullopt, true, BLACK, 0xFF121212, 0xFF5B9BD5,
                            0xFF4CAF50, 0xFFFF9800));
        // Reads t directly: calling hues() or variants() here would enter the initialisation of
        // this same static again, which is undefined behaviour.
        for (const ThemeHues &family : t.hues) {
            for (const QString &v : t.variants) {
                t.all.append(variant(family, v));
            }
        }
        for (const ThemePreset &p : t.all) {
            // The check keeps the families in order of first appearance, amoled first and then as
            // in hues.
            if (!t.families.contains(p.family)) {
                t.families.append(p.family);
            }
        }
        return t;
    }();
    return built;
}

const QStringList &ThemePresets::variants()
{
    return tables().variants;
}

const QList<ThemeHues> &ThemePresets::hues()
{
    return tables().hues;
}

const QList<ThemePreset> &ThemePresets::all()
{
    return tables().all;
}

const QStringList &ThemePresets::families()
{
    return tables().families;
}

QList<ThemePreset> ThemePresets::ofFamily(QStringView family)
{
    // An unknown family gives an empty list.
    QList<ThemePreset> found;
    for (const ThemePreset &p : all()) {
        if (p.family == family) {
            found.append(p);
        }
    }
    return found;
}

ThemePreset ThemePresets::preset(const QString &id, const QString &family,
                                 const std::optional<QString> &variant, bool dark, qint64 background,
                                 qint64 surface, qint64 primary, qint64 secondary, qint64 tertiary)
{
    // A tie goes to white.
    const auto on = [](qint64 x) { return contrast(x, WHITE) >= contrast(x, INK) ? WHITE : INK; };
    // Containers move towards the background in a dark theme and towards white in a light one,
    // while the text on them moves the other way, which sets the two apart. For a dark red byte of
    // 91 over black, 91 - 91 * 0.62 = 34.58 is stored as 34.
    const auto container = [&](qint64 x) { return dark ? mix(x, background, 0.62) : mix(x, WHITE, 0.74); };
    const auto onContainer = [&](qint64 x) { return dark ? mix(x, WHITE, 0.78) : mix(x, BLACK, 0.70); };
    // Text is white or black with a trace of the primary colour: a primary red byte of 91 gives
    // 255 - 164 * 0.04 = 248.44, stored as 248.
    const qint64 text = dark ? mix(WHITE, primary, 0.04) : mix(BLACK, primary, 0.08);
    const qint64 error = dark ? 0xFFE57373 : 0xFFD32F2F;

    return ThemePreset{
        .id = id,
        .family = family,
        .variant = variant,
        .colors =
            {
                .primary = primary,
                .onPrimary = on(primary),
                .primaryContainer = container(primary),
                .onPrimaryContainer = onContainer(primary),
                .secondary = secondary,
                .onSecondary = on(secondary),
                .secondaryContainer = container(secondary),
                .onSecondaryContainer = onContainer(secondary),
                .tertiary = tertiary,
                .onTertiary = on(tertiary),
                .tertiaryContainer = container(tertiary),
                .onTertiaryContainer = onContainer(tertiary),
                .error = error,
                .onError = on(error),
                .background = background,
                .onBackground = text,
                .surface = surface,
                .onSurface = text,
                .surfaceVariant = mix(surface, text, dark ? 0.11 : 0.08),
                .onSurfaceVariant = mix(text, surface, 0.2),
                .outline = mix(surface, text, 0.35),
                .outlineVariant = mix(surface, text, 0.2),
            },
    };
}

qint64 ThemePresets::accent(qint64 surface, bool dark, double saturation, double lightness, double minimum,
                            double hue)
{
    qint64 c = hsl(hue, saturation, lightness);
    // An accent that already reaches the minimum is returned unchanged. Otherwise each pass moves
    // it 8% of the remaining way towards white or black, away from the surface.
    while (contrast(c, surface) < minimum) {
        const qint64 next = mix(c, dark ? WHITE : BLACK, 0.08);
        // Truncation can stall a channel a few steps short of white or black; stop there rather than
        // loop forever on a minimum that cannot be reached.
        if (next == c) {
            // For example, a channel at 243 heading for white gains 12 * 0.08 = 0.96 and is
            // truncated back to 243. The colour returned then may have less contrast than the
            // minimum.
            break;
        }
        c = next;
    }
    return c;
}

ThemePreset ThemePresets::variant(const ThemeHues &family, const QString &variant)
{
    // One row per variant; minimum is the lowest contrast ratio an accent should have against the
    // surface.
    struct Look {
        QStringView id;
        double backgroundSaturation, backgroundLightness;
        double surfaceSaturation, surfaceLightness;
        double accentSaturation, accentLightness, minimum;
    };
    // neon-light's surface is plain white, which hsl gives for any hue at lightness 1.
    static constexpr Look looks[] = {
        {u"soft-dark", 0.20, 0.100, 0.18, 0.145, 0.45, 0.74, 3.2},
        {u"soft-light", 0.40, 0.950, 0.50, 0.985, 0.38, 0.42, 3.2},
        {u"neon-dark", 0.50, 0.045, 0.40, 0.090, 1.00, 0.58, 3.2},
        {u"neon-light", 0.55, 0.940, 0.00, 1.000, 1.00, 0.36, 4.5},
    };
    // The result is dereferenced without a check, so variant must be one of the ids in looks. A
    // name added to Tables::variants needs a row here as well.
    const Look &look =
        *std::find_if(std::begin(looks), std::end(looks), [&](const Look &l) { return l.id == variant; });
    // Darkness is read from the end of the id, so the id's ending has to agree with the
    // lightnesses in its row.
    const bool dark = variant.endsWith(u"dark");
    const auto [h1, h2, h3] = family.hues;
    // Computed before the accents, because each of them is measured against it.
    const qint64 surface = hsl(h1, look.surfaceSaturation, look.surfaceLightness);
    const auto accentOf = [&](double hue) {
        return accent(surface, dark, look.accentSaturation, look.accentLightness, look.minimum, hue);
    };
    // The id joins both names, as in fire-soft-dark.
    return preset(family.family + u'-' + variant, family.family, variant, dark,
                  hsl(h1, look.backgroundSaturation, look.backgroundLightness), surface, accentOf(h1),
                  accentOf(h2), accentOf(h3));
}

} // namespace vintari
