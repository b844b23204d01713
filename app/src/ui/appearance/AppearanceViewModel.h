// The state holder of the appearance screen and the custom-theme editor: the stored settings and
// custom palette as streams, and the user's choices written back through the settings repository.
#pragma once

#include "data/model/Settings.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "ui/theme/ThemePresets.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vintari {

class SettingsRepository;

// Every operation returns at once and writes in a task of its own; what it wrote comes back through
// the streams once the store has applied it. A failed write ends its task only: a later write of the
// same task is not made.
class AppearanceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(vintari::AppSettings settings READ settingsValue NOTIFY settingsChanged)
    Q_PROPERTY(vintari::CustomThemeColors customColors READ customColorsValue NOTIFY customColorsChanged)
public:
    explicit AppearanceViewModel(SettingsRepository &settingsRepository, QObject *parent = nullptr);

    // The defaults (DARK, RU, TEACHER) until the store first answers.
    [[nodiscard]] platform::StateFlow<AppSettings> settings() const { return _settings.asStateFlow(); }
    // The built-in dark palette until the store first answers.
    [[nodiscard]] platform::StateFlow<CustomThemeColors> customColors() const
    {
        return _customColors.asStateFlow();
    }

    void setTheme(ThemeMode mode);
    void setLanguage(AppLanguage lang);
    Q_INVOKABLE void setCustomColors(const vintari::CustomThemeColors &colors);
    // Stores the theme's colours, then the mode CUSTOM.
    void applyPreset(const ThemePreset &preset);
    // Decodes the share code at once: false, and nothing stored, when it holds no usable colour;
    // otherwise stores its palette, then the mode CUSTOM.
    Q_INVOKABLE bool pasteTheme(const QString &text);
    // Stores the built-in dark palette; the mode stays as it is.
    Q_INVOKABLE void resetCustomColors();

signals:
    void settingsChanged();
    void customColorsChanged();

private:
    [[nodiscard]] AppSettings settingsValue() const { return _settings.value(); }
    [[nodiscard]] CustomThemeColors customColorsValue() const { return _customColors.value(); }
    void write(std::function<platform::Task<void>()> work);
    void storeCustom(const CustomThemeColors &colors);

    SettingsRepository &settingsRepository;
    platform::MutableStateFlow<AppSettings> _settings;
    platform::MutableStateFlow<CustomThemeColors> _customColors;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
