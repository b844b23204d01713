// What the appearance screen shows and does: the ready-made theme in use, the mode switch, the preset
// cards in their rows with the unfolded family, and what a tap on a card changes.
#pragma once

#include "data/model/Settings.h"
#include "ui/strings/Strings.h"
#include "ui/theme/ThemePresets.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

// The first ready-made theme whose colours equal the custom ones, looked for only in the mode CUSTOM:
// the store keeps no preset id.
[[nodiscard]] std::optional<ThemePreset> activePreset(ThemeMode mode, const CustomThemeColors &colors,
                                                      const QList<ThemePreset> &presets = ThemePresets::all());

// The modes of the switch: SYSTEM, LIGHT, DARK. CUSTOM has no segment and gives -1.
[[nodiscard]] int themeModeIndex(ThemeMode mode);
[[nodiscard]] ThemeMode themeModeAt(int index);

// A ready-made theme's caption by family, variant or preset id; the key itself when the language
// has none.
[[nodiscard]] QString presetCaption(const Strings &strings, const QString &key);

// The language rows' labels, in the order of the languages.
[[nodiscard]] QString languageLabel(const Strings &strings, AppLanguage language);

enum class PresetCardKind { Single, Family, Variant };

struct PresetCard {
    Q_GADGET
    Q_PROPERTY(vintari::ThemePreset preset MEMBER preset CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(bool open MEMBER open CONSTANT)
public:
    PresetCardKind kind = PresetCardKind::Single;
    // The colours shown: a family card shows its active variant when it has one.
    ThemePreset preset;
    QString name;
    bool selected = false;
    bool open = false;

    friend bool operator==(const PresetCard &, const PresetCard &) = default;
};

// One row of cards sharing its width equally; a single-preset family's card fills a row alone.
struct PresetRow {
    Q_GADGET
    Q_PROPERTY(QList<vintari::PresetCard> cards MEMBER cards CONSTANT)
public:
    QList<PresetCard> cards;

    friend bool operator==(const PresetRow &, const PresetRow &) = default;
};

struct PresetsBlock {
    Q_GADGET
    Q_PROPERTY(QList<vintari::PresetRow> rows MEMBER rows CONSTANT)
    Q_PROPERTY(bool customSelected MEMBER customSelected CONSTANT)
public:
    QList<PresetRow> rows;
    // The custom-theme tile: mode CUSTOM with no ready-made theme in use.
    bool customSelected = false;

    friend bool operator==(const PresetsBlock &, const PresetsBlock &) = default;
};

// The single-preset families one per row, the other families in rows of three, and under the row of
// the unfolded family its variants in rows of two.
[[nodiscard]] PresetsBlock presetsBlock(ThemeMode mode, const std::optional<ThemePreset> &active,
                                        const std::optional<QString> &openFamily, const Strings &strings);

// Which family is unfolded. It follows the theme in use whenever that changes (on first show too),
// and taps change it in between.
class PresetFolding {
public:
    // Unfolds the family of a variant theme in use, folds everything otherwise; only when the theme
    // in use differs from the one last seen.
    void follow(const std::optional<ThemePreset> &active);

    // A tap on a card: the theme to apply, if any.
    [[nodiscard]] std::optional<ThemePreset> tap(const PresetCard &card);

    [[nodiscard]] const std::optional<QString> &openFamily() const { return openFamily_; }

private:
    bool seen_ = false;
    std::optional<ThemePreset> active_;
    std::optional<QString> openFamily_;
};

QDebug operator<<(QDebug debug, const PresetCard &value);
QDebug operator<<(QDebug debug, const PresetRow &value);
QDebug operator<<(QDebug debug, const PresetsBlock &value);

} // namespace vintari
