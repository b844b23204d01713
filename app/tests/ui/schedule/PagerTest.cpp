#include "ui/schedule/PageChangeReporter.h"
#include "ui/schedule/PagerMath.h"

#include "../../di/ContainerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vintari {
namespace {

using platform::json::Json;

const QDate WEDNESDAY(2025, 11, 5);

TEST(PagerMathTest, PagesAndDatesOfTheWeekAroundAWednesday)
{
    EXPECT_EQ(pageOfDate(WEDNESDAY, QDate(2025, 11, 3)), 4998);
    EXPECT_EQ(pageOfDate(WEDNESDAY, QDate(2025, 11, 9)), 5004);
    EXPECT_EQ(dateForPage(WEDNESDAY, 4998), QDate(2025, 11, 3));
    EXPECT_EQ(dateForPage(WEDNESDAY, 0), WEDNESDAY.addDays(-5000));
    // Not clamped: the next-lesson card may lie beyond the last page.
    EXPECT_EQ(pageOfDate(WEDNESDAY, WEDNESDAY.addDays(6000)), 11000);
}

TEST(PagerMathTest, WeekSwipeStaysOnThePager)
{
    struct Row {
        int current, weeks, target;
    };
    for (const Row &row : std::vector<Row>{{5000, 1, 5007}, {5000, -1, 4993}, {9998, 1, 10000}, {3, -1, 0}}) {
        EXPECT_EQ(weekSwipeTarget(row.current, row.weeks), row.target) << row.current << " " << row.weeks;
    }
}

TEST(PagerMathTest, PickerConfirmAndSelection)
{
    EXPECT_EQ(pickerSelectionOf(QDate(1970, 1, 2)), MSECS_PER_DAY);
    EXPECT_EQ(pickerConfirmPage(pickerSelectionOf(WEDNESDAY), WEDNESDAY), 5000);
    // Any instant of the picked UTC day selects it.
    EXPECT_EQ(pickerConfirmPage(pickerSelectionOf(WEDNESDAY.addDays(3)) + MSECS_PER_DAY - 1, WEDNESDAY), 5003);
    EXPECT_EQ(pickerConfirmPage(pickerSelectionOf(WEDNESDAY.addDays(20000)), WEDNESDAY), 10000);
    EXPECT_EQ(pickerConfirmPage(pickerSelectionOf(WEDNESDAY.addDays(-20000)), WEDNESDAY), 0);
    EXPECT_EQ(pickerConfirmPage(std::nullopt, WEDNESDAY), std::nullopt);
    EXPECT_EQ(pickerLocaleTag(QStringLiteral("en")), QStringLiteral("en-RU"));
}

class PageChangeReporterTest : public test::ContainerFixture {
protected:
    [[nodiscard]] QStringList sources()
    {
        QStringList found;
        for (const Json &event : postedEvents()) {
            if (event.value("name", "") != "day_swipe")
                continue;
            EXPECT_EQ(event.value("screen", ""), "Schedule");
            found.append(QString::fromStdString(event.at("extra").at("source").get<std::string>()));
        }
        return found;
    }
};

TEST_F(PageChangeReporterTest, ReportsEachSettledChangeWithItsCause)
{
    PageChangeReporter reporter;
    reporter.settledPageChanged(5000); // the screen's first page: nothing
    reporter.settledPageChanged(5001); // a swipe forward
    reporter.settledPageChanged(5000); // and back
    reporter.settledPageChanged(4996); // a tap on the strip's Monday

    reporter.setSwipeSource(QStringLiteral("strip"));
    reporter.settledPageChanged(weekSwipeTarget(4996, 1));
    reporter.setSwipeSource(QStringLiteral("home"));
    reporter.settledPageChanged(5000); // one report however many pages the scroll passed

    reporter.setSwipeSource(QStringLiteral("calendar"));
    reporter.settledPageChanged(5000); // the date already shown: no move, and the source is dropped
    EXPECT_TRUE(reporter.swipeSource().isEmpty());
    reporter.settledPageChanged(5002);

    EXPECT_EQ(sources(), (QStringList{"next", "prev", "prev", "strip", "home", "next"}));
}

} // namespace
} // namespace vintari
