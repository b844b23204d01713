// The interface's colour scheme: the 36 Material colour roles that views name, made from a 22-role
// palette, and the rules that pick the palette for a theme mode.
#pragma once

#include "data/model/Settings.h"

#include <QColor>

#include <optional>

namespace vintari {

// Its roles are writable properties so that the palette's roles can be copied in by name.
struct ColorScheme {
    Q_GADGET
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
    Q_PROPERTY(QColor tertiary MEMBER tertiary)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface)
    Q_PROPERTY(QColor inverseOnSurface MEMBER inverseOnSurface)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest)
    Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim)
public:
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor inversePrimary;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor surfaceTint;
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor outline;
    QColor outlineVariant;
    QColor scrim;
    QColor surfaceBright;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor surfaceContainerLow;
    QColor surfaceContainerLowest;
    QColor surfaceDim;

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;
};

QDebug operator<<(QDebug debug, const ColorScheme &value);

// The toolkit colour with the same 32-bit ARGB value, alpha included; the bits above 31 are ignored.
[[nodiscard]] QColor toQColor(qint64 argb);

// The scheme of a palette: the 22 roles under their own names, the surface family and the inverse
// roles from them, and inversePrimary, errorContainer, onErrorContainer and scrim from a fixed
// baseline for a dark or a light interface.
[[nodiscard]] ColorScheme toColorScheme(const CustomThemeColors &colors, bool dark);

// Whether a theme mode gives a dark interface: SYSTEM follows the device; CUSTOM is dark when the
// custom background's luminance is below one half, or when there are no custom colours.
[[nodiscard]] bool isDarkTheme(ThemeMode mode, const std::optional<CustomThemeColors> &customColors,
                               bool systemDark);

// The custom colours in the mode CUSTOM when there are any; otherwise the built-in dark or light palette.
[[nodiscard]] CustomThemeColors themePalette(ThemeMode mode,
                                             const std::optional<CustomThemeColors> &customColors, bool dark);

} // namespace vintari
