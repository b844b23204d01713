/*
 * Checks the models behind the calendar screen as plain values: a calendar, a fixed day and a set
 * of strings go in, and the results are compared directly, with no view loaded. buildCalendarList
 * orders the cards, nowCard describes the running or next period, and semesterModel gives the
 * timeline and rows of one semester. The helpers build a new calendar per call, so a test may
 * change its copy freely. Expected texts are in English, taken from the same strings or written
 * out to fix the format.
 */
#include "ui/calendar/CalendarRows.h"

#include "../../data/model/ModelTestSupport.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const Strings en = stringsEn();

// The month comes first and the year defaults to 2025, so dates in the spring need 2026 spelled
// out.
QDate day(int month, int dayOfMonth, int year = 2025)
{
    return QDate(year, month, dayOfMonth);
}

AcademicActivity activity(ActivityType type, QDate start, std::optional<QDate> end, QString rawTitle = {})
{
    return AcademicActivity{start, end, type, std::move(rawTitle)};
}

// Autumn theory with an exam session in January, and a spring semester.
AcademicCalendar sampleCalendar()
{
    AcademicCalendar calendar;
    // The study form is blank and the first semester's start is absent, while the second one is
    // known; the expected parameter rows depend on that.
    calendar.meta =
        CalendarMeta{u"ФГОС 3++"_s, u"Бакалавриат"_s, u"2025/2026"_s, u""_s, 2, {}, day(2, 9, 2026)};
    calendar.holidays = {{day(11, 4), day(11, 4)}, {day(12, 31), day(1, 11, 2026)}};
    calendar.semesters = {{1,
                           {activity(ActivityType::THEORY, day(9, 1), day(12, 30)),
                            activity(ActivityType::EXAM_SESSION, day(1, 12, 2026), day(1, 31, 2026))}},
                          {2, {activity(ActivityType::THEORY, day(2, 9, 2026), day(6, 20, 2026))}}};
    return calendar;
}

// "kind:heading" of every item, in order.
QStringList outline(const CalendarList &list)
{
    QStringList items;
    for (const CalendarItem &item : list.items)
        items.append(item.kind + u':' + item.heading);
    return items;
}

TEST(CalendarRowsTest, TheListHoldsThePeriodTheSemestersTheHolidaysAndAlwaysTheParametersLast)
{
    const QString params = en.text(u"calendarParams"_s);
    AcademicCalendar oddNumbers = sampleCalendar();
    oddNumbers.semesters[0].number = 3;
    oddNumbers.semesters[1].number = 0;
    AcademicCalendar noHolidays = sampleCalendar();
    noHolidays.holidays.clear();
    AcademicCalendar noSemesters = sampleCalendar();
    noSemesters.semesters.clear();
    AcademicCalendar undated = sampleCalendar();
    // An activity without an end, no holidays and no second-semester start leave nothing to build
    // a period from.
    undated.semesters = {{1, {activity(ActivityType::OTHER, day(9, 1), std::nullopt)}}};
    undated.holidays.clear();
    undated.meta.semester2Start.reset();

    struct Case {
        const char *what;
        AcademicCalendar calendar;
        QStringList outline;
    };
    const Case cases[] = {
        {"everything",
         sampleCalendar(),
         {u"now:"_s, u"semester:"_s + en.semester1, u"semester:"_s + en.semester2,
          u"holidays:"_s + en.holidaysSection, u"meta:"_s + params}},
        {"numbers other than 1 are the second semester",
         oddNumbers,
         {u"now:"_s, u"semester:"_s + en.semester2, u"semester:"_s + en.semester2,
          u"holidays:"_s + en.holidaysSection, u"meta:"_s + params}},
        {"no holidays",
         noHolidays,
         {u"now:"_s, u"semester:"_s + en.semester1, u"semester:"_s + en.semester2, u"meta:"_s + params}},
        // The second semester's start still makes a period to come.
        {"no semesters", noSemesters, {u"now:"_s, u"holidays:"_s + en.holidaysSection, u"meta:"_s + params}},
        {"no period", undated, {u"semester:"_s + en.semester1, u"meta:"_s + params}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outline(buildCalendarList(c.calendar, day(10, 1), en)), c.outline);
    }

    Strings withoutKey = en;
    withoutKey.texts.remove(u"calendarParams"_s);
    // A missing text falls back to its key, so the heading shows the key and not an empty line.
    EXPECT_EQ(buildCalendarList(noSemesters, day(10, 1), withoutKey).items.last().heading,
              u"calendarParams"_s);
}

