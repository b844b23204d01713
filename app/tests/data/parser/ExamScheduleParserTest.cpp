/*
 * Reads saved exam pages with ExamScheduleParser::parse and compares the resulting state with the
 * expected one paired with each page. Group and teacher pages go through the same method, told
 * apart by its second argument.
 */
#include "data/parser/ExamScheduleParser.h"

#include "FixturePairs.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::FixturePair;

class ExamScheduleParserGroupPages : public testing::TestWithParam<FixturePair> {};

TEST_P(ExamScheduleParserGroupPages, readsTheExamStateOfThePage)
{
    const ExamScheduleState state = ExamScheduleParser::parse(test::readFixture(GetParam().page), false);
    EXPECT_TRUE(test::matchesFixture(state, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, ExamScheduleParserGroupPages,
                         testing::ValuesIn(test::fixturePairs("exams-group")), test::fixturePairName);

// Kept apart from the group suite because these pages need the flag set to true, which makes the
// parser take the subject from another column.
class ExamScheduleParserTeacherPages : public testing::TestWithParam<FixturePair> {};

TEST_P(ExamScheduleParserTeacherPages, readsTheSubjectFromTheFourthColumn)
{
    const ExamScheduleState state = ExamScheduleParser::parse(test::readFixture(GetParam().page), true);
    EXPECT_TRUE(test::matchesFixture(state, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, ExamScheduleParserTeacherPages,
                         testing::ValuesIn(test::fixturePairs("exams-teacher")), test::fixturePairName);

} // namespace
} // namespace vintari
