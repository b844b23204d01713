/*
 * Checks when the end of an academic year brings up a prompt, and whether it offers the next
 * course's group or graduation. The detector gets the date, the current group, the calendar, the
 * known groups and the dismissed year as arguments, so a test varies one of them and compares the
 * result. An empty result means that no prompt is due.
 */
#include "data/model/YearTransition.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

AcademicActivity activity(QDate start, std::optional<QDate> end, ActivityType type)
{
    return AcademicActivity{start, end, type, u"row"_s};
}

// Its last dated activity (vacations and semester starts aside) is the row without end on 5 July 2025.
AcademicCalendar calendar(const QString &year = u"2024-2025"_s)
{
    // Semester 2 is out of date order on purpose of the checks: its final entry ends on 30 June,
    // while the semester start (20 July) and the vacation (until 31 August) lie after 5 July.
    // Neither the list's end nor the plain latest date gives the expected day.
    AcademicCalendar calendar;
    calendar.meta.year = year;
    calendar.semesters = {
        SemesterSchedule{1,
                         {activity({2024, 9, 1}, QDate(2024, 12, 28), ActivityType::THEORY),
                          activity({2025, 1, 9}, QDate(2025, 1, 25), ActivityType::EXAM_SESSION)}},
        SemesterSchedule{2,
                         {activity({2025, 7, 20}, std::nullopt, ActivityType::SEMESTER_START),
                          activity({2025, 7, 6}, QDate(2025, 8, 31), ActivityType::VACATION),
                          activity({2025, 7, 5}, std::nullopt, ActivityType::OTHER),
                          activity({2025, 6, 1}, QDate(2025, 6, 30), ActivityType::INTERNSHIP_PRODUCTION)}},
    };
    return calendar;
}

const QDate lastDay(2025, 7, 5);
// These are the groups a raised name can match. There is no group of course 5, so a fourth-year
// name finds no successor.
const QList<Group> groups{{10, u"3бАД1"_s}, {11, u"2бАД1"_s}, {12, u"13бАД1"_s}, {13, u"2ВбАД2"_s}};

} // namespace

TEST(YearTransition, PromptComesTheDayAfterTheLastDatedActivity)
{
    const Group current{11, u"2бАД1"_s};
    EXPECT_EQ(YearTransitionDetector::detect(lastDay, current, calendar(), groups, std::nullopt),
              std::nullopt);
    EXPECT_EQ(YearTransitionDetector::detect(lastDay.addDays(1), current, calendar(), groups, std::nullopt),
              YearTransitionPrompt(NextCoursePrompt{current, groups[0], u"2024-2025"_s}));
}

TEST(YearTransition, NextGroupIsTheNameWithItsLeadingCourseRaised)
{
    const QDate after = lastDay.addDays(1);
    // The rest of the name must match exactly once the course is raised: 12бАД1 gives 13бАД1,
    // which is listed. 4бАД1 would need 5бАД1, and "3бАД 1" would need "4бАД 1"; neither is
    // listed, so both rows expect graduation.
    const std::pair<Group, YearTransitionPrompt> rows[] = {
        {groups[1], NextCoursePrompt{groups[1], groups[0], u"2024-2025"_s}},
        {{20, u"12бАД1"_s}, NextCoursePrompt{{20, u"12бАД1"_s}, groups[2], u"2024-2025"_s}},
        {{21, u"1ВбАД2"_s}, NextCoursePrompt{{21, u"1ВбАД2"_s}, groups[3], u"2024-2025"_s}},
        {{22, u"4бАД1"_s}, GraduationPrompt{{22, u"4бАД1"_s}, u"2024-2025"_s}},
        {{23, u"3бАД 1"_s}, GraduationPrompt{{23, u"3бАД 1"_s}, u"2024-2025"_s}},
    };
    for (const auto &[group, prompt] : rows) {
        EXPECT_EQ(YearTransitionDetector::detect(after, group, calendar(), groups, std::nullopt), prompt)
            << group.name.toStdString();
    }
    // With no groups to search, even a second-year group is told it graduates.
    EXPECT_EQ(YearTransitionDetector::detect(after, groups[1], calendar(), {}, std::nullopt),
              YearTransitionPrompt(GraduationPrompt{groups[1], u"2024-2025"_s}));
}

TEST(YearTransition, DetectorStaysSilentWithoutInputsOrForADismissedYear)
{
    const QDate after = lastDay.addDays(1);
    const Group current = groups[1];
    // A calendar that holds nothing but a vacation has no last day to count from.
    AcademicCalendar onlyVacation = calendar();
    onlyVacation.semesters = {
        SemesterSchedule{1, {activity({2025, 7, 6}, QDate(2025, 8, 31), ActivityType::VACATION)}}};

    EXPECT_EQ(YearTransitionDetector::detect(after, std::nullopt, calendar(), groups, std::nullopt),
              std::nullopt);
    EXPECT_EQ(YearTransitionDetector::detect(after, current, std::nullopt, groups, std::nullopt),
              std::nullopt);
    EXPECT_EQ(YearTransitionDetector::detect(after, current, onlyVacation, groups, std::nullopt),
              std::nullopt);
    // A name without a leading course number gives no prompt at all, unlike a numbered name whose
    // successor is missing.
    EXPECT_EQ(
        YearTransitionDetector::detect(after, Group{30, u"Аспиранты"_s}, calendar(), groups, std::nullopt),
        std::nullopt);
    EXPECT_EQ(YearTransitionDetector::detect(after, current, calendar(), groups, u"2024-2025"_s),
              std::nullopt);
    // A dismissal counts for its own year, so one for 2023-2024 does not silence the prompt of
    // 2024-2025.
    EXPECT_NE(YearTransitionDetector::detect(after, current, calendar(), groups, u"2023-2024"_s),
              std::nullopt);
    EXPECT_NE(YearTransitionDetector::detect(after, current, calendar(u""_s), groups, u""_s), std::nullopt);
}
