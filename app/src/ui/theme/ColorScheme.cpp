/*
 * Decides whether the interface is dark, picks the palette and widens it into the full scheme. The
 * three steps are separate functions, so the caller has to pass the same dark value to the palette
 * and the scheme for them to agree.
 */
#include "ui/theme/ColorScheme.h"

#include "data/model/RecordSupport.h"
#include "ui/theme/ColorMath.h"

#include <QMetaProperty>

namespace vintari {

QDebug operator<<(QDebug debug, const ColorScheme &value)
{
    return debugRecord(debug, value);
}

QColor toQColor(qint64 argb)
{
    return QColor::fromRgba(QRgb(argb & 0xFFFFFFFF));
}

ColorScheme toColorScheme(const CustomThemeColors &colors, bool dark)
{
    // Only these four roles of the baseline remain visible; the values are Material's baseline ones.
    ColorScheme scheme{
        .inversePrimary = toQColor(dark ? 0xFF6750A4 : 0xFFD0BCFF),
        .errorContainer = toQColor(dark ? 0xFF8C1D18 : 0xFFF9DEDC),
        .onErrorContainer = toQColor(dark ? 0xFFF9DEDC : 0xFF410E0B),
        .scrim = toQColor(BLACK),
    };
    const QMetaObject &meta = ColorScheme::staticMetaObject;
    for (const ColorRole &role : COLOR_ROLES) {
        // Roles are matched to properties by name at run time. A name without a property yields an
        // invalid QMetaProperty whose write just returns false, so a misspelt role would leave its
        // colour unset without an error.
        const QMetaProperty property = meta.property(meta.indexOfProperty(role.name.data()));
        property.writeOnGadget(&scheme, toQColor(colors.*role.member));
    }
    scheme.surfaceTint = toQColor(colors.primary);
    scheme.inverseSurface = toQColor(colors.onBackground);
    scheme.inverseOnSurface = toQColor(colors.background);
    scheme.surfaceBright = toQColor(colors.surfaceVariant);
    scheme.surfaceDim = toQColor(colors.background);
    scheme.surfaceContainer = toQColor(colors.surface);
    scheme.surfaceContainerHigh = toQColor(colors.surface);
    scheme.surfaceContainerHighest = toQColor(colors.surfaceVariant);
    scheme.surfaceContainerLow = toQColor(colors.surface);
    scheme.surfaceContainerLowest = toQColor(colors.background);
    return scheme;
}

bool isDarkTheme(ThemeMode mode, const std::optional<CustomThemeColors> &customColors, bool systemDark)
{
    switch (mode) {
    case ThemeMode::SYSTEM:
        return systemDark;
    case ThemeMode::LIGHT:
        return false;
    case ThemeMode::CUSTOM:
        return !customColors || luminance(customColors->background) < 0.5;
    case ThemeMode::DARK:
        // DARK leaves the switch and shares the final return.
        break;
    }
    return true;
}

CustomThemeColors themePalette(ThemeMode mode, const std::optional<CustomThemeColors> &customColors,
                               bool dark)
{
    // CUSTOM without colours falls through to a built-in palette; isDarkTheme answers true in that
    // case, which leads to the dark one.
    if (mode == ThemeMode::CUSTOM && customColors) {
        return *customColors;
    }
    return dark ? DefaultThemeColors::Dark : DefaultThemeColors::Light;
}

} // namespace vintari
