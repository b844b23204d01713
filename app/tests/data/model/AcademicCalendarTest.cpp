/*
 * Checks how the academic calendar answers questions about a date, and how it is stored as JSON.
 * currentPeriod and examSession run over tables of dates against calendars built with calendarOf
 * or the shared yearCalendar; now and next wrap the expected row as a period under way or still to
 * come. The JSON tests hold one stored text next to the equal value, compare them in both
 * directions, and then damage small texts to show which ones are refused.
 */
#include "data/model/AcademicCalendar.h"

#include "CalendarFixtures.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::StringLiterals;
using enum ActivityType;

namespace {

// Numbers the semesters from 1 in list order. The list is taken by value, so its rows can be moved
// into the calendar. Without semester1Start the calendar has no start date in its meta.
AcademicCalendar calendarOf(QList<QList<AcademicActivity>> semesters,
                            std::optional<QDate> semester1Start = {})
{
    AcademicCalendar calendar;
    calendar.meta.semester1Start = semester1Start;
    int number = 1;
    for (QList<AcademicActivity> &activities : semesters) {
        calendar.semesters.append({number++, std::move(activities)});
    }
    return calendar;
}

// The expected result when the date lies inside the activity, first and last day included.
AcademicPeriod now(const AcademicActivity &activity)
{
    return {activity, true};
}

// The expected result when the activity has not begun on the date asked about.
AcademicPeriod next(const AcademicActivity &activity)
{
    return {activity, false};
}

} // namespace

TEST(AcademicCalendar, CurrentPeriodOfTheYear)
{
    const AcademicCalendar calendar = yearCalendar();
    // Index 0 is the SEMESTER_START row, so the dated periods begin at index 1.
    const AcademicActivity theory = calendar.semesters[0].activities[1];
    const AcademicActivity exams = calendar.semesters[0].activities[2];
    const AcademicActivity vacation = calendar.semesters[0].activities[3];
    struct Row {
        const char *date;
        std::optional<AcademicPeriod> period;
    };
    const Row rows[] = {
        {"2025-08-15", next(theory)}, // before the year: the first row, not the bare second semester
        {"2025-09-01", now(theory)},  // first day inside
        {"2025-12-27", now(theory)},  // last day inside
        {"2025-12-28", next(exams)},  // between rows of a dated semester: the next row wins over 9 Feb
        {"2026-01-25", now(exams)},   {"2026-02-08", now(vacation)},
        {"2026-03-01", std::nullopt}, // in the second semester, known only by its start
        {"2026-08-31", std::nullopt}, // up to a year after the first semester's start
        {"2026-09-01", std::nullopt}, // after it: nothing is next
    };
    for (const Row &row : rows) {
        EXPECT_EQ(currentPeriod(calendar, day(row.date)), row.period) << row.date;
    }
}

TEST(AcademicCalendar, CurrentPeriodTakesRowsInListOrderAndIgnoresNonPeriodRows)
{
    const AcademicActivity vacation = row(VACATION, "2025-12-01", "2025-12-31");
    const AcademicActivity theory = row(THEORY, "2025-09-01", "2025-12-27");
    // Both internships start on 12 January, so the expected one is decided by list order and not
    // by the date.
    const AcademicActivity internship = row(INTERNSHIP_ACADEMIC, "2026-01-12", "2026-01-20");
    const AcademicActivity production = row(INTERNSHIP_PRODUCTION, "2026-01-12", "2026-01-30");
    const AcademicCalendar calendar = calendarOf({
        {row(SEMESTER_START, "2025-09-01", "2026-06-30"), row(OTHER, "2025-09-01", "2026-06-30"), vacation,
         theory},
        {row(EXAM_SESSION, "2026-01-05", nullptr), internship, production},
    });
    // Both rows contain 15 December: the earlier in the list wins though it starts later.
    EXPECT_EQ(currentPeriod(calendar, day("2025-12-15")), now(vacation));
    // SEMESTER_START and OTHER rows span the date but make no period; an exam row without end neither.
    EXPECT_EQ(currentPeriod(calendar, day("2026-01-05")), next(internship));
    // The last dated period ended on 30 January. The SEMESTER_START and OTHER rows run until June
    // but still give nothing.
    EXPECT_EQ(currentPeriod(calendar, day("2026-02-01")), std::nullopt);
}

