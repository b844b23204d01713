/*
 * Works out the preset cards from the stored mode and colours, and keeps track of the unfolded
 * family. The theme found by activePreset goes to presetsBlock, which marks the cards by it, and
 * to PresetFolding::follow, which unfolds or folds by it. A tap changes the folding at once but
 * only returns the theme to apply; storing it is the caller's part. presetsBlock keeps nothing
 * between calls and takes the open family as an argument, so it has to be called again after
 * either input changes.
 */
#include "ui/appearance/AppearanceRules.h"

#include "data/model/RecordSupport.h"

#include <QDebug>

#include <algorithm>

namespace vintari {

namespace {

// The order gives the index in both directions: DARK is 2 in themeModeIndex and 2 gives DARK in
// themeModeAt.
constexpr ThemeMode SWITCH_MODES[] = {ThemeMode::SYSTEM, ThemeMode::LIGHT, ThemeMode::DARK};
constexpr qsizetype FAMILIES_PER_ROW = 3;
constexpr qsizetype VARIANTS_PER_ROW = 2;

bool inFamily(const std::optional<ThemePreset> &active, const QString &family)
{
    return active && active->family == family;
}

void appendInRows(QList<PresetRow> &rows, const QList<PresetCard> &cards, qsizetype perRow)
{
    // mid() shortens the last row by itself: five cards at two per row give rows of 2, 2 and 1,
    // and no cards give no row.
    for (qsizetype start = 0; start < cards.size(); start += perRow)
        rows.append(PresetRow{cards.mid(start, perRow)});
}

} // namespace

std::optional<ThemePreset> activePreset(ThemeMode mode, const CustomThemeColors &colors,
                                        const QList<ThemePreset> &presets)
{
    // In another mode the stored custom colours may still equal a preset's, but they are not the
    // ones in use.
    if (mode != ThemeMode::CUSTOM)
        return std::nullopt;
    const auto found =
        std::find_if(presets.begin(), presets.end(), [&](const ThemePreset &p) { return p.colors == colors; });
    return found == presets.end() ? std::nullopt : std::optional<ThemePreset>(*found);
}

int themeModeIndex(ThemeMode mode)
{
    const auto found = std::find(std::begin(SWITCH_MODES), std::end(SWITCH_MODES), mode);
    return found == std::end(SWITCH_MODES) ? -1 : int(found - std::begin(SWITCH_MODES));
}

ThemeMode themeModeAt(int index)
{
    // Callers check the range themselves, since Q_ASSERT does nothing in release builds; the -1 of
    // themeModeIndex must not come here.
    Q_ASSERT(index >= 0 && index < int(std::size(SWITCH_MODES)));
    return SWITCH_MODES[index];
}

QString presetCaption(const Strings &strings, const QString &key)
{
    return strings.themePresetNames.value(key, key);
}

QString languageLabel(const Strings &strings, AppLanguage language)
{
    switch (language) {
    case AppLanguage::RU:
        return strings.languageRu;
    case AppLanguage::EN:
        return strings.languageEn;
    case AppLanguage::AR:
        return strings.languageAr;
    case AppLanguage::FR:
        return strings.languageFr;
    case AppLanguage::PT:
        break;
    }
    return strings.text(QStringLiteral("languagePt"));
}

PresetsBlock presetsBlock(ThemeMode mode, const std::optional<ThemePreset> &active,
                          const std::optional<QString> &openFamily, const Strings &strings)
{
    PresetsBlock block;
    QList<QString> several;
    for (const QString &family : ThemePresets::families()) {
        const QList<ThemePreset> presets = ThemePresets::ofFamily(family);
        // These families wait for the second loop, so the single cards come first whatever the
        // order of families().
        if (presets.size() != 1) {
            several.append(family);
            continue;
        }
        block.rows.append(PresetRow{{PresetCard{PresetCardKind::Single, presets.first(),
                                                presetCaption(strings, family), presets.first() == active, false}}});
    }
    // With families A, B, C, D and B open, the rows are A B C, then B's variants in twos, then D.
    for (qsizetype start = 0; start < several.size(); start += FAMILIES_PER_ROW) {
        const QList<QString> chunk = several.mid(start, FAMILIES_PER_ROW);
        PresetRow row;
        for (const QString &family : chunk) {
            const QList<ThemePreset> presets = ThemePresets::ofFamily(family);
            // Each preset is compared with the optional itself, so without a theme in use nothing
            // matches and the first preset is shown.
            const auto shown = std::find(presets.begin(), presets.end(), active);
            row.cards.append(PresetCard{PresetCardKind::Family, shown == presets.end() ? presets.first() : *shown,
                                        presetCaption(strings, family), inFamily(active, family),
                                        openFamily == family});
        }
        block.rows.append(row);
        // The variants go right below the row that holds their family. The id of a single-preset
        // family is in no chunk and unfolds nothing.
        if (!openFamily || !chunk.contains(*openFamily))
            continue;
        QList<PresetCard> variants;
        for (const ThemePreset &preset : ThemePresets::ofFamily(*openFamily))
            variants.append(PresetCard{PresetCardKind::Variant, preset,
                                       presetCaption(strings, preset.variant.value_or(preset.id)),
                                       preset == active, false});
        appendInRows(block.rows, variants, VARIANTS_PER_ROW);
    }
    block.customSelected = mode == ThemeMode::CUSTOM && !active;
    return block;
}

void PresetFolding::follow(const std::optional<ThemePreset> &active)
{
    // An unchanged theme keeps what taps have unfolded. seen_ is needed because active_ starts
    // empty too: a first call without a theme would otherwise count as unchanged.
    if (seen_ && active == active_)
        return;
    seen_ = true;
    active_ = active;
    openFamily_ = active && active->variant ? std::optional<QString>(active->family) : std::nullopt;
}

std::optional<ThemePreset> PresetFolding::tap(const PresetCard &card)
{
    switch (card.kind) {
    case PresetCardKind::Single:
        openFamily_.reset();
        return card.preset;
    case PresetCardKind::Family: {
        const QString family = card.preset.family;
        // Opens and never toggles, so a second tap leaves the family unfolded.
        openFamily_ = family;
        // The variant in use stays; otherwise the tap would replace it with the family's first
        // preset. active_ is set only in follow, which must therefore hear of each applied theme.
        if (inFamily(active_, family))
            return std::nullopt;
        return ThemePresets::ofFamily(family).first();
    }
    case PresetCardKind::Variant:
        // openFamily_ is left alone, so the variants stay in view after one is chosen.
        break;
    }
    return card.preset;
}

QDebug operator<<(QDebug debug, const PresetCard &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const PresetRow &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const PresetsBlock &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
