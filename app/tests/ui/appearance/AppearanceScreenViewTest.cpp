// The appearance screen as a person sees it: which card, tile, segment and language is marked for what
// the store holds, what a tap on a card or the custom-theme tile writes, and how the cards share a row.
#include "AppearanceViewFixture.h"
#include "DrawnLook.h"

#include "ui/strings/LocalStrings.h"
#include "ui/theme/ThemePresets.h"

#include <QQmlProperty>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::waitUntil;

// Adds the whole screen to the shared fixture, with a recorder in place of the navigation to the
// theme editor.
class AppearanceScreenViewTest : public test::AppearanceViewFixture {
protected:
    void showScreen(QmlHarness::Look look = {})
    {
        // The look counts only when a window is created; with a harness already there it is
        // ignored. A test that changes the language must reset the harness first. Creating it here
        // also matters for the next step, since recorder() would otherwise make one with the
        // default look.
        if (!harness)
            harness = std::make_unique<QmlHarness>(look);
        openEditor = recorder();
        show(u"ui/appearance/AppearanceScreen.qml"_s, {{u"onOpenThemeEditor"_s, QVariant::fromValue(openEditor)}});
    }

    // Reads the visibility of the check mark inside the named card. The mark must exist in every
    // card asked about, because inside() reports a missing child as a failure.
    [[nodiscard]] bool checked(const QString &card) { return inside(card, u"presetCheck"_s)->isVisible(); }
    [[nodiscard]] int modeSegment() { return item(u"themeModeSwitch"_s)->property("selected").toInt(); }

    QJSValue openEditor;
};

