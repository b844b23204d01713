/*
 * Checks how a group name splits into course, study form, level and specialty code, and how the
 * decoded result then picks a form id and specialties from the options offered. The first two
 * tests hand text to the parser's static functions. The last two build GroupNameInfo directly, so
 * they do not depend on decoding.
 */
#include "data/parser/GroupNameParser.h"

#include "../model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

TEST(GroupNameParser, NamesDecodeToCourseFormLevelAndSpecialtyCode)
{
    using enum EducationLevel;
    const StudyForm DAY = StudyForm::DAY;
    const StudyForm EVENING = StudyForm::EVENING;
    // In "1ВбАД2" the leading digit gives course 1, the Cyrillic В gives the evening form and the
    // last 2 is dropped, leaving бАД. The first letter left sets the level: Cyrillic б or п is
    // BACHELOR, м is MASTER, capitals and a Latin b are SPECIALIST. 2147483648 is one above the
    // largest signed 32-bit number and is refused.
    const std::pair<QString, std::optional<GroupNameInfo>> rows[] = {
        {u"2бАД1"_s, GroupNameInfo{2, DAY, BACHELOR, u"бАД"_s}},
        {u"1ВбАД2"_s, GroupNameInfo{1, EVENING, BACHELOR, u"бАД"_s}},
        {u"3 м СТ 1"_s, GroupNameInfo{3, DAY, MASTER, u"мСТ"_s}},
        {u"  2 В бАД 1  "_s, GroupNameInfo{2, EVENING, BACHELOR, u"бАД"_s}},
        {u"\u00a02\u3000В\u00a0бАД 1"_s, GroupNameInfo{2, EVENING, BACHELOR, u"бАД"_s}},
        {u"4пИ11"_s, GroupNameInfo{4, DAY, BACHELOR, u"пИ"_s}},
        {u"12мИ"_s, GroupNameInfo{12, DAY, MASTER, u"мИ"_s}},
        {u"2БАД1"_s, GroupNameInfo{2, DAY, SPECIALIST, u"БАД"_s}},
        {u"2bАД1"_s, GroupNameInfo{2, DAY, SPECIALIST, u"bАД"_s}},
        {u"2BбАД1"_s, GroupNameInfo{2, DAY, SPECIALIST, u"BбАД"_s}}, // a Latin B is no evening marker
        {u"2ВВАД"_s, GroupNameInfo{2, EVENING, SPECIALIST, u"ВАД"_s}},
        // Only the trailing number goes; ASCII white space goes everywhere, other spaces stay.
        {u"2бАД 1 2"_s, GroupNameInfo{2, DAY, BACHELOR, u"бАД1"_s}},
        {u"2б\u00a0АД1"_s, GroupNameInfo{2, DAY, BACHELOR, u"б\u00a0АД"_s}},
        {u""_s, std::nullopt},
        {u" \t "_s, std::nullopt},
        {u"бАД1"_s, std::nullopt},
        {u"٢бАД1"_s, std::nullopt},
        {u"2147483648бАД1"_s, std::nullopt},
        {u"12"_s, std::nullopt},
        {u"2 В "_s, std::nullopt},
        {u"2 1"_s, std::nullopt},
    };
    for (const auto &[name, info] : rows) {
        EXPECT_EQ(GroupNameParser::parse(name), info) << name.toStdString();
    }
}

TEST(GroupNameParser, SpecialtyCodeStandsBetweenTheFirstTwoSpacedHyphens)
{
    // The end of the text can close the code as a second hyphen does. No-break spaces round it are
    // trimmed, and a blank code counts as none.
    const std::pair<QString, std::optional<QString>> rows[] = {
        {u"A - B - C"_s, u"B"_s},
        {u"A - B"_s, u"B"_s},
        {u"09.03.01 - \u00a0бАД\u00a0 - Прикладная информатика"_s, u"бАД"_s},
        {u"A-B"_s, std::nullopt},
        {u"A -   - C"_s, std::nullopt},
        {u"A - "_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto &[text, code] : rows) {
        EXPECT_EQ(GroupNameParser::extractSpecialtyCode(text), code) << text.toStdString();
    }
}

TEST(GroupNameParser, FormIdIsThatOfTheDecodedFormElseOfTheFirstForm)
{
    const GroupNameInfo evening{1, StudyForm::EVENING, EducationLevel::BACHELOR, u"бАД"_s};
    const GroupNameInfo day{1, StudyForm::DAY, EducationLevel::BACHELOR, u"бАД"_s};
    // The ids are 1 for DAY and 2 for EVENING. A matching form wins over list order; an empty list
    // gives no id.
    EXPECT_EQ(evening.pickFormId({StudyForm::DAY, StudyForm::EVENING}), 2);
    EXPECT_EQ(evening.pickFormId({StudyForm::DAY}), 1);
    EXPECT_EQ(day.pickFormId({StudyForm::EVENING, StudyForm::DAY}), 1);
    EXPECT_EQ(day.pickFormId({}), std::nullopt);
}

TEST(GroupNameParser, SpecialtiesAreTheOptionsCarryingExactlyTheCode)
{
    const GroupNameInfo info{2, StudyForm::DAY, EducationLevel::BACHELOR, u"бАД"_s};
    // Option 2 is the bare code without a spaced hyphen, so it yields nothing to compare; 3
    // differs in case and 5 in length.
    const QList<SpecialtyOption> options{
        {1, u"09.03.01 - бАД - Прикладная информатика"_s},
        {2, u"бАД"_s},
        {3, u"09.03.02 - БАД - Другая"_s},
        {4, u"09.03.03 - бАД"_s},
        {5, u"09.03.04 - бАДИ - Третья"_s},
    };
    EXPECT_EQ(info.pickSpecialties(options), (QList<SpecialtyOption>{options[0], options[3]}));
    EXPECT_TRUE(info.pickSpecialties({}).isEmpty());
}