TEST(CalendarRowsTest, HolidaysShowOneDateOrARangeAndTheParametersShowTheKnownSemesterStarts)
{
    const CalendarList list = buildCalendarList(sampleCalendar(), day(10, 1), en);
    const CalendarItem &holidays = list.items[3];
    // A holiday with equal ends is written once; the range crosses the year and is written without
    // years.
    EXPECT_EQ(holidays.chips, (QStringList{u"4 November"_s, u"31 December – 11 January"_s}));

    // A blank study form keeps its row with an empty value, but an absent semester start gives no
    // row.
    const QList<MetaRow> expected{{en.educationLevel, u"Бакалавриат"_s},
                                  {en.academicYear, u"2025/2026"_s},
                                  {en.studyForm, u""_s},
                                  {en.course, u"2"_s},
                                  {en.standard, u"ФГОС 3++"_s},
                                  {en.semester2Start, u"09.02.2026"_s}};
    EXPECT_EQ(list.items.last().rows, expected);

    CalendarMeta both = sampleCalendar().meta;
    both.semester1Start = day(9, 1);
    // Five fixed rows plus one per known start: 7 with both, 5 with neither. The first semester's
    // start goes before the second's, at index 5.
    EXPECT_EQ(calendarMetaRows(both, en).size(), 7);
    EXPECT_EQ(calendarMetaRows(both, en)[5], (MetaRow{en.semester1Start, u"01.09.2025"_s}));
    both.semester1Start.reset();
    both.semester2Start.reset();
    EXPECT_EQ(calendarMetaRows(both, en).size(), 5);
}

