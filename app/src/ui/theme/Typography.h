// The type scale that views name text styles by (titleLarge, bodyMedium …): Material's default scale
// in logical pixels, one sp or dp being one pixel.
#pragma once

#include <QFont>

namespace vintari {

struct TextStyle {
    Q_GADGET
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(int lineHeight MEMBER lineHeight CONSTANT)
public:
    // The application's font family at the style's size, weight and letter spacing.
    QFont font;
    // The distance between baselines of wrapped lines, in pixels.
    int lineHeight = 0;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

struct Typography {
    Q_GADGET
    Q_PROPERTY(vintari::TextStyle displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(vintari::TextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(vintari::TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(vintari::TextStyle headlineLarge MEMBER headlineLarge CONSTANT)
    Q_PROPERTY(vintari::TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(vintari::TextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(vintari::TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(vintari::TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(vintari::TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(vintari::TextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(vintari::TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(vintari::TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(vintari::TextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(vintari::TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(vintari::TextStyle labelSmall MEMBER labelSmall CONSTANT)
public:
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    friend bool operator==(const Typography &, const Typography &) = default;
};

// The default scale on the application's current font family (needs the GUI application).
[[nodiscard]] Typography defaultTypography();

} // namespace vintari
