/*
 * Checks the decisions behind the schedule screen: its title, parity line, today button, main
 * area, stale notice and the year banner's accept action. Each is called as a plain function whose
 * inputs, including today's date, the page number and the time zone, are passed in, so the tests
 * do not depend on the day or place they run in. Expected wording is taken from the same Russian
 * strings handed to the function, which keeps the checks about choice and substitution rather than
 * phrasing.
 */
#include "ui/schedule/ScreenState.h"

#include "ui/strings/Formatters.h"

#include <gtest/gtest.h>

#include <vector>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// A day in the middle of its week, 3 to 9 November, so adding 7 days lands in the neighbouring
// week and flips the parity exactly once.
const QDate WEDNESDAY(2025, 11, 5);

TEST(ScreenStateTest, TitleAndParityLineFollowTheSubjectAndTheShownDay)
{
    const Strings ru = stringsRu();
    const ScheduleSubject group = ScheduleSubject::FullTimeGroup{.id = 7, .name = u"ИВТ-21"_s};
    TeacherSubject teacherCase;
    teacherCase.displayName = u"Петров П. П."_s;
    const ScheduleSubject teacher = teacherCase;

    EXPECT_EQ(screenTitle(group, ru), u"ИВТ-21"_s);
    EXPECT_EQ(screenTitle(teacher, ru), u"Петров П. П."_s);
    EXPECT_EQ(screenTitle(std::nullopt, ru), ru.scheduleTitle);

    // Today's week is a numerator: the next week's page reads denominator.
    EXPECT_EQ(parityLine(group, WEDNESDAY, WEDNESDAY, WeekType::NUMERATOR, {}, ru), ru.numerator);
    EXPECT_EQ(parityLine(group, WEDNESDAY, WEDNESDAY.addDays(7), WeekType::NUMERATOR, {}, ru), ru.denominator);
    EXPECT_EQ(parityLine(std::nullopt, WEDNESDAY, WEDNESDAY, WeekType::DENOMINATOR, {}, ru), ru.denominator);
    // Two separate reasons for having no line: here the parity itself is unknown, while the
    // teacher below gets none even though the week is known to be a numerator. Having no subject
    // at all does not hide it.
    EXPECT_EQ(parityLine(group, WEDNESDAY, WEDNESDAY, WeekType::UNKNOWN, {}, ru), std::nullopt);
    EXPECT_EQ(parityLine(teacher, WEDNESDAY, WEDNESDAY, WeekType::NUMERATOR, {}, ru), std::nullopt);

    // Page 5000 stands for today, so the button is pointless there; 4990 is ten days earlier.
    EXPECT_FALSE(showTodayButton(5000));
    EXPECT_TRUE(showTodayButton(4990));
}

TEST(ScreenStateTest, MainAreaPrecedence)
{
    struct Row {
        const char *name;
        MainAreaInputs inputs;
        MainArea area;
    };
    // Flags a row leaves out keep their defaults. A stored schedule outranks both loading and an
    // error, so a refresh never blanks a week already on screen; without one, loading outranks the
    // error.
    const std::vector<Row> rows{
        {"first load", {.isLoading = true}, MainArea::Loading},
        {"loading beats an old error", {.isLoading = true, .hasError = true}, MainArea::Loading},
        {"failed first load", {.hasError = true}, MainArea::Error},
        {"refresh over a stored week", {.isLoading = true, .hasError = true, .hasSchedule = true}, MainArea::Pager},
        {"teacher loading with data", {.isLoading = true, .subjectDataReady = true, .nonGroupSubject = true},
         MainArea::Pager},
        {"extramural group with nothing published", {.nonGroupSubject = true}, MainArea::Pager},
        {"data ready but a full-time group without a week", {.subjectDataReady = true}, MainArea::Nothing},
        {"no subject", {}, MainArea::Nothing},
    };
    for (const Row &row : rows)
        EXPECT_EQ(mainAreaName(mainArea(row.inputs)), mainAreaName(row.area)) << row.name;
}

TEST(ScreenStateTest, StaleNoticeUsesTheDevicesZone)
{
    const Strings ru = stringsRu();
    // 10:05 UTC is 12:05 at two hours ahead, and 23:05 on 4 November at eleven hours behind, so
    // the zone can change the date as well as the hour.
    const qint64 since = QDateTime(QDate(2025, 11, 5), QTime(10, 5), QTimeZone::utc()).toMSecsSinceEpoch();
    const QString notice = staleNotice(ru, since, QTimeZone(2 * 3600));
    EXPECT_TRUE(notice.contains(dayMonth(ru, QDate(2025, 11, 5), false) + u", 12:05"_s)) << notice.toStdString();
    EXPECT_FALSE(notice.contains(u"{date}"_s));
    // Late evening in the device's zone is still the previous day there.
    EXPECT_TRUE(staleNotice(ru, since, QTimeZone(-11 * 3600)).contains(dayMonth(ru, QDate(2025, 11, 4), false) + u", 23:05"_s));
    // Known to be offline: the same date in the offline wording, not the site's.
    const QString offline = staleNotice(ru, since, QTimeZone(2 * 3600), true);
    EXPECT_EQ(offline, ru.text(u"offlineCachedFrom"_s).replace(u"{date}"_s, dayMonth(ru, QDate(2025, 11, 5), false) + u", 12:05"_s));
    EXPECT_NE(offline, notice);
}

TEST(ScreenStateTest, YearBannerAcceptsOnlyANextCourse)
{
    EXPECT_EQ(yearBannerAcceptAction(YearTransitionPrompt(NextCoursePrompt{})), YearBannerAction::Accept);
    EXPECT_EQ(yearBannerAcceptAction(YearTransitionPrompt(GraduationPrompt{})), YearBannerAction::Dismiss);
}

} // namespace
} // namespace vintari
