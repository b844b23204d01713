/*
 * Runs ScheduleParser over saved pages and over short inline answers. Whole weeks and group lists
 * go through the fixture pairs, while the parity answer and the small text classifiers are checked
 * in tables written here. The tables separate two outcomes: text that is merely unfamiliar maps to
 * UNKNOWN or OTHER, and a parity answer of the wrong shape throws.
 */
#include "data/parser/ScheduleParser.h"

#include "FixturePairs.h"
#include "platform/failures/Failures.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::FixturePair;
using test::fixturePairName;
using test::fixturePairs;
using test::matchesFixture;
using test::readFixture;

class ScheduleParserWeekPages : public testing::TestWithParam<FixturePair> {};

TEST_P(ScheduleParserWeekPages, readsTheWeekOfThePage)
{
    // The parser's return type also decides how the .json is decoded, and the two are compared as
    // records, so key order in the file does not matter.
    EXPECT_TRUE(matchesFixture(ScheduleParser::parseSchedule(readFixture(GetParam().page)), GetParam()));
}

// fixturePairName gives back names whose punctuation became "_", and GoogleTest needs them unique
// in a suite, so week-1.html and week_1.html cannot stand in one folder.
INSTANTIATE_TEST_SUITE_P(Pages, ScheduleParserWeekPages, testing::ValuesIn(fixturePairs("schedule")),
                         fixturePairName);

class ScheduleParserGroupPages : public testing::TestWithParam<FixturePair> {};

TEST_P(ScheduleParserGroupPages, readsTheGroupsOfThePage)
{
    EXPECT_TRUE(matchesFixture(ScheduleParser::parseGroups(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, ScheduleParserGroupPages, testing::ValuesIn(fixturePairs("groups")),
                         fixturePairName);

TEST(ScheduleParser, readsTheParityFromTheFirstElementOfAaData)
{
    // The first element alone decides, in either case but with no stray space: "ч " is UNKNOWN. A
    // number too large for a double, a null, an empty list or an absent aaData also gives UNKNOWN
    // instead of a failure.
    const struct {
        const char *answer;
        WeekType expected;
    } cases[] = {
        {R"({"aaData":["Ч"]})", WeekType::NUMERATOR},
        {R"({"aaData":["ч","з"]})", WeekType::NUMERATOR},
        {R"({"sEcho":1,"aaData":["з","14.12.2026"]})", WeekType::DENOMINATOR},
        {R"({"aaData":["З"]})", WeekType::DENOMINATOR},
        {R"({"aaData":["ч "]})", WeekType::UNKNOWN},
        {R"({"aaData":[1]})", WeekType::UNKNOWN},
        {R"({"aaData":[1e400,"ч"]})", WeekType::UNKNOWN},
        {R"({"aaData":["з",-1e400]})", WeekType::DENOMINATOR},
        {R"({"aaData":[null]})", WeekType::UNKNOWN},
        {R"({"aaData":[]})", WeekType::UNKNOWN},
        {R"({"iTotalRecords":0})", WeekType::UNKNOWN},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScheduleParser::parseWeekType(QString::fromUtf8(c.answer)), c.expected) << c.answer;
}

TEST(ScheduleParser, refusesAParityAnswerOfAnotherShapeAsAnIllegalArgument)
{
    // aaData itself must be a list, and a nested list or object as its first element is refused
    // where a number or null is not.
    const char *answers[] = {
        "<html><body><h1>502 Bad Gateway</h1></body></html>",
        R"(["ч"])",
        R"({"aaData":"ч"})",
        R"({"aaData":[["ч"]]})",
        R"({"aaData":[{"week":"ч"}]})",
        R"({"aaData":["ч"],7:0})",
        "",
    };
    for (const char *answer : answers)
        EXPECT_THROW((void)ScheduleParser::parseWeekType(QString::fromUtf8(answer)),
                     platform::JsonDecodingError)
            << answer;
}

TEST(ScheduleParser, classifiesLessonTypesByTheFirstMatchingStem)
{
    // "Лекция и практика" holds both stems and must come out as LECTURE, so the lecture stem has
    // to win over the practice one.
    const struct {
        const char *cell;
        LessonType expected;
    } cases[] = {
        {"Лекция", LessonType::LECTURE},
        {"ЛЕКЦИЯ (поток)", LessonType::LECTURE},
        {"Лекция и практика", LessonType::LECTURE},
        {"Практические занятия", LessonType::PRACTICE},
        {"Семинар", LessonType::PRACTICE},
        {"Лабораторная работа", LessonType::LAB},
        {"Экзамен", LessonType::OTHER},
        {"", LessonType::OTHER},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScheduleParser::parseLessonType(QString::fromUtf8(c.cell)), c.expected) << c.cell;
}

TEST(ScheduleParser, classifiesFrequenciesWithTheMonthlyRulesBeforeThePlainOnes)
{
    // "Числитель, раз в месяц" also holds the plain word, so a plain rule tried first would give
    // NUMERATOR. The monthly words without a parity give OTHER.
    const struct {
        const char *cell;
        Frequency expected;
    } cases[] = {
        {"Еженедельно", Frequency::WEEKLY},
        {"Числитель, раз в месяц", Frequency::NUMERATOR_MONTHLY},
        {"знаменатель (раз в месяц)", Frequency::DENOMINATOR_MONTHLY},
        {"Числитель", Frequency::NUMERATOR},
        {"Знаменатель", Frequency::DENOMINATOR},
        {"Раз в месяц", Frequency::OTHER},
        {"По отдельному графику", Frequency::OTHER},
        {"", Frequency::OTHER},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScheduleParser::parseFrequency(QString::fromUtf8(c.cell)), c.expected) << c.cell;
}

TEST(ScheduleParser, recognisesWeekdayNamesInAnyCaseAndSundayToo)
{
    // Text after the day's name is allowed; the abbreviation "Пн" is not recognised.
    EXPECT_TRUE(ScheduleParser::isDayOfWeek(u"Понедельник"));
    EXPECT_TRUE(ScheduleParser::isDayOfWeek(u"СУББОТА, 1 неделя"));
    EXPECT_TRUE(ScheduleParser::isDayOfWeek(u"воскресенье"));
    EXPECT_FALSE(ScheduleParser::isDayOfWeek(u"Пн"));
    EXPECT_FALSE(ScheduleParser::isDayOfWeek(u""));
}

} // namespace
} // namespace vintari
