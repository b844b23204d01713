/*
 * Checks the rules behind the appearance screen without any view: which preset counts as in use,
 * how the preset cards are laid out in rows, and which family is unfolded. The layout tests turn a
 * block of cards into short strings, so a whole arrangement is compared at once. The folding test
 * drives a single object through a sequence of followed themes and taps, and each expectation
 * depends on the steps before it. The last test covers captions whose text is absent from the
 * string table.
 */
#include "ui/appearance/AppearanceRules.h"

#include "ui/theme/ColorMath.h"

#include "../../data/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// The id must belong to one of the presets, because the search result is dereferenced without
// comparing it with the end.
const ThemePreset &presetOf(const QString &id)
{
    const QList<ThemePreset> &all = ThemePresets::all();
    return *std::find_if(all.begin(), all.end(), [&](const ThemePreset &p) { return p.id == id; });
}

// "name" per card, " *" when selected, " ^" when open; cards of one row joined by " | ".
QStringList layout(const PresetsBlock &block)
{
    // A card that is both selected and open reads "name * ^", with the marks in that order.
    QStringList rows;
    for (const PresetRow &row : block.rows) {
        QStringList cards;
        for (const PresetCard &card : row.cards)
            cards.append(card.name + (card.selected ? u" *"_s : u""_s) + (card.open ? u" ^"_s : u""_s));
        rows.append(cards.join(u" | "_s));
    }
    return rows;
}

TEST(AppearanceRulesTest, TheThemeInUseIsTheFirstEqualPresetAndOnlyInCustomMode)
{
    const ThemePreset &second = ThemePresets::all()[5];
    EXPECT_EQ(activePreset(ThemeMode::CUSTOM, second.colors), second);
    EXPECT_EQ(activePreset(ThemeMode::LIGHT, second.colors), std::nullopt);
    // The default dark palette equals no preset, so even custom mode finds none in use.
    EXPECT_EQ(activePreset(ThemeMode::CUSTOM, DefaultThemeColors::Dark), std::nullopt);

    // Two themes with the same colours: the earlier one counts.
    ThemePreset twin = second;
    twin.id = u"twin"_s;
    // The third argument is the list to search. The twin differs from the other preset by id alone
    // and stands before it, so a search from the back would return the wrong one.
    EXPECT_EQ(activePreset(ThemeMode::CUSTOM, second.colors, {ThemePresets::all()[0], twin, second}), twin);

    // The segments run SYSTEM 0, LIGHT 1, DARK 2. Custom has no segment and gives -1.
    EXPECT_EQ(themeModeIndex(ThemeMode::SYSTEM), 0);
    EXPECT_EQ(themeModeIndex(ThemeMode::DARK), 2);
    EXPECT_EQ(themeModeIndex(ThemeMode::CUSTOM), -1);
    EXPECT_EQ(themeModeAt(1), ThemeMode::LIGHT);
}

TEST(AppearanceRulesTest, FamiliesFillRowsOfThreeWithTheOpenFamilysVariantsInRowsOfTwo)
{
    Strings strings = stringsEn();
    // With its name gone, the lilac family's card has to show the bare key, as the last expected
    // row does.
    strings.themePresetNames.remove(u"lilac"_s);
    const ThemePreset active = ThemePresets::ofFamily(u"ocean"_s)[2];
    const PresetsBlock block = presetsBlock(ThemeMode::CUSTOM, active, u"ocean"_s, strings);
    const QString amoled = strings.themePresetNames.value(u"amoled"_s);
    const auto name = [&](const char *key) { return strings.themePresetNames.value(QString::fromLatin1(key)); };
    // The variant rows are put in right after the row that holds the open family, before the next
    // families. The active variant has index 2, which in rows of two is the first card of the
    // second row, hence the mark on neon-dark.
    EXPECT_EQ(layout(block), (QStringList{
                                 amoled,
                                 name("fire") + u" | "_s + name("ocean") + u" * ^ | "_s + name("forest"),
                                 name("soft-dark") + u" | "_s + name("soft-light"),
                                 name("neon-dark") + u" * | "_s + name("neon-light"),
                                 name("sunset") + u" | "_s + name("lavender") + u" | lilac"_s,
                             }));
    EXPECT_EQ(block.rows[1].cards[1].preset, active) << "a family card shows its active variant";
    EXPECT_FALSE(block.customSelected);

    const PresetsBlock custom = presetsBlock(ThemeMode::CUSTOM, std::nullopt, std::nullopt, strings);
    EXPECT_TRUE(custom.customSelected);
    // With no family open, the two variant rows drop out of the five above: one row for the lone
    // preset and two of three families remain.
    EXPECT_EQ(custom.rows.size(), 3);
    // Having no preset in use is not enough: the custom mark also needs custom mode.
    EXPECT_FALSE(presetsBlock(ThemeMode::DARK, std::nullopt, std::nullopt, strings).customSelected);
}

