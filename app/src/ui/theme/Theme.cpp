/*
 * Holds the theme in effect for QML and tells bindings when it changes. Nothing here applies a
 * mode by itself: the isDark and colorSchemeFor rules only compute, and their results take effect
 * once they are written through the setters. Only the device's appearance is updated from within.
 */
#include "ui/theme/Theme.h"

#include "data/model/RecordSupport.h"
#include "platform/ios/uikit/UITraitCollection.h"
#include "ui/theme/ColorMath.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <mutex>

namespace vintari {

namespace {

Q_LOGGING_CATEGORY(themeLog, "vintari.theme")

// An unknown name is a caller's typo: said once in the log, and read as the default mode.
ThemeMode modeOf(const QString &name)
{
    if (const std::optional<ThemeMode> mode = enumFromName<ThemeMode>(name)) {
        return *mode;
    }
    qCWarning(themeLog) << "No theme mode named" << name << "- using DARK";
    return ThemeMode::DARK;
}

std::optional<CustomThemeColors> colorsOf(const QVariant &value)
{
    // The type must match exactly; nothing is converted, so a map or a string counts as no
    // palette.
    if (value.metaType() == QMetaType::fromType<CustomThemeColors>()) {
        return value.value<CustomThemeColors>();
    }
    // An undefined or null value means no custom colours and passes without a warning.
    if (value.isValid() && !value.isNull()) {
        qCWarning(themeLog) << "Custom colours are not a palette:" << value;
    }
    return std::nullopt;
}

} // namespace

// The first scheme is the dark one, in step with m_dark starting as true, so views have usable
// colours before anything is set.
Theme::Theme(QObject *parent)
    : QObject(parent), m_colorScheme(toColorScheme(DefaultThemeColors::Dark, true)),
      m_typography(defaultTypography())
{
    const auto deviceDark = [] {
        return ios::UITraitCollection::currentTraitCollection().userInterfaceStyle() ==
               ios::UIUserInterfaceStyle::Dark;
    };
    m_systemDark = deviceDark();
    // The handler reads the appearance again, and emits without comparing it with the old value.
    ios::UITraitCollection::registerForUserInterfaceStyleChanges(this, [this, deviceDark] {
        m_systemDark = deviceDark();
        emit systemDarkChanged();
    });
}

void Theme::setColorScheme(const ColorScheme &scheme)
{
    // Writing an equal scheme emits nothing, which spares the bindings a needless update.
    if (scheme != m_colorScheme) {
        m_colorScheme = scheme;
        emit colorSchemeChanged();
    }
}

void Theme::setDark(bool dark)
{
    if (dark != m_dark) {
        m_dark = dark;
        emit darkChanged();
    }
}

bool Theme::isDark(const QString &themeMode, const QVariant &customColors, bool systemDark) const
{
    return isDarkTheme(modeOf(themeMode), colorsOf(customColors), systemDark);
}

ColorScheme Theme::colorSchemeFor(const QString &themeMode, const QVariant &customColors, bool dark) const
{
    return toColorScheme(themePalette(modeOf(themeMode), colorsOf(customColors), dark), dark);
}

void registerThemeTypes()
{
    static std::once_flag once;
    // One per engine, owned by it: it carries what that engine's root theme publishes.
    std::call_once(once, [] {
        qmlRegisterSingletonType<Theme>("Vintari", 1, 0, "Theme",
                                        [](QQmlEngine *, QJSEngine *) { return new Theme; });
    });
}

} // namespace vintari
