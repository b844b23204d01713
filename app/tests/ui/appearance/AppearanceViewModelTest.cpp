/*
 * Runs the appearance state holder against a real settings repository on a test store. Writes
 * start as tasks and finish later, so the tests wait for a condition before they compare, and
 * pause for a fixed time where nothing should happen. Stored values are read straight from the
 * store's snapshot and shown values from the holder, which keeps the two apart. Two holders on one
 * repository show that a change made through one reaches the other, and a broken folder shows what
 * a failed write leaves behind.
 */
#include "ui/appearance/AppearanceViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "StoreFixture.h"
#include "data/repository/SettingsRepository.h"
#include "platform/async/Timers.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/ThemeShare.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::waitUntil;

class AppearanceViewModelTest : public ::testing::Test {
protected:
    // Decodes the snapshot without going through the holder, so a value that is shown but not
    // stored is noticed.
    [[nodiscard]] AppSettings storedSettings() const { return SettingsRepository::settingsOf(store.store->snapshot()); }
    [[nodiscard]] CustomThemeColors storedColors() const
    {
        return SettingsRepository::customColorsOf(store.store->snapshot());
    }

    // Lets the tasks already launched run.
    static void settle()
    {
        // For checks that nothing was written there is no condition to wait for, so a delay of 30
        // ms gives launched tasks their turn.
        test::runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(30)); }());
    }

    test::StoreFixture store;
    // Must come after the store, whose object it is built on; members are initialised in the order
    // of declaration.
    SettingsRepository repository{*store.store};
};

TEST_F(AppearanceViewModelTest, ShowsTheDefaultsUntilTheStoreAnswersThenWhatIsStored)
{
    store.put(SettingsRepository::THEME_MODE, u"LIGHT"_s);
    store.put(SettingsRepository::LANGUAGE, u"ar"_s);
    AppearanceViewModel holder(repository);
    // Read before anything waits, so the stored values cannot have arrived yet: the holder has to
    // start with usable defaults.
    EXPECT_EQ(holder.settings().value(), AppSettings{});
    EXPECT_EQ(holder.customColors().value(), DefaultThemeColors::Dark);
    waitUntil([&] { return holder.settings().value().themeMode == ThemeMode::LIGHT; });
    EXPECT_EQ(holder.settings().value().language, AppLanguage::AR);
}

TEST_F(AppearanceViewModelTest, APresetStoresItsColoursThenCustomFromAnyMode)
{
    AppearanceViewModel holder(repository);
    const ThemePreset ocean = ThemePresets::ofFamily(u"ocean"_s)[1];
    const ThemePreset fire = ThemePresets::ofFamily(u"fire"_s)[0];
    holder.setTheme(ThemeMode::LIGHT);
    waitUntil([&] { return storedSettings().themeMode == ThemeMode::LIGHT; });

    holder.applyPreset(ocean);
    waitUntil([&] { return storedSettings().themeMode == ThemeMode::CUSTOM; });
    // Read as soon as the mode is custom, without a further wait. The colours must therefore be
    // stored no later than the mode, or the old palette would show in custom mode.
    EXPECT_EQ(storedColors(), ocean.colors);

    holder.applyPreset(fire);
    // The mode is custom already and tells nothing about the second preset, so this waits for the
    // colours.
    waitUntil([&] { return storedColors() == fire.colors; });
    EXPECT_EQ(storedSettings().themeMode, ThemeMode::CUSTOM);
    waitUntil([&] { return holder.customColors().value() == fire.colors; });
}

TEST_F(AppearanceViewModelTest, APasteWithoutAColourStoresNothingAndAPartialOneCompletesTheDarkPalette)
{
    AppearanceViewModel holder(repository);
    holder.setTheme(ThemeMode::LIGHT);
    waitUntil([&] { return storedSettings().themeMode == ThemeMode::LIGHT; });

    // In turn: empty text, text without JSON, a colour with too few digits, and JSON without
    // colours. Each must be refused before any write starts.
    for (const QString &text : {u""_s, u"no code here"_s, u"{\"colors\":{\"primary\":\"#12\"}}"_s, u"{\"app\":1}"_s})
        EXPECT_FALSE(holder.pasteTheme(text)) << text.toStdString();
    settle();
    EXPECT_EQ(store.text(SettingsRepository::CUSTOM_THEME_COLORS), std::nullopt);
    EXPECT_EQ(storedSettings().themeMode, ThemeMode::LIGHT);

    // The words around the JSON are skipped, the hash is optional and blanks around the digits are
    // dropped, so " 00ff00 " becomes 0xFF00FF00. Roles not named come from the dark palette even
    // though the mode is LIGHT.
    EXPECT_TRUE(holder.pasteTheme(u"Try mine: {\"colors\":{\"primary\":\"#ff0000\",\"error\":\" 00ff00 \"}} cheers"_s));
    waitUntil([&] { return storedSettings().themeMode == ThemeMode::CUSTOM; });
    CustomThemeColors expected = DefaultThemeColors::Dark;
    expected.primary = 0xFFFF0000;
    expected.error = 0xFF00FF00;
    EXPECT_EQ(storedColors(), expected);
}

TEST_F(AppearanceViewModelTest, AResetStoresTheDarkPaletteAndLeavesTheModeAndTwoHoldersAgree)
{
    AppearanceViewModel screen(repository);
    AppearanceViewModel editor(repository);
    const ThemePreset lilac = ThemePresets::ofFamily(u"lilac"_s)[3];
    editor.setCustomColors(lilac.colors);
    waitUntil([&] { return screen.customColors().value() == lilac.colors; });
    EXPECT_EQ(store.text(SettingsRepository::THEME_MODE), std::nullopt) << "colours alone leave the mode";

    screen.setTheme(ThemeMode::DARK);
    screen.resetCustomColors();
    waitUntil([&] { return editor.customColors().value() == DefaultThemeColors::Dark; });
    // A reset writes the dark palette as a value; it does not remove the key.
    EXPECT_TRUE(store.text(SettingsRepository::CUSTOM_THEME_COLORS).has_value());
    EXPECT_EQ(storedSettings().themeMode, ThemeMode::DARK);

    screen.setLanguage(AppLanguage::PT);
    waitUntil([&] { return editor.settings().value().language == AppLanguage::PT; });
    EXPECT_EQ(store.text(SettingsRepository::LANGUAGE), u"pt"_s);
}

TEST_F(AppearanceViewModelTest, AFailedWriteEndsOnlyItsOwnTask)
{
    AppearanceViewModel holder(repository);
    // With a file where the folder should be, writes to the store fail.
    store.replaceFolderWithFile();
    holder.applyPreset(ThemePresets::all().first());
    // True means that the text held a theme. It says nothing about the write, which fails
    // afterwards in its own task.
    EXPECT_TRUE(holder.pasteTheme(ThemeShare::encode(DefaultThemeColors::Light, u"1.0.1"_s)));
    settle();
    EXPECT_EQ(storedSettings(), AppSettings{});

    store.restoreFolder();
    holder.setTheme(ThemeMode::SYSTEM);
    waitUntil([&] { return holder.settings().value().themeMode == ThemeMode::SYSTEM; });
    // Reopening shows what was really saved: the later successful write must not carry along the
    // colours that failed before.
    EXPECT_EQ(store.reopened().get(SettingsRepository::CUSTOM_THEME_COLORS), std::nullopt);
}

} // namespace
} // namespace vintari
