// The 25 ready-made themes: the black one and four variants of six hue families, derived from a
// small hue table the first time any of them is read.
#pragma once

#include "data/model/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace vintari {

struct ThemePreset {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(QVariant variant READ variantValue CONSTANT)
    Q_PROPERTY(vintari::CustomThemeColors colors MEMBER colors CONSTANT)
public:
    QString id;
    QString family;
    // Absent only for a theme alone in its family.
    std::optional<QString> variant;
    CustomThemeColors colors;

    [[nodiscard]] QVariant variantValue() const { return variant ? QVariant(*variant) : QVariant(); }

    friend bool operator==(const ThemePreset &, const ThemePreset &) = default;
};

size_t qHash(const ThemePreset &value, size_t seed = 0);

// "ThemePreset(id=…, family=…, variant=…, colors=…)", "null" for an absent variant.
QDebug operator<<(QDebug debug, const ThemePreset &value);

// A hue family: the hues in degrees of the background, surface and primary accent (h1), of the
// secondary accent (h2) and of the tertiary accent (h3).
struct ThemeHues {
    QString family;
    std::array<double, 3> hues;
};

class ThemePresets {
public:
    // "soft-dark", "soft-light", "neon-dark", "neon-light".
    static const QStringList &variants();
    static const QList<ThemeHues> &hues();
    // The black theme, then each family of hues() in its four variants.
    static const QList<ThemePreset> &all();
    // The distinct families of all() in first-seen order.
    static const QStringList &families();
    // The themes of all() in that family, in order; none for an unknown family.
    static QList<ThemePreset> ofFamily(QStringView family);

private:
    struct Tables;
    static const Tables &tables();

    static ThemePreset preset(const QString &id, const QString &family, const std::optional<QString> &variant,
                              bool dark, qint64 background, qint64 surface, qint64 primary, qint64 secondary,
                              qint64 tertiary);
    static ThemePreset variant(const ThemeHues &family, const QString &variant);
    static qint64 accent(qint64 surface, bool dark, double saturation, double lightness, double minimum,
                         double hue);
};

} // namespace vintari
