/*
 * Checks how DayStatusResolver turns a date and an optional AcademicCalendar into a DayStatus, and
 * how it derives the semester bounds behind that answer. Tests that need a calendar start from
 * yearCalendar() and change their own copy, so no test depends on another. Statuses are compared
 * as whole values, which means the text inside a Holiday, Vacation or Internship counts as much as
 * the case.
 */
#include "data/model/DayStatus.h"

#include "CalendarFixtures.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::StringLiterals;
using enum ActivityType;

namespace vintari {

// GoogleTest finds PrintTo by argument-dependent lookup, so this has to stand in the namespace of
// DayStatus. As a plain function it is preferred to the templates in ModelTestSupport.h.
void PrintTo(const DayStatus &status, std::ostream *out)
{
    QString text;
    // The temporary QDebug ends with this statement, which flushes its output, so text is complete
    // on the next line.
    QDebug(&text) << status;
    *out << text.toStdString();
}

} // namespace vintari

TEST(DayStatus, TheRulesApplyInTheirOrder)
{
    AcademicCalendar calendar = yearCalendar();
    // The academic internship and the vacation share 13 to 18 October. 2025-10-18 has to give the
    // internship, so among rows covering a day the earlier one decides; swapping these two would
    // break that case.
    calendar.semesters[0].activities.append(
        {row(INTERNSHIP_PRODUCTION, "2025-10-06", "2025-10-11", u"Производственная практика"_s),
         row(INTERNSHIP_ACADEMIC, "2025-10-13", "2025-10-18", u"Учебная практика"_s),
         row(VACATION, "2025-10-13", "2025-10-18", u"hidden by the row before"_s),
         row(OTHER, "2025-10-20", "2025-10-25")});
    // Theory covers the autumn; move the internships out of it so that they are the first to cover.
    calendar.semesters[0].activities.move(1, calendar.semesters[0].activities.size() - 1);
    struct Row {
        const char *date;
        DayStatus status;
    };
    // The overlaps fix the precedence. 2026-01-11 lies in the holiday range but is a Sunday, so
    // Weekend beats Holiday; 2026-01-10 lies in both the holidays and the session, so Holiday
    // beats ExamSession. Uncovered days depend on their semester: 2025-12-29 is outside because
    // its semester has dated rows, while 2026-03-02 is Regular because only the start is known.
    const Row rows[] = {
        {"2025-11-02", DayStatus::Weekend{}},                // a Sunday inside theory
        {"2026-01-11", DayStatus::Weekend{}},                // a Sunday inside the holidays
        {"2026-01-18", DayStatus::Weekend{}},                // a Sunday inside the session
        {"2025-11-04", DayStatus::Holiday{u"2025-11-04"_s}}, // one-day range
        {"2025-12-31", DayStatus::Holiday{u"2025-12-31 – 2026-01-11"_s}},
        {"2026-01-10", DayStatus::Holiday{u"2025-12-31 – 2026-01-11"_s}}, // wins over the session
        {"2026-01-12", DayStatus::ExamSession{}},
        {"2026-01-31", DayStatus::Vacation{u"Каникулы"_s}},
        {"2025-10-06", DayStatus::Internship{u"Производственная практика"_s}},
        {"2025-10-18", DayStatus::Internship{u"Учебная практика"_s}}, // a Saturday, judged like any day
        {"2025-10-21", DayStatus::Regular{}},                         // OTHER
        {"2025-11-05", DayStatus::Regular{}},                         // THEORY
        {"2025-12-29", DayStatus::NotInSemester{}},                   // uncovered, its semester is dated
        {"2025-08-29", DayStatus::NotInSemester{}},                   // before the first start
        {"2026-03-02", DayStatus::Regular{}},                         // semester known only by its start
        {"2026-09-01", DayStatus::NotInSemester{}},                   // a year after the first start
    };
    for (const Row &row : rows) {
        EXPECT_EQ(DayStatusResolver::resolve(day(row.date), calendar), row.status) << row.date;
    }
}

