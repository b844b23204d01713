// The academic calendar's levels, selector and calendar pages, read as fixture pairs; the demo site's
// calendars read as the backend's answers for the same programmes.
#include "data/parser/CalendarParser.h"

#include "DemoPairs.h"
#include "FixturePairs.h"
#include "data/model/ModelJson.h"
#include "platform/failures/Failures.h"

namespace vintari::test {
namespace {

// An empty fixture class gives each kind of page a suite of its own, so that its test body runs
// only over the pairs meant for that reader.
class LevelPages : public testing::TestWithParam<FixturePair> {};

TEST_P(LevelPages, readAsTheirLevels)
{
    EXPECT_TRUE(
        matchesFixture(CalendarParser::parseEducationLevels(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LevelPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("calendar-levels"))), fixturePairName);

class SelectorPages : public testing::TestWithParam<FixturePair> {};

TEST_P(SelectorPages, readAsTheirOptions)
{
    EXPECT_TRUE(matchesFixture(CalendarParser::parseSelectors(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SelectorPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("calendar-selectors"))),
                         fixturePairName);

class CalendarPages : public testing::TestWithParam<FixturePair> {};

TEST_P(CalendarPages, readAsTheirCalendar)
{
    EXPECT_TRUE(matchesFixture(CalendarParser::parseCalendar(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CalendarPages, testing::ValuesIn(fixturePairs(QStringLiteral("calendar"))),
                         fixturePairName);

// Runs the CalendarPages test body a second time, over the demo site. demoPairs matches the
// pattern against the whole file name before .html, so only names that continue with digits and
// hyphens after "calendar-" are taken.
INSTANTIATE_TEST_SUITE_P(DemoSite, CalendarPages,
                         testing::ValuesIn(demoPairs(QStringLiteral("calendar-[0-9-]+"))), fixturePairName);

// Builds a small calendar page with one course and one semester table holding a single dated row,
// so that the semester header is the only thing that varies between the tests.
QString calendarWithSemester(const QString &header)
{
    return QStringLiteral("<table id=\"uch_info\"><tr><th>Курс</th><td>1</td></tr></table>"
                          "<table class=\"timetable\"><tr><th colspan=\"3\">%1</th></tr>"
                          "<tr><td>01-09-2026</td><td>--</td><td>Начало семестра</td></tr></table>")
        .arg(header);
}

TEST(CalendarParser, takesSemesterNumbersUpTo32Bits)
{
    // 2147483647 is the largest signed 32-bit value, so it must come through unchanged.
    const auto calendar =
        CalendarParser::parseCalendar(calendarWithSemester(QStringLiteral("2147483647 семестр")));
    ASSERT_TRUE(calendar);
    ASSERT_EQ(calendar->semesters.size(), 1);
    EXPECT_EQ(calendar->semesters[0].number, 2147483647);
}

TEST(CalendarParser, failsThePageOnASemesterNumberBeyond32Bits)
{
    // The first header is one past the limit, the second does not fit 64 bits either, and the
    // third puts the oversized number after a readable 1. Each must throw rather than yield a
    // calendar lacking that semester.
    for (const char *header :
         {"2147483648 семестр", "99999999999999999999 Семестр", "Семестры: 1, 300000000000 семестр"}) {
        SCOPED_TRACE(header);
        EXPECT_THROW((void)CalendarParser::parseCalendar(calendarWithSemester(QString::fromUtf8(header))),
                     platform::NumberFormatError);
    }
}

} // namespace
} // namespace vintari::test