TEST(AcademicCalendar, ABareSemesterStartingBeforeTheNextRowMakesATheoryPeriod)
{
    const AcademicActivity exams = row(EXAM_SESSION, "2025-12-20", "2025-12-30");
    // The second semester has only its start, while the third has a start and a dated exam row.
    // That difference decides whether a semester start can stand in for a theory period.
    const AcademicCalendar calendar = calendarOf(
        {
            {row(THEORY, "2025-09-01", "2025-10-31")},
            {row(SEMESTER_START, "2025-11-10", nullptr)},
            {row(SEMESTER_START, "2025-12-15", nullptr), exams},
        },
        day("2025-09-01"));
    // The made-up period has neither end nor title, because only the start of the semester is
    // known.
    const AcademicPeriod madeUp = next(AcademicActivity{day("2025-11-10"), std::nullopt, THEORY, QString()});
    // On 5 November the nearest dated row is the exams of 20 December, but the bare semester
    // begins earlier, on 10 November, and wins.
    EXPECT_EQ(currentPeriod(calendar, day("2025-11-05")), madeUp);
    // Inside the bare semester the answer is nothing, not the coming exams: the calendar does not
    // say what is going on in those days.
    EXPECT_EQ(currentPeriod(calendar, day("2025-11-12")), std::nullopt);
    // The third semester has a dated row, so the gap between its start and that row points to the
    // exams.
    EXPECT_EQ(currentPeriod(calendar, day("2025-12-16")), next(exams));
}

TEST(AcademicCalendar, AnEmptyCalendarHasNoPeriodAndNoSession)
{
    EXPECT_EQ(currentPeriod(AcademicCalendar{}, day("2025-10-01")), std::nullopt);
    EXPECT_EQ(examSession(AcademicCalendar{}, day("2025-10-01")), std::nullopt);
}

TEST(AcademicCalendar, ExamSessionIsTheEarliestSessionNotYetOver)
{
    // The summer session is listed before the winter one, so the result has to be chosen by date
    // and not by position. The long theory row covers all of 2026 and must never be taken for a
    // session. Two sessions share the start of 1 June: the one ending on 20 June is first in the
    // list and is used until it is over, after which the one ending on 30 June takes its place, as
    // on 25 June.
    const AcademicCalendar calendar = calendarOf({
        {row(EXAM_SESSION, "2026-06-01", "2026-06-20", u"second"_s),
         row(EXAM_SESSION, "2025-12-01", nullptr)},
        {row(EXAM_SESSION, "2026-01-09", "2026-01-25"), row(THEORY, "2026-01-01", "2026-12-31"),
         row(EXAM_SESSION, "2026-06-01", "2026-06-30", u"third"_s)},
    });
    const DateRange winter{day("2026-01-09"), day("2026-01-25")};
    const DateRange summer{day("2026-06-01"), day("2026-06-20")};
    struct Row {
        const char *date;
        std::optional<DateRange> session;
    };
    const Row rows[] = {
        {"2025-11-01", winter}, // the session without end is never one
        {"2026-01-12", winter}, // under way, though a later one exists
        {"2026-01-25", winter}, // its last day
        {"2026-01-26", summer}, // the day after: the next, the first of two with that start
        {"2026-06-25", DateRange{day("2026-06-01"), day("2026-06-30")}},
        {"2026-07-01", std::nullopt},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(examSession(calendar, day(row.date)), row.session) << row.date;
    }
}

TEST(AcademicCalendar, LevelsAndFormsFromTheSiteIds)
{
    // Going from level to id and back must give the same level, so a level whose id is not read
    // back fails here.
    for (EducationLevel level : enumEntries<EducationLevel>()) {
        EXPECT_EQ(educationLevelFromId(idOf(level)), level);
    }
    EXPECT_EQ(educationLevelFromId(8), EducationLevel::MASTER);
    EXPECT_EQ(educationLevelFromId(3), EducationLevel::SECONDARY);
    // Ids between and around the known ones give no level; they are not rounded to a neighbour.
    for (qint32 id : {0, 1, 4, 6, 7}) {
        EXPECT_EQ(educationLevelFromId(id), std::nullopt) << id;
    }
    EXPECT_EQ(studyFormFromId(1), StudyForm::DAY);
    EXPECT_EQ(studyFormFromId(2), StudyForm::EVENING);
    // 0 and 3 lie just outside the two known ids.
    EXPECT_EQ(studyFormFromId(0), std::nullopt);
    EXPECT_EQ(studyFormFromId(3), std::nullopt);
}

namespace {

using platform::json::Defaults;

// Compared as a whole with the written text, so key order, the lack of spaces and the explicit
// nulls all matter. The pieces are joined by the compiler and may break between a key and its
// value. cachedAt does not fit into 32 bits.
const char *const storedCalendar =
    R"({"selection":{"levelId":2,"yearId":26,"formId":1,"specialtyId":301,"courseNo":2},"calendar":{"meta":)"
    R"({"standard":"ФГОС","level":"бакалавриат","year":"2025-2026","form":"очная","course":2,)"
    R"("semester1Start":"2025-09-01","semester2Start":null},"holidays":[{"start":"2025-11-04","end":)"
    R"("2025-11-04"}],"semesters":[{"number":1,"activities":[{"start":"2025-09-01","end":null,"type":)"
    R"("SEMESTER_START","rawTitle":"Начало"},{"start":"2026-01-09","end":"2026-01-25","type":"EXAM_SESSION",)"
    R"("rawTitle":"Сессия"}]}]},"cachedAt":1756700000000})";

// The same content as storedCalendar, filled in by position. A field added to or moved in one of
// these structs has to be changed here and in the text together.
CachedCalendar storedCalendarValue()
{
    AcademicCalendar calendar;
    calendar.meta = {u"ФГОС"_s, u"бакалавриат"_s,  u"2025-2026"_s, u"очная"_s,
                     2,         day("2025-09-01"), std::nullopt};
    calendar.holidays = {{day("2025-11-04"), day("2025-11-04")}};
    calendar.semesters = {{1,
                           {row(SEMESTER_START, "2025-09-01", nullptr, u"Начало"_s),
                            row(EXAM_SESSION, "2026-01-09", "2026-01-25", u"Сессия"_s)}}};
    return CachedCalendar{{2, 26, 1, 301, 2}, calendar, 1756700000000};
}

} // namespace

