// The pager's pages follow the schedule state holder on real repositories.
#include "ui/schedule/PageBuilder.h"

#include "ScheduleViewModelFixture.h"

#include <QSignalSpy>

namespace vintari::test {
namespace {

using namespace Qt::StringLiterals;

class SchedulePagesTest : public ScheduleViewModelTest {};

TEST_F(SchedulePagesTest, PagesFollowTheStateHoldersWeekAndEvents)
{
    cacheWeek(ivt1, storedWeek());
    follow(fullTime(ivt1));
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value() && model.schedule().value().has_value(); });

    SchedulePages pages;
    pages.setCurrentTime(QDateTime::fromMSecsSinceEpoch(NOW));
    pages.setViewModel(&model);
    const PageSpec thursday = pages.page(TODAY_PAGE + 1);
    EXPECT_EQ(thursday.form, u"day"_s);
    ASSERT_TRUE(thursday.dayPage.daySchedule);
    EXPECT_EQ(thursday.dayPage.daySchedule->lessons.first().subject, u"Из памяти"_s);
    EXPECT_EQ(thursday.dayPage.noteOwner, u"g:1187"_s);
    EXPECT_EQ(pages.lessonCount(TODAY_PAGE + 1), 1);

    // The background refresh may bump the revision first: wait for the one that brings the event.
    QSignalSpy revisions(&pages, &SchedulePages::revisionChanged);
    model.saveEvent(TODAY.addDays(1), u"09:00"_s, u"Консультация"_s, QString(), std::nullopt);
    waitFor([&] { return !revisions.isEmpty() && !pages.page(TODAY_PAGE + 1).events.isEmpty(); });
    ASSERT_EQ(pages.page(TODAY_PAGE + 1).events.size(), 1);
    EXPECT_EQ(pages.page(TODAY_PAGE + 1).dayPage.events.first().text, u"Консультация"_s);
}

} // namespace
} // namespace vintari::test