TEST(NowCardTest, ARunningPeriodShowsHowMuchHasPassedAndOnlyThat)
{
    const AcademicPeriod autumn{activity(ActivityType::THEORY, day(9, 1), day(12, 30)), true};
    struct Case {
        QDate today;
        float fraction;
    };
    // The share is days since the start over days from start to end. 1 September and 30 December
    // are 120 days apart and 31 October is 60 days in, so 0.5.
    for (const Case &c : {Case{day(9, 1), 0.0F}, Case{day(10, 31), 0.5F}, Case{day(12, 30), 1.0F}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const NowCardModel card = nowCard(autumn, std::nullopt, c.today, en);
        EXPECT_TRUE(card.showProgress);
        EXPECT_FLOAT_EQ(card.fraction, c.fraction);
    }
    EXPECT_EQ(nowCard(autumn, std::nullopt, day(9, 1), en).heading, u"Now: classes, until 30 December"_s);

    // Start and end are the same day, so there are zero days to divide by and no progress is
    // shown.
    const AcademicPeriod oneDay{activity(ActivityType::THEORY, day(9, 1), day(9, 1)), true};
    EXPECT_FALSE(nowCard(oneDay, std::nullopt, day(9, 1), en).showProgress);
    const AcademicPeriod next{activity(ActivityType::THEORY, day(9, 1), day(12, 30)), false};
    EXPECT_FALSE(nowCard(next, std::nullopt, day(8, 20), en).showProgress);
}

// The count is plain days to the session's start: from 9 December to 10 December is 1. From the
// first day of the session on, the chip is absent, not zero.
TEST(NowCardTest, TheSessionChipCountsTheDaysFromTomorrowOn)
{
    const AcademicPeriod autumn{activity(ActivityType::THEORY, day(9, 1), day(12, 30)), true};
    const DateRange session{day(12, 10), day(12, 30)};
    EXPECT_EQ(nowCard(autumn, session, day(12, 9), en).sessionChip, u"Exams in 1 d"_s);
    EXPECT_EQ(nowCard(autumn, session, day(11, 30), en).sessionChip, u"Exams in 10 d"_s);
    EXPECT_EQ(nowCard(autumn, session, day(12, 10), en).sessionChip, std::nullopt);
    EXPECT_EQ(nowCard(autumn, session, day(12, 15), en).sessionChip, std::nullopt);
    EXPECT_EQ(nowCard(autumn, std::nullopt, day(12, 9), en).sessionChip, std::nullopt);
}

TEST(SemesterModelTest, SegmentsShareTheWidthLeftByTheGapsInProportionToTheirDays)
{
    const SemesterSchedule semester{1,
                                    {activity(ActivityType::SEMESTER_START, day(9, 1), day(9, 1)),
                                     activity(ActivityType::THEORY, day(9, 1), day(9, 10)),
                                     activity(ActivityType::EXAM_SESSION, day(9, 15), day(10, 4)),
                                     activity(ActivityType::OTHER, day(10, 5), std::nullopt),
                                     activity(ActivityType::VACATION, day(10, 5), day(10, 14))}};
    const SemesterModel model = semesterModel(semester, day(9, 5), en);
    // Lengths include both ends: 15 September to 4 October is 20 days. The semester start and the
    // activity without an end get no segment, and the free days from 11 to 14 September don't
    // count.
    EXPECT_EQ(model.segments,
              (QList<TimelineSegment>{{u"primary"_s, 10}, {u"error"_s, 20}, {u"secondary"_s, 10}}));
    // Three segments leave two gaps of 2: 204 - 4 = 200 over 40 days is 5 per day, so 50, 100 and
    // 50.
    EXPECT_EQ(model.segmentWidths(204), (QList<qreal>{50, 100, 50}));
    EXPECT_EQ(model.spanText, u"1 September – 14 October"_s);
}

TEST(SemesterModelTest, TheMarkerStandsAtTodaysShareOfTheSpanAndOnlyWithinIt)
{
    const SemesterSchedule semester{1, {activity(ActivityType::THEORY, day(9, 1), day(12, 29))}};
    ASSERT_EQ(day(9, 1).daysTo(day(12, 29)) + 1, 120);
    const qreal width = 300;
    EXPECT_FLOAT_EQ(semesterModel(semester, day(9, 1), en).markerX(width).toFloat(), -1.0F);
    // markerX gives the marker's left edge, 1 before its middle. The last day is number 119
    // counted from zero: 300 * 119 / 120 is 297.5, so x is 296.5.
    EXPECT_FLOAT_EQ(semesterModel(semester, day(12, 29), en).markerX(width).toFloat() + 1.0F,
                    300.0F * 119 / 120);
    EXPECT_FALSE(semesterModel(semester, day(8, 31), en).markerX(width).isValid());
    EXPECT_FALSE(semesterModel(semester, day(12, 30), en).markerX(width).isValid());
}

TEST(SemesterModelTest, RowsNameEachActivityWithItsColourDatesAndWhetherItRunsToday)
{
    const SemesterSchedule semester{
        1,
        {activity(ActivityType::SEMESTER_START, day(9, 1), day(9, 7)),
         activity(ActivityType::THEORY, day(9, 1), day(12, 31)),
         activity(ActivityType::INTERNSHIP_ACADEMIC, day(9, 3), day(9, 3)),
         activity(ActivityType::OTHER, day(9, 1), std::nullopt, u"День первокурсника"_s),
         activity(ActivityType::OTHER, day(9, 2), day(9, 2))}};
    // Today is 2 September. An activity without an end shows its start and doesn't count as
    // running, though it began the day before. The OTHER type takes its title from the raw title,
    // which may be empty.
    const QList<ActivityRowModel> expected{{u"outline"_s, en.activitySemesterStart, u"1.09 – 7.09"_s, true},
                                           {u"primary"_s, en.activityTheory, u"1.09 – 31.12"_s, true},
                                           {u"tertiary"_s, en.activityInternshipAcademic, u"3.09"_s, false},
                                           {u"outline"_s, u"День первокурсника"_s, u"1.09"_s, false},
                                           {u"outline"_s, u""_s, u"2.09"_s, true}};
    const SemesterModel model = semesterModel(semester, day(9, 2), en);
    EXPECT_EQ(model.rows, expected);
    // Theory, the internship and the dated OTHER; the start row has dates but no segment.
    EXPECT_EQ(model.segments.size(), 3);

    Strings noTheoryName = en;
    noTheoryName.activityTheory.clear();
    const SemesterSchedule renamed{1, {activity(ActivityType::THEORY, day(9, 1), day(9, 2), u"Теория"_s)}};
    EXPECT_EQ(semesterModel(renamed, day(9, 2), noTheoryName).rows[0].title, u"Теория"_s);

    const SemesterSchedule undated{1,
                                   {activity(ActivityType::SEMESTER_START, day(9, 1), day(9, 2)),
                                    activity(ActivityType::THEORY, day(9, 3), std::nullopt)}};
    // The semester start has both dates but doesn't count towards the span, and theory has no end,
    // so span, segments and marker are all absent. The rows still appear.
    const SemesterModel bare = semesterModel(undated, day(9, 2), en);
    EXPECT_TRUE(bare.spanText.isEmpty());
    EXPECT_TRUE(bare.segments.isEmpty());
    EXPECT_FALSE(bare.markerX(300).isValid());
    EXPECT_EQ(bare.rows.size(), 2);
}

} // namespace
} // namespace vintari