TEST(AcademicCalendarJson, AStoredCalendarReadsAndWritesEveryKeyWithNulls)
{
    EXPECT_EQ(read<CachedCalendar>(storedCalendar), storedCalendarValue());
    EXPECT_EQ(written(storedCalendarValue()), QString::fromUtf8(storedCalendar));
    // Both ways of writing give the same text, so no key of a stored calendar depends on the
    // Defaults setting.
    EXPECT_EQ(written(storedCalendarValue(), Defaults::Write), QString::fromUtf8(storedCalendar));
    // A fuller calendar goes out and back with an empty selection. The temporary byte array lives
    // until the whole expression ends, so the pointer stays valid during the read.
    EXPECT_EQ(read<CachedCalendar>(written(CachedCalendar{{}, yearCalendar(), 1}).toUtf8().constData()),
              (CachedCalendar{{}, yearCalendar(), 1}));
}

TEST(AcademicCalendarJson, NullableKeysAreStillRequiredAndDatesAreIsoTexts)
{
    const QByteArray meta(R"({"standard":"","level":"","year":"","form":"","course":1,"semester1Start":null,)"
                          R"("semester2Start":"2026-02-09"})");
    EXPECT_EQ(read<CalendarMeta>(meta.constData()).semester1Start, std::nullopt);
    EXPECT_EQ(read<CalendarMeta>(meta.constData()).semester2Start, day("2026-02-09"));

    // In order: the key semester1Start is absent, which is not the same as null; the date has
    // dots; month and day lack their leading zeros; 30 February does not exist.
    const char *const failing[] = {
        R"({"standard":"","level":"","year":"","form":"","course":1,"semester2Start":null})",
        R"({"standard":"","level":"","year":"","form":"","course":1,"semester1Start":"01.09.2025","semester2Start":null})",
        R"({"standard":"","level":"","year":"","form":"","course":1,"semester1Start":"2025-9-1","semester2Start":null})",
        R"({"standard":"","level":"","year":"","form":"","course":1,"semester1Start":"2025-02-30","semester2Start":null})",
    };
    for (const char *text : failing) {
        EXPECT_TRUE(failsToRead<CalendarMeta>(text)) << text;
    }
    // An activity may have a null end, as in storedCalendar, but the key itself must be there.
    EXPECT_TRUE(failsToRead<AcademicActivity>(R"({"start":"2025-09-01","type":"THEORY","rawTitle":""})"));
    EXPECT_TRUE(failsToRead<AcademicActivity>(
        R"({"start":"2025-09-01","end":null,"type":"LECTURES","rawTitle":""})"));
    // The end of a DateRange may not be null, unlike that of an activity.
    EXPECT_TRUE(failsToRead<DateRange>(R"({"start":"2025-09-01","end":null})"));
    QByteArray withoutCourse(storedCalendar);
    // Matches only the key in meta, because courseNo in the selection continues after the same
    // letters. The damage sits two levels down and must still fail the whole read. If the
    // replacement found nothing, the text would read well and the test would fail.
    withoutCourse.replace(R"("course":2,)", "");
    EXPECT_TRUE(failsToRead<CachedCalendar>(withoutCourse.constData()));
}

TEST(AcademicCalendarJson, SelectorsWriteFormsByName)
{
    const char *const text =
        R"({"years":[{"id":26,"displayName":"2025-2026"}],"forms":["DAY","EVENING"],)"
        R"("specialties":[{"id":301,"displayName":"09.03.01 - Информатика"}],"courses":[1,2]})";
    const CalendarSelectors selectors{{{26, u"2025-2026"_s}},
                                      {StudyForm::DAY, StudyForm::EVENING},
                                      {{301, u"09.03.01 - Информатика"_s}},
                                      {1, 2}};
    EXPECT_EQ(read<CalendarSelectors>(text), selectors);
    EXPECT_EQ(written(selectors), QString::fromUtf8(text));
    // Form names are case-sensitive: "day" is refused where "DAY" is read.
    EXPECT_TRUE(
        failsToRead<CalendarSelectors>(R"({"years":[],"forms":["day"],"specialties":[],"courses":[]})"));
}