TEST_F(AppearanceScreenViewTest, MarksFollowTheStoredModeAndColours)
{
    const QList<ThemePreset> ocean = ThemePresets::ofFamily(u"ocean"_s);
    const ThemePreset amoled = ThemePresets::all().first();
    CustomThemeColors own = ocean[2].colors;
    // One changed colour is enough to make the palette equal to no preset, so it counts as the
    // user's own.
    own.primary = 0xFF010203;
    struct Row {
        const char *name;
        ThemeMode mode;
        CustomThemeColors colors;
        int segment;
        bool customMarked;
        bool oceanMarked;
        bool amoledMarked;
        bool oceanOpen;
    };
    // The last row holds a preset's colours under LIGHT: nothing may be marked, since stored
    // colours count only in custom mode. Segment -1 means that no mode is highlighted.
    const Row rows[] = {
        {"a later ocean variant in use", ThemeMode::CUSTOM, ocean[2].colors, -1, false, true, false, true},
        {"the lone black theme in use", ThemeMode::CUSTOM, amoled.colors, -1, false, false, true, false},
        {"own colours", ThemeMode::CUSTOM, own, -1, true, false, false, false},
        {"light over stored preset colours", ThemeMode::LIGHT, ocean[2].colors, 1, false, false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        store(row.mode, row.colors);
        showScreen();
        // The state holder starts from defaults and learns the stored values later, so the marks
        // can be read only after this wait.
        waitHolder(row.mode, row.colors);

        EXPECT_EQ(modeSegment(), row.segment);
        EXPECT_EQ(harness->isShown(u"customThemeCheck"_s), row.customMarked);
        // The check and the chevron take turns on the custom tile: exactly one of them is shown.
        EXPECT_EQ(harness->isShown(u"customThemeChevron"_s), !row.customMarked);
        EXPECT_EQ(checked(u"family_ocean"_s), row.oceanMarked);
        EXPECT_EQ(checked(u"preset_amoled"_s), row.amoledMarked);
        // The unfolded family's variants show under its row, the one in use marked.
        EXPECT_EQ(harness->find(u"preset_"_s + ocean[3].id) != nullptr, row.oceanOpen);
        if (row.oceanOpen) {
            EXPECT_TRUE(checked(u"preset_"_s + ocean[2].id));
            EXPECT_FALSE(checked(u"preset_"_s + ocean[0].id));
            EXPECT_EQ(QQmlProperty::read(inside(u"family_ocean"_s, u"presetBorder"_s), u"border.width"_s).toInt(), 2);
        }
        // A new window for each row keeps a family unfolded in one row from still being open in
        // the next.
        harness.reset();
    }
}

TEST_F(AppearanceScreenViewTest, AFamilyCardShowsItsActiveVariantAndFamiliesShareARow)
{
    const QList<ThemePreset> fire = ThemePresets::ofFamily(u"fire"_s);
    // The fourth variant is used so that its background can be told from the first one's, which a
    // card without an active variant would show.
    store(ThemeMode::CUSTOM, fire[3].colors);
    showScreen();
    waitHolder(ThemeMode::CUSTOM, fire[3].colors);

    QQuickItem *card = item(u"family_fire"_s);
    EXPECT_EQ(card->property("name").toString(), LocalStrings::instance().strings().themePresetNames.value(u"fire"_s));
    // The card's background is the active variant's, not the family's first.
    const QRectF area = harness->geometry(u"family_fire"_s);
    // Sampled 4 above the bottom edge, which is clear of the border of width 2 on a marked card.
    EXPECT_EQ(harness->pixel(int(area.center().x()), int(area.bottom() - 4)).rgb(), QColor::fromRgba(QRgb(fire[3].colors.background)).rgb());

    // Three families take equal shares of the content's width, 10 apart.
    const QRectF ocean = harness->geometry(u"family_ocean"_s);
    const QRectF forest = harness->geometry(u"family_forest"_s);
    EXPECT_NEAR(area.width(), ocean.width(), 0.5);
    EXPECT_NEAR(ocean.width(), forest.width(), 0.5);
    // The three cards and their two gaps of 10 fill the window's width less 32, so each card gets
    // (WIDTH - 32 - 20) / 3.
    EXPECT_NEAR(forest.right() - area.left(), test::QmlHarness::WIDTH - 32, 0.5);
    // The variants go two to a row, each half of it.
    const QRectF variant = harness->geometry(u"preset_"_s + fire[0].id);
    EXPECT_NEAR(variant.width(), (test::QmlHarness::WIDTH - 32 - 10) / 2.0, 0.5);
}

TEST_F(AppearanceScreenViewTest, TappingTheFamilyInUseOnlyUnfoldsAndAnotherAppliesItsFirstTheme)
{
    const QList<ThemePreset> ocean = ThemePresets::ofFamily(u"ocean"_s);
    const QList<ThemePreset> forest = ThemePresets::ofFamily(u"forest"_s);
    store(ThemeMode::CUSTOM, ocean[1].colors);
    showScreen();
    waitHolder(ThemeMode::CUSTOM, ocean[1].colors);

    // Tapped twice to show that the card is no toggle: the family stays open, and the colours stay
    // those of the second variant instead of falling back to the first.
    tap(u"family_ocean"_s);
    tap(u"family_ocean"_s);
    EXPECT_NE(harness->find(u"preset_"_s + ocean[3].id), nullptr);
    EXPECT_EQ(viewModel->customColors().value(), ocean[1].colors);

    tap(u"family_forest"_s);
    waitHolder(ThemeMode::CUSTOM, forest[0].colors);
    EXPECT_NE(harness->find(u"preset_"_s + forest[3].id), nullptr);
    // Only one family is open at a time, so the ocean variants leave when the forest ones appear.
    EXPECT_EQ(harness->find(u"preset_"_s + ocean[3].id), nullptr);

    // A mode leaves no theme in use: the variants fold away.
    tap(u"themeModeSwitch"_s);
    waitHolder(ThemeMode::LIGHT, forest[0].colors);
    EXPECT_EQ(harness->find(u"preset_"_s + forest[3].id), nullptr);
    EXPECT_EQ(modeSegment(), 1);
    EXPECT_EQ(callCount(openEditor), 0);
}

TEST_F(AppearanceScreenViewTest, TheCustomTileStoresCustomOnlyWhenNeededAndOpensTheEditor)
{
    const CustomThemeColors fire = ThemePresets::ofFamily(u"fire"_s)[0].colors;
    // Dark mode over a preset's colours: the tile has to change the mode alone. The fire card is
    // then marked, because the untouched colours match a preset again.
    store(ThemeMode::DARK, fire);
    showScreen();
    waitHolder(ThemeMode::DARK, fire);

    tap(u"customThemeTile"_s);
    EXPECT_EQ(callCount(openEditor), 1);
    waitHolder(ThemeMode::CUSTOM, fire);
    EXPECT_TRUE(checked(u"family_fire"_s));

    // Custom mode is already stored now, so the second tap only opens the editor again and leaves
    // mode and colours as they were.
    tap(u"customThemeTile"_s);
    EXPECT_EQ(callCount(openEditor), 2);
    EXPECT_EQ(viewModel->settings().value().themeMode, ThemeMode::CUSTOM);
    EXPECT_EQ(viewModel->customColors().value(), fire);
}

TEST_F(AppearanceScreenViewTest, LanguageRowsShowTheStoredLanguageAndWriteTheTappedOne)
{
    showScreen();
    // Nothing was stored, so this waits for the defaults, dark mode and the dark palette.
    waitHolder(ThemeMode::DARK, DefaultThemeColors::Dark);
    const Strings &ru = LocalStrings::instance().strings();
    // The rows are named by position: 2 is Arabic and 4 is Portuguese.
    EXPECT_EQ(item(u"language4"_s)->property("label").toString(), ru.text(u"languagePt"_s));
    EXPECT_TRUE(item(u"language0"_s)->property("selected").toBool());

    tap(u"language2"_s);
    // The setting changes first and the rows follow through their bindings, hence the settle after
    // the wait.
    waitUntil([&] { return viewModel->settings().value().language == AppLanguage::AR; });
    harness->settle();
    EXPECT_TRUE(item(u"language2"_s)->property("selected").toBool());
    EXPECT_FALSE(item(u"language0"_s)->property("selected").toBool());
}

TEST_F(AppearanceScreenViewTest, SectionAndColourGroupTitlesStartAtTheLeadingEdgeInBothDirections)
{
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        const bool rightToLeft = language == AppLanguage::AR;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        // The inset of a title's drawn line from the leading edge of the block under it.
        const auto inset = [&](const QString &title, const QRectF &block) {
            // Measured on the pixels drawn, since a text item can be wider than its line and its
            // geometry would hide a wrong alignment.
            const QRect drawn = test::drawnTextRect(harness->grab(), item(title));
            // QRect::right() is the last pixel inside, while QRectF::right() is the edge past it,
            // so 1 is taken off. With a block ending at 374 and the last drawn pixel at 369, the
            // inset is 374 - 1 - 369 = 4.
            return rightToLeft ? block.right() - 1 - drawn.right() : drawn.left() - block.left();
        };
        harness.reset();
        showScreen({.language = language});
        harness->settle();
        EXPECT_NEAR(inset(u"themeSectionTitle"_s, harness->geometry(u"themeModeSwitch"_s)), 4, 2);

        harness.reset();
        // Made here with the language, because show() called without a look would create a window
        // with the default one.
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        show(u"ui/appearance/CustomThemeEditorScreen.qml"_s);
        harness->settle();
        QQuickItem *group = item(u"groupTitle"_s);
        ASSERT_NE(group, nullptr);
        // The group's parent stands for the block. Its rectangle is mapped to the scene so that it
        // shares coordinates with the grabbed picture.
        const QRectF section = group->parentItem()->mapRectToScene(
            QRectF(0, 0, group->parentItem()->width(), group->parentItem()->height()));
        EXPECT_NEAR(inset(u"groupTitle"_s, section), 4, 2);
    }
}

} // namespace
} // namespace vintari
