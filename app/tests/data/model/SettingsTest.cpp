/*
 * Checks the values that settings fall back to and how they are stored. Language codes resolve to
 * Russian when not recognised, while JSON records fill missing keys from the default-constructed
 * value and leave out fields equal to it when written. Malformed values are refused instead of
 * being defaulted. Changing a default therefore changes what an older, shorter stored text means
 * when read.
 */
#include "data/model/Settings.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::StringLiterals;
using platform::json::Defaults;

TEST(Settings, LanguagesByExactCodeElseRussian)
{
    struct Row {
        QString code;
        AppLanguage language;
    };
    // The match is exact: "AR" in capitals and " ar" with a space both give Russian, as do empty
    // and null codes.
    const Row rows[] = {
        {u"ru"_s, AppLanguage::RU},   {u"en"_s, AppLanguage::EN}, {u"ar"_s, AppLanguage::AR},
        {u"fr"_s, AppLanguage::FR},   {u"pt"_s, AppLanguage::PT}, {u"AR"_s, AppLanguage::RU},
        {u" ar"_s, AppLanguage::RU},  {u"de"_s, AppLanguage::RU}, {u""_s, AppLanguage::RU},
        {QString(), AppLanguage::RU},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(appLanguageFromCode(row.code), row.language) << row.code.toStdString();
    }
    EXPECT_EQ(codeOf(AppLanguage::PT), u"pt"_s);
}

TEST(Settings, DefaultsAreDarkRussianAndTeacher)
{
    EXPECT_EQ(AppSettings{}, (AppSettings{ThemeMode::DARK, AppLanguage::RU, CenterAction::TEACHER}));
    EXPECT_EQ(enumValueOf<CenterAction>(u"APPEARANCE"), CenterAction::APPEARANCE);
    // Pins the order of the entries as well as their names: NEWS must stay last.
    EXPECT_EQ(enumEntries<CenterAction>().back(), CenterAction::NEWS);
}

TEST(SettingsJson, NotificationSettingsTakeDefaultsForMissingKeys)
{
    // Only the present key differs from the defaults of 30 and 10 minutes with both switches off.
    EXPECT_EQ(read<NotificationSettings>(R"({"afterGapEnabled":true})"),
              (NotificationSettings{false, 30, true, 10}));
    EXPECT_EQ(read<NotificationSettings>("{}"), NotificationSettings());
    EXPECT_EQ(written(NotificationSettings()), u"{}"_s);
    EXPECT_EQ(
        written(NotificationSettings(), Defaults::Write),
        uR"({"firstLessonEnabled":false,"firstLessonMinutes":30,"afterGapEnabled":false,"afterGapMinutes":10})"_s);
    // The 30 equals its default and is left out, while the 5 differs from 10 and is kept, so a
    // written text need not hold a switch and its minutes together.
    EXPECT_EQ(written(NotificationSettings{true, 30, false, 5}),
              uR"({"firstLessonEnabled":true,"afterGapMinutes":5})"_s);
    EXPECT_TRUE(failsToRead<NotificationSettings>(R"({"firstLessonMinutes":null})"));
    EXPECT_TRUE(failsToRead<NotificationSettings>(R"({"firstLessonEnabled":"true"})"));
}

TEST(SettingsJson, ThePaletteDefaultsToTheDarkColours)
{
    // Colours are stored as unsigned decimal numbers. Each is above 2147483647, so a signed 32-bit
    // reader could not hold them. The comparison is on the whole text, which also pins the order
    // of the roles.
    const QString everyRole = QString::fromLatin1(
        R"({"primary":4284193749,"onPrimary":4294967295,"primaryContainer":4280765557,)"
        R"("onPrimaryContainer":4291683320,"secondary":4283215696,"onSecondary":4294967295,)"
        R"("secondaryContainer":4279974427,"onSecondaryContainer":4289058471,"tertiary":4294940672,)"
        R"("onTertiary":4294967295,"tertiaryContainer":4282263331,"onTertiaryContainer":4294954112,)"
        R"("error":4293227379,"onError":4294967295,"background":4279176975,"onBackground":4293454056,)"
        R"("surface":4279900698,"onSurface":4293454056,"surfaceVariant":4280624421,"onSurfaceVariant":4289769648,)"
        R"("outline":4282400832,"outlineVariant":4281348144})");
    EXPECT_EQ(written(CustomThemeColors(), Defaults::Write), everyRole);
    EXPECT_EQ(written(CustomThemeColors()), u"{}"_s);
    EXPECT_EQ(read<CustomThemeColors>("{}"), CustomThemeColors());

    CustomThemeColors black;
    // 0xFF000000 is 4278190080 in decimal, the number expected in the texts below; a hexadecimal
    // string is refused.
    black.primary = 0xFF000000;
    EXPECT_EQ(read<CustomThemeColors>(R"({"primary":4278190080})"), black);
    EXPECT_EQ(written(black), uR"({"primary":4278190080})"_s);
    EXPECT_TRUE(failsToRead<CustomThemeColors>(R"({"primary":"#FF000000"})"));
}

TEST(Settings, EveryColourRoleTakesPartInEqualityAndHash)
{
    const CustomThemeColors palette;
    for (const ColorRole &role : COLOR_ROLES) {
        // A fresh copy for each role, so exactly one colour differs from the palette at a time. A
        // role left out of equality or of the hash fails under its own name.
        CustomThemeColors changed = palette;
        // Reached through the role's member pointer. The colour must differ from each default, or
        // the copy would still equal the palette.
        changed.*role.member = 0xFF123456;
        EXPECT_NE(changed, palette) << role.name;
        EXPECT_NE(qHash(changed), qHash(palette)) << role.name;
        // 0xFF123456 is 4279383126. Seeing just this one key ties the role's name to its member: a
        // role paired with the wrong member would write another key.
        EXPECT_EQ(written(changed),
                  QString::fromLatin1(R"({"%1":4279383126})").arg(QLatin1String(role.name)));
        // Putting the colour back must restore both equality and the hash, since equal values have
        // to hash alike.
        changed.*role.member = palette.*role.member;
        EXPECT_EQ(changed, palette) << role.name;
        EXPECT_EQ(qHash(changed), qHash(palette)) << role.name;
    }
}
