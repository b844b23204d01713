// The working plan's selector and plan pages, read as fixture pairs; the demo site's plans read as
// the backend's answers for the same choices.
#include "data/parser/CurriculumParser.h"

#include "DemoPairs.h"
#include "FixturePairs.h"
#include "data/model/ModelJson.h"

namespace vintari::test {
namespace {

class CurriculumSelectorPages : public testing::TestWithParam<FixturePair> {};

TEST_P(CurriculumSelectorPages, readAsTheirOptions)
{
    EXPECT_TRUE(matchesFixture(CurriculumParser::parseSelectors(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CurriculumSelectorPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("curriculum-selectors"))),
                         fixturePairName);

class CurriculumPages : public testing::TestWithParam<FixturePair> {};

TEST_P(CurriculumPages, readAsTheirPlan)
{
    EXPECT_TRUE(matchesFixture(CurriculumParser::parseCurriculum(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CurriculumPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("curriculum"))), fixturePairName);

INSTANTIATE_TEST_SUITE_P(
    DemoSite, CurriculumPages,
    testing::ValuesIn(demoPairs(QStringLiteral("curriculum-[0-9]+-[0-9-]+-(autumn|spring)"))),
    fixturePairName);

} // namespace
} // namespace vintari::test