TEST(DayStatus, WithoutCalendarOrDatedRowsEveryDayButSundayIsRegular)
{
    AcademicCalendar undated = yearCalendar();
    for (SemesterSchedule &semester : undated.semesters) {
        // A row without an end covers no day, so clearing the ends leaves the starts in place but
        // no usable range.
        for (AcademicActivity &activity : semester.activities) {
            activity.end = std::nullopt;
        }
    }
    // Monday to Sunday of one week, all before the first start. With dated rows 2025-08-29 gives
    // NotInSemester, as the test above shows; here it has to be Regular.
    for (QDate date = day("2025-08-25"); date <= day("2025-08-31"); date = date.addDays(1)) {
        const DayStatus expected = date.dayOfWeek() == Qt::Sunday ? DayStatus(DayStatus::Weekend{})
                                                                  : DayStatus(DayStatus::Regular{});
        EXPECT_EQ(DayStatusResolver::resolve(date, std::nullopt), expected);
        EXPECT_EQ(DayStatusResolver::resolve(date, undated), expected);
    }
    // Holidays do not come from the activity rows, so they still apply when no row has a range.
    EXPECT_EQ(DayStatusResolver::resolve(day("2025-11-04"), undated),
              DayStatus(DayStatus::Holiday{u"2025-11-04"_s}));
}

TEST(DayStatus, SemesterStartsAreUniqueAndAscending)
{
    AcademicCalendar calendar = yearCalendar();
    // A header start earlier than the others has to come out first, so the list is sorted by date
    // and not by semester number.
    calendar.meta.semester2Start = day("2025-01-01");
    EXPECT_EQ(DayStatusResolver::semesterStarts(calendar),
              QList<QDate>({day("2025-01-01"), day("2025-09-01"), day("2026-02-09")}));
    // Both dates are still found without the header, so they come from the semesters' own rows.
    // When the header and a row give the same date it is listed once.
    calendar.meta.semester1Start = std::nullopt;
    calendar.meta.semester2Start = std::nullopt;
    EXPECT_EQ(DayStatusResolver::semesterStarts(calendar),
              QList<QDate>({day("2025-09-01"), day("2026-02-09")}));
    EXPECT_TRUE(DayStatusResolver::semesterStarts(AcademicCalendar{}).isEmpty());
}

// No later start closes the last semester, so it ends one year after the anchor, and that day is
// already outside: anchor 2025-09-01 gives 2026-08-31 as the last day inside. 2026-02-08 is false
// for another reason: it falls in the first semester, which has dated rows.
TEST(DayStatus, TheLastSemesterEndsAYearAfterTheAnchor)
{
    AcademicCalendar calendar = yearCalendar();
    EXPECT_TRUE(DayStatusResolver::inSemesterWithoutRanges(day("2026-02-09"), calendar));
    EXPECT_TRUE(DayStatusResolver::inSemesterWithoutRanges(day("2026-08-31"), calendar));
    EXPECT_FALSE(DayStatusResolver::inSemesterWithoutRanges(day("2026-09-01"), calendar));
    EXPECT_FALSE(DayStatusResolver::inSemesterWithoutRanges(day("2026-02-08"), calendar));
    EXPECT_FALSE(DayStatusResolver::inSemesterWithoutRanges(day("2025-08-31"), calendar));

    // Without the header's first start the anchor is the earliest start.
    calendar.meta.semester1Start = std::nullopt;
    // The earliest start is now 2025-08-25, so the limit moves from 2026-09-01 to 2026-08-25.
    calendar.semesters[0].activities.first().start = day("2025-08-25");
    EXPECT_TRUE(DayStatusResolver::inSemesterWithoutRanges(day("2026-08-24"), calendar));
    EXPECT_FALSE(DayStatusResolver::inSemesterWithoutRanges(day("2026-08-25"), calendar));
}

TEST(DayStatus, StatusesWithTextsCompareAndHashByValue)
{
    const DayStatus a = DayStatus::Vacation{u"Каникулы"_s};
    EXPECT_EQ(a, DayStatus(DayStatus::Vacation{u"Каникулы"_s}));
    // Equal values need equal hashes, or a status used as a hash key would not be found again.
    EXPECT_EQ(qHash(a), qHash(DayStatus(DayStatus::Vacation{u"Каникулы"_s})));
    // The same text under another case is a different status, so the case itself takes part in the
    // comparison.
    EXPECT_NE(a, DayStatus(DayStatus::Internship{u"Каникулы"_s}));
    EXPECT_NE(a, DayStatus(DayStatus::Vacation{u"Лето"_s}));
    EXPECT_EQ(DayStatus(DayStatus::Regular{}), DayStatus(DayStatus::Regular{}));
    EXPECT_NE(DayStatus(DayStatus::Regular{}), DayStatus(DayStatus::Weekend{}));
}
