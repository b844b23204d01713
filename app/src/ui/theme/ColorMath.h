// The theme engine's colour arithmetic on ARGB values (0xAARRGGBB in a 64-bit integer) and the two
// built-in palettes. Results are exact to the last bit: the sources build without fused multiply-add.
#pragma once

#include "data/model/Settings.h"

#include <QtGlobal>

namespace vintari {

inline constexpr qint64 WHITE = 0xFFFFFFFF;
inline constexpr qint64 BLACK = 0xFF000000;
inline constexpr qint64 INK = 0xFF1A1A1A;

// Relative luminance (WCAG 2.0) of the red, green and blue bytes, in 0..1; alpha is ignored.
[[nodiscard]] double luminance(qint64 argb);

// Contrast ratio (WCAG 2.0) of two colours, in 1..21, symmetric.
[[nodiscard]] double contrast(qint64 a, qint64 b);

// The opaque colour of a hue in degrees (any real value, taken modulo 360), saturation and lightness
// in 0..1.
[[nodiscard]] qint64 hsl(double hue, double saturation, double lightness);

// The opaque colour t of the way from a to b, channel by channel, each truncated toward zero.
[[nodiscard]] qint64 mix(qint64 a, qint64 b, double t);

// The built-in palettes. Dark is a CustomThemeColors built without arguments.
struct DefaultThemeColors {
    static constexpr CustomThemeColors Dark{};
    static constexpr CustomThemeColors Light{
        .primary = 0xFF2D6BA8,
        .onPrimary = 0xFFFFFFFF,
        .primaryContainer = 0xFFCDE3F8,
        .onPrimaryContainer = 0xFF0E2B47,
        .secondary = 0xFF388E3C,
        .onSecondary = 0xFFFFFFFF,
        .secondaryContainer = 0xFFC8E6C9,
        .onSecondaryContainer = 0xFF1B3A1B,
        .tertiary = 0xFFE65100,
        .onTertiary = 0xFFFFFFFF,
        .tertiaryContainer = 0xFFFFE0B2,
        .onTertiaryContainer = 0xFF3E2723,
        .error = 0xFFD32F2F,
        .onError = 0xFFFFFFFF,
        .background = 0xFFF7F8FA,
        .onBackground = 0xFF1A1A1A,
        .surface = 0xFFFFFFFF,
        .onSurface = 0xFF1A1A1A,
        .surfaceVariant = 0xFFEDEFF2,
        .onSurfaceVariant = 0xFF50545C,
        .outline = 0xFFBFC4CC,
        .outlineVariant = 0xFFD9DCE0,
    };
};

} // namespace vintari
