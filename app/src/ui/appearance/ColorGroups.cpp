/*
 * Cuts the flat table COLOR_ROLES into titled groups and lets each entry read or replace one field
 * of a palette through its role's pointer to member. The key taken from an entry is what the name
 * and hint lookups expect.
 */
#include "ui/appearance/ColorGroups.h"

#include "data/model/RecordSupport.h"
#include "ui/appearance/ColorMathHsv.h"

#include <QDebug>

namespace vintari {

QString ColorEntry::key() const
{
    // A default-made entry has no role and gives an empty key. The length is passed along, so the
    // name needs no terminating zero.
    return role ? QString::fromLatin1(role->name.data(), qsizetype(role->name.size())) : QString();
}

qint64 ColorEntry::getValue(const CustomThemeColors &colors) const
{
    // Needs an entry made from a ColorRole, as does setValue: the role is dereferenced here.
    return colors.*(role->member);
}

CustomThemeColors ColorEntry::setValue(const CustomThemeColors &colors, qint64 argb) const
{
    CustomThemeColors changed = colors;
    changed.*(role->member) = argb;
    return changed;
}

QList<ColorGroup> buildColorGroups(const Strings &strings)
{
    // The counts must add up to the table's length, 4 + 4 + 4 + 2 + 6 + 2 = 22, and follow its
    // order; a role added to the table needs its group's count raised.
    const std::pair<const QString *, qsizetype> sizes[] = {
        {&strings.colorGroupMain, 4},    {&strings.colorGroupSecondary, 4}, {&strings.colorGroupTertiary, 4},
        {&strings.colorGroupError, 2},   {&strings.colorGroupSurface, 6},   {&strings.colorGroupOutline, 2},
    };
    QList<ColorGroup> groups;
    auto role = COLOR_ROLES.begin();
    for (const auto &[title, count] : sizes) {
        ColorGroup group{*title, {}};
        for (qsizetype i = 0; i < count; ++i)
            group.entries.append(ColorEntry(*role++));
        groups.append(std::move(group));
    }
    Q_ASSERT(role == COLOR_ROLES.end());
    return groups;
}

QString colorRoleName(const Strings &strings, const QString &key)
{
    return strings.colorRoleNames.value(key, key);
}

std::optional<QString> colorRoleHint(const Strings &strings, const QString &key)
{
    const auto hint = strings.colorRoleHints.constFind(key);
    return hint == strings.colorRoleHints.cend() ? std::nullopt : std::optional<QString>(*hint);
}

QString colorHexText(qint64 argb)
{
    return QLatin1Char('#') + hexOf(argb);
}

QDebug operator<<(QDebug debug, const ColorEntry &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ColorGroup &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
