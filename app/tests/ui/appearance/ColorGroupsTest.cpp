/*
 * Checks how the colour roles are grouped for the editor and how each row gets its value, hex
 * text, name and hint. The groups are built from a string table, which supplies the titles, while
 * the entries must be the same in each language. An entry works on a palette passed to it and
 * returns a changed copy.
 */
#include "ui/appearance/ColorGroups.h"

#include "ui/theme/ColorMath.h"

#include "../../data/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

TEST(ColorGroupsTest, SixGroupsCoverTheRolesOnceInFieldOrderWhateverTheLanguage)
{
    const QList<ColorGroup> english = buildColorGroups(stringsEn());
    QList<qsizetype> sizes;
    QStringList keys;
    for (const ColorGroup &group : english) {
        sizes.append(group.entries.size());
        for (const ColorEntry &entry : group.entries)
            keys.append(entry.key());
    }
    // 4 + 4 + 4 + 2 + 6 + 2 gives 22 entries in total.
    EXPECT_EQ(sizes, (QList<qsizetype>{4, 4, 4, 2, 6, 2}));
    QStringList fieldOrder;
    for (const ColorRole &role : COLOR_ROLES)
        fieldOrder.append(QString::fromLatin1(role.name));
    // Comparing the flattened keys as a list catches a missing, repeated or misplaced role at
    // once.
    EXPECT_EQ(keys, fieldOrder);
    EXPECT_EQ(english.first().title, u"Accent and current class"_s);
    EXPECT_EQ(english.last().title, u"Lines"_s);

    const QList<ColorGroup> russian = buildColorGroups(stringsRu());
    EXPECT_EQ(russian.first().title, stringsRu().colorGroupMain);
    for (qsizetype i = 0; i < english.size(); ++i)
        EXPECT_EQ(russian[i].entries, english[i].entries);
}

TEST(ColorGroupsTest, AnEntryReadsAndReplacesItsOwnRoleOnly)
{
    // Found by position: the fourth group's second entry, number 13 counted from zero over all
    // groups. The key is asserted next, so a reordering stops the test here.
    const ColorEntry onError = buildColorGroups(stringsEn())[3].entries[1];
    ASSERT_EQ(onError.key(), u"onError"_s);
    const CustomThemeColors dark = DefaultThemeColors::Dark;
    EXPECT_EQ(onError.getValue(dark), 0xFFFFFFFF);
    CustomThemeColors expected = dark;
    expected.onError = 0xFF00A000;
    // The whole palette is compared, so a change to any other role would fail too.
    EXPECT_EQ(onError.setValue(dark, 0xFF00A000), expected);
}

TEST(ColorGroupsTest, RowsShowSixUpperCaseDigitsAndFallBackToTheKey)
{
    EXPECT_EQ(colorHexText(DefaultThemeColors::Dark.background), u"#0F0F0F"_s);
    EXPECT_EQ(colorHexText(DefaultThemeColors::Dark.primary), u"#5B9BD5"_s);
    EXPECT_EQ(colorHexText(0xFF00A000), u"#00A000"_s);
    EXPECT_EQ(colorHexText(0xFF000000), u"#000000"_s);
    // The alpha byte is left out: 0x40 does not appear in the text.
    EXPECT_EQ(colorHexText(0x405B9BD5), u"#5B9BD5"_s);

    Strings strings = stringsEn();
    EXPECT_EQ(colorRoleName(strings, u"primary"_s), u"Accent"_s);
    EXPECT_EQ(colorRoleHint(strings, u"onError"_s), u"Not used anywhere yet"_s);
    strings.colorRoleNames.remove(u"onError"_s);
    strings.colorRoleHints.remove(u"onError"_s);
    EXPECT_EQ(colorRoleName(strings, u"onError"_s), u"onError"_s);
    // A missing name falls back to the key, but a missing hint gives no value, so no key is shown
    // as if it were an explanation.
    EXPECT_EQ(colorRoleHint(strings, u"onError"_s), std::nullopt);
}

} // namespace
} // namespace vintari
