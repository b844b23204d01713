// The custom-theme editor's list of the 22 colour roles: six titled groups in the palette's field
// order, and what each role's row shows.
#pragma once

#include "data/model/Settings.h"
#include "ui/strings/Strings.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

// One colour role of the editor: its key reads and replaces that role of a palette.
struct ColorEntry {
    Q_GADGET
    Q_PROPERTY(QString key READ key CONSTANT)
public:
    ColorEntry() = default;
    explicit ColorEntry(const ColorRole &role) : role(&role) {}

    [[nodiscard]] QString key() const;
    Q_INVOKABLE [[nodiscard]] qint64 getValue(const vintari::CustomThemeColors &colors) const;
    // A copy of the palette with only this role changed.
    Q_INVOKABLE [[nodiscard]] vintari::CustomThemeColors setValue(const vintari::CustomThemeColors &colors,
                                                                  qint64 argb) const;

    friend bool operator==(const ColorEntry &, const ColorEntry &) = default;

private:
    const ColorRole *role = nullptr;
};

struct ColorGroup {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QList<vintari::ColorEntry> entries MEMBER entries CONSTANT)
public:
    QString title;
    QList<ColorEntry> entries;

    friend bool operator==(const ColorGroup &, const ColorGroup &) = default;
};

// The six groups, titled in the record's language: 4, 4, 4, 2, 6 and 2 roles.
[[nodiscard]] QList<ColorGroup> buildColorGroups(const Strings &strings);

// A role's display name, or its key when the language has none.
[[nodiscard]] QString colorRoleName(const Strings &strings, const QString &key);
// A role's hint, or none.
[[nodiscard]] std::optional<QString> colorRoleHint(const Strings &strings, const QString &key);
// "#" and the six upper-case hexadecimal digits of the colour's low 24 bits; alpha is never shown.
[[nodiscard]] QString colorHexText(qint64 argb);

QDebug operator<<(QDebug debug, const ColorEntry &value);
QDebug operator<<(QDebug debug, const ColorGroup &value);

} // namespace vintari
