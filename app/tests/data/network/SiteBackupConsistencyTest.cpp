// The demo site and the demo backend must tell the same timetable, so that falling back to the
// backup never shows a user a different week.
#include "AsyncTestSupport.h"
#include "SiteClientsFixture.h"
#include "data/model/Exams.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/parser/ExamScheduleParser.h"
#include "data/parser/GroupNameParser.h"
#include "data/parser/ScheduleParser.h"
#include "data/parser/WeekCalendarParser.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::runTask;

// Adds nothing to its base, which supplies the site client and the backend client; it gives the
// tests below their own suite name.
class SiteBackupConsistencyTest : public test::SiteClientsFixture {};

TEST_F(SiteBackupConsistencyTest, everyDemoGroupHasTheSameWeekAndExamsOnTheSiteAndTheBackend)
{
    // The site's HTML goes through the parsers and the backend's JSON through its client. Both end
    // in the same model types, so plain equality compares them, order included.
    const QList<Group> groups = ScheduleParser::parseGroups(runTask(velt->getGroupsHtml()));
    // Stops the test when the list is too short, since the loops below would pass on an empty one.
    ASSERT_GE(groups.size(), 8);
    EXPECT_EQ(runTask(reserve->groups()), groups);

    // The automatic set-up of the calendar and the curriculum decodes every demo group's name.
    QSet<qint32> courses;
    QSet<int> forms;
    QSet<int> levels;
    // The sets collect distinct values over all groups: the demo has to cover at least four
    // courses, two forms and three levels.
    for (const Group &group : groups) {
        const std::optional<GroupNameInfo> info = GroupNameParser::parse(group.name);
        ASSERT_TRUE(info) << group.name.toStdString();
        courses.insert(info->course);
        forms.insert(static_cast<int>(info->form));
        levels.insert(static_cast<int>(info->level));
    }
    EXPECT_GE(courses.size(), 4);
    EXPECT_EQ(forms.size(), 2);
    EXPECT_EQ(levels.size(), 3);

    QSet<int> examForms;
    for (const Group &group : groups) {
        const WeekSchedule week = ScheduleParser::parseSchedule(runTask(velt->getScheduleHtml(group.id)));
        EXPECT_FALSE(week.days.isEmpty()) << group.name.toStdString();
        EXPECT_EQ(runTask(reserve->schedule(group.id)), week) << group.name.toStdString();

        const ExamScheduleState exams =
            ExamScheduleParser::parse(runTask(velt->getExamScheduleHtml(group.id)), false);
        EXPECT_EQ(runTask(reserve->exams(group.id)), exams) << group.name.toStdString();
        // index() tells which kind of exam state was parsed. Three distinct values mean that each
        // kind occurs for at least one group, so the comparison above has covered them all.
        examForms.insert(static_cast<int>(exams.index()));
    }
    EXPECT_EQ(examForms.size(), 3) << "the demo shows published, announced and missing exams";
}

TEST_F(SiteBackupConsistencyTest, theWeekCalendarAndTheParityAgree)
{
    const QList<WeekCalendarEntry> calendar = WeekCalendarParser::parse(runTask(velt->getWeekCalendarHtml()));
    // Two empty calendars would be equal, so emptiness is ruled out before comparing.
    ASSERT_FALSE(calendar.isEmpty());
    EXPECT_EQ(runTask(reserve->weekCalendar()), calendar);
    EXPECT_EQ(runTask(reserve->weekType()), ScheduleParser::parseWeekType(runTask(velt->getWeekType())));
}

} // namespace
} // namespace vintari
