/*
 * Reads each page of the week-calendar folder with WeekCalendarParser::parse and compares the
 * ranges with the .json beside it; a new case needs just another pair of files.
 */
#include "data/parser/WeekCalendarParser.h"

#include "FixturePairs.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::FixturePair;

class WeekCalendarParserPages : public testing::TestWithParam<FixturePair> {};

TEST_P(WeekCalendarParserPages, readsTheRangesOfThePage)
{
    EXPECT_TRUE(
        test::matchesFixture(WeekCalendarParser::parse(test::readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, WeekCalendarParserPages,
                         testing::ValuesIn(test::fixturePairs("week-calendar")), test::fixturePairName);

} // namespace
} // namespace vintari