TEST(AppearanceRulesTest, TheOpenFamilyFollowsTheThemeInUseAndTaps)
{
    PresetFolding folding;
    const ThemePreset forest3 = ThemePresets::ofFamily(u"forest"_s)[3];
    folding.follow(forest3);
    EXPECT_EQ(folding.openFamily(), u"forest"_s);

    // The family in use only unfolds: nothing is applied.
    const PresetCard forestCard{PresetCardKind::Family, forest3, u"Forest"_s, true, true};
    EXPECT_EQ(folding.tap(forestCard), std::nullopt);
    EXPECT_EQ(folding.openFamily(), u"forest"_s);

    // Another family unfolds at once and applies its first variant.
    const PresetCard fireCard{PresetCardKind::Family, ThemePresets::ofFamily(u"fire"_s)[0], u"Fire"_s};
    EXPECT_EQ(folding.tap(fireCard), ThemePresets::ofFamily(u"fire"_s)[0]);
    EXPECT_EQ(folding.openFamily(), u"fire"_s);
    // Following the same theme again must not undo the tap. The folding reacts to a change of
    // theme, and the last one followed is still forest3.
    folding.follow(forest3);
    EXPECT_EQ(folding.openFamily(), u"fire"_s) << "the theme in use did not change";

    const PresetCard variant{PresetCardKind::Variant, ThemePresets::ofFamily(u"fire"_s)[2], u"x"_s};
    EXPECT_EQ(folding.tap(variant), variant.preset);
    EXPECT_EQ(folding.openFamily(), u"fire"_s);

    // A single preset belongs to no family, so tapping it applies it and folds whatever was open.
    const PresetCard amoled{PresetCardKind::Single, presetOf(u"amoled"_s), u"x"_s};
    EXPECT_EQ(folding.tap(amoled), amoled.preset);
    EXPECT_EQ(folding.openFamily(), std::nullopt);

    folding.follow(ThemePresets::ofFamily(u"lilac"_s)[1]);
    EXPECT_EQ(folding.openFamily(), u"lilac"_s);
    folding.follow(std::nullopt);
    EXPECT_EQ(folding.openFamily(), std::nullopt) << "choosing LIGHT folds the variants away";
    // A fresh object shows that following a lone preset opens nothing by itself, rather than
    // merely keeping an earlier folded state.
    PresetFolding fresh;
    fresh.follow(presetOf(u"amoled"_s));
    EXPECT_EQ(fresh.openFamily(), std::nullopt);
}

TEST(AppearanceRulesTest, CaptionsFallBackToTheirKeysAndPortugueseIsAKeyedText)
{
    Strings strings = stringsEn();
    EXPECT_EQ(presetCaption(strings, u"no-such-theme"_s), u"no-such-theme"_s);
    EXPECT_EQ(languageLabel(strings, AppLanguage::FR), strings.languageFr);
    EXPECT_EQ(languageLabel(strings, AppLanguage::PT), strings.text(u"languagePt"_s));
    // Portuguese is looked up by key in the texts, so removing the entry yields the key. French
    // comes from a field of its own and has no such fallback here.
    strings.texts.remove(u"languagePt"_s);
    EXPECT_EQ(languageLabel(strings, AppLanguage::PT), u"languagePt"_s);
}

} // namespace
} // namespace vintari
