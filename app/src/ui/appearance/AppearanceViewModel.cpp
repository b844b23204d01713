/*
 * Mirrors the repository's settings and palette flows into local state and sends each choice of
 * the user back as a task on scope_. No setter touches the mirrored state: a new value shows once
 * the followed flow delivers it. Presets and pasted themes share one path that writes two settings
 * in order, while the other operations write one.
 */
#include "ui/appearance/AppearanceViewModel.h"

#include "data/repository/SettingsRepository.h"
#include "ui/StateHolderTasks.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/ThemeShare.h"

namespace vintari {

AppearanceViewModel::AppearanceViewModel(SettingsRepository &settingsRepository, QObject *parent)
    : QObject(parent), settingsRepository(settingsRepository), _customColors(DefaultThemeColors::Dark)
{
    // The callback raises the property's NOTIFY signal; without it QML bindings would go on
    // showing the value they read first.
    followIn(scope_, settingsRepository.settings, _settings, [this] { emit settingsChanged(); });
    followIn(scope_, settingsRepository.customColorsFlow, _customColors, [this] { emit customColorsChanged(); });
}

void AppearanceViewModel::setTheme(ThemeMode mode)
{
    write([this, mode] { return settingsRepository.setThemeMode(mode); });
}

void AppearanceViewModel::setLanguage(AppLanguage lang)
{
    write([this, lang] { return settingsRepository.setLanguage(lang); });
}

void AppearanceViewModel::setCustomColors(const CustomThemeColors &colors)
{
    write([this, colors] { return settingsRepository.setCustomColors(colors); });
}

void AppearanceViewModel::applyPreset(const ThemePreset &preset)
{
    storeCustom(preset.colors);
}

bool AppearanceViewModel::pasteTheme(const QString &text)
{
    const std::optional<CustomThemeColors> colors = ThemeShare::decode(text);
    if (!colors)
        return false;
    storeCustom(*colors);
    return true;
}

void AppearanceViewModel::resetCustomColors()
{
    setCustomColors(DefaultThemeColors::Dark);
}

void AppearanceViewModel::storeCustom(const CustomThemeColors &colors)
{
    // The coroutine reads `this` and `colors` from the lambda's closure, not from its own frame,
    // so the closure has to live until the task ends.
    write([this, colors]() -> platform::Task<void> {
        // Colours go first, so that CUSTOM is not switched on over the previous palette.
        co_await settingsRepository.setCustomColors(colors);
        co_await settingsRepository.setThemeMode(ThemeMode::CUSTOM);
    });
}

// A failed write ends only its own task (a later write of it is not made), and the setting shows
// unchanged.
void AppearanceViewModel::write(std::function<platform::Task<void>()> work)
{
    launchCatching(scope_, std::move(work));
}

} // namespace vintari
