/*
 * Checks how a timetable answers for a date and how it is stored as JSON. A date picks a day by
 * its heading, a week parity then filters that day's lessons and all-day activities, and the
 * parity comes from a calendar entry or, failing that, from counting weeks from an anchor. Most
 * tests are tables of rows looped over by one set of expectations. The JSON tests share one stored
 * text and one matching value, compared in both directions, so a change to either must be made in
 * both.
 */
#include "data/model/Schedule.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

// Fixes the time, room and teacher, so that lessons built here differ only in subject and
// frequency, the two things the selection tests look at.
Lesson lesson(const QString &subject, Frequency frequency)
{
    return Lesson{u"9:00-10:30"_s, subject, LessonType::LECTURE, frequency, u"101"_s, u"Петров"_s};
}

// Reduces lessons to their subjects in list order, so a comparison checks both which lessons were
// kept and that their order survived.
QStringList subjects(const QList<Lesson> &lessons)
{
    QStringList names;
    for (const Lesson &l : lessons) {
        names.append(l.subject);
    }
    return names;
}

} // namespace

TEST(Schedule, FrequenciesOccurInTheirParityAndEveryFrequencyInAnUnknownWeek)
{
    using enum Frequency;
    // One frequency with the expected answer for each kind of week. The last column is true in
    // each row: when the parity is not known, nothing may be hidden.
    struct Row {
        Frequency frequency;
        bool numerator, denominator, unknown;
    };
    const Row rows[] = {
        {WEEKLY, true, true, true},
        {NUMERATOR, true, false, true},
        {DENOMINATOR, false, true, true},
        {NUMERATOR_MONTHLY, true, false, true},
        {DENOMINATOR_MONTHLY, false, true, true},
        {OTHER, true, true, true},
    };
    // The rows share the same assertions, so the frequency's name is streamed to tell which row
    // failed.
    for (const Row &row : rows) {
        EXPECT_EQ(occursIn(row.frequency, WeekType::NUMERATOR), row.numerator)
            << enumName(row.frequency).toStdString();
        EXPECT_EQ(occursIn(row.frequency, WeekType::DENOMINATOR), row.denominator)
            << enumName(row.frequency).toStdString();
        EXPECT_EQ(occursIn(row.frequency, WeekType::UNKNOWN), row.unknown)
            << enumName(row.frequency).toStdString();
    }
}

TEST(Schedule, ADateFindsTheFirstDayWhoseHeadingNamesItsWeekday)
{
    // The headings differ in case and carry extra text after the weekday, so a match cannot rest
    // on equality. Two of them name Monday, which makes the order matter, and Sunday has both a
    // lesson and an activity, so an empty answer for it cannot come from missing data.
    const WeekSchedule week{{
        DaySchedule{u"ПОНЕДЕЛЬНИК"_s, {lesson(u"first"_s, Frequency::WEEKLY)}},
        DaySchedule{u"Понедельник (ещё раз)"_s, {lesson(u"second"_s, Frequency::WEEKLY)}},
        DaySchedule{u"Вторник, 2 сентября"_s, {}},
        DaySchedule{
            u"Воскресенье"_s, {lesson(u"sunday"_s, Frequency::WEEKLY)}, {{u"x"_s, Frequency::WEEKLY}}},
    }};
    // 1 September 2025 is a Monday. Both Monday headings fit, and the earlier one must win.
    EXPECT_EQ(dayFor(week, QDate(2025, 9, 1))->lessons.first().subject, u"first"_s);
    EXPECT_EQ(dayFor(week, QDate(2025, 9, 2))->dayOfWeek, u"Вторник, 2 сентября"_s);
    // A Wednesday, for which the week has no heading: the answer is absence, not an empty day.
    // Tuesday above is the contrast, a day that is found although it has no lessons.
    EXPECT_EQ(dayFor(week, QDate(2025, 9, 3)), std::nullopt);

    // Sunday is answered with no day even though a heading names it, and both list functions then
    // give empty lists, even in an unknown week, where parity filters nothing out.
    const QDate sunday(2025, 9, 7);
    EXPECT_EQ(dayFor(week, sunday), std::nullopt);
    EXPECT_TRUE(lessonsOn(week, sunday, WeekType::UNKNOWN).isEmpty());
    EXPECT_TRUE(allDayOn(week, sunday, WeekType::UNKNOWN).isEmpty());
    // A default-constructed QDate is invalid and belongs to no weekday, so it finds nothing.
    EXPECT_EQ(dayFor(week, QDate()), std::nullopt);
}

TEST(Schedule, TheLessonsOfADateAreThoseOfItsParityInTheirOrder)
{
    // One day holding each of the six frequencies once, so each parity keeps a different subset.
    // The activities cover one frequency of either parity.
    const WeekSchedule week{{DaySchedule{
        u"Среда"_s,
        {lesson(u"weekly"_s, Frequency::WEEKLY), lesson(u"num"_s, Frequency::NUMERATOR),
         lesson(u"den"_s, Frequency::DENOMINATOR), lesson(u"numMonthly"_s, Frequency::NUMERATOR_MONTHLY),
         lesson(u"denMonthly"_s, Frequency::DENOMINATOR_MONTHLY), lesson(u"other"_s, Frequency::OTHER)},
        {{u"practice"_s, Frequency::NUMERATOR}, {u"library"_s, Frequency::DENOMINATOR_MONTHLY}},
    }}};
    // This date must fall on the weekday the heading names, or the lists would be empty whatever
    // the parity.
    const QDate wednesday(2025, 9, 3);
    // Weekly and other lessons stay in both parities, and a monthly lesson goes with its own
    // parity. From six lessons each parity therefore keeps four, in their original order.
    EXPECT_EQ(subjects(lessonsOn(week, wednesday, WeekType::NUMERATOR)),
              QStringList({u"weekly"_s, u"num"_s, u"numMonthly"_s, u"other"_s}));
    EXPECT_EQ(subjects(lessonsOn(week, wednesday, WeekType::DENOMINATOR)),
              QStringList({u"weekly"_s, u"den"_s, u"denMonthly"_s, u"other"_s}));
    EXPECT_EQ(lessonsOn(week, wednesday, WeekType::UNKNOWN).size(), 6);
    // Activities follow the same parity rule as lessons: the library one is monthly in the
    // denominator week and stays, the practice one belongs to the numerator week and drops out.
    EXPECT_EQ(allDayOn(week, wednesday, WeekType::DENOMINATOR),
              QList<AllDayActivity>({{u"library"_s, Frequency::DENOMINATOR_MONTHLY}}));
    EXPECT_EQ(allDayOn(week, wednesday, WeekType::UNKNOWN).size(), 2);
}

// Each time becomes hours * 60 + minutes, so 9:00-10:30 gives 540 and 630. The text must split at
// dashes into exactly two pieces, and each piece at colons into exactly two numbers; otherwise
// there is no result at all. "-9:00" fails because its first piece is empty.
TEST(Schedule, LessonMinutesReadTwoClockTimesAsWritten)
{
    using Minutes = std::optional<std::pair<qint32, qint32>>;
    struct Row {
        QString time;
        Minutes minutes;
    };
    // Only the form is checked, not the range or the order: 25:70 gives 25 * 60 + 70 = 1570, and
    // an end before its start is returned as it stands. Spaces around each number, the no-break
    // space included, are dropped, and a plus sign is accepted. 35791394 * 60 + 7 is exactly
    // 2147483647, the largest 32-bit value, so one more minute gives absence.
    const Row rows[] = {
        {u"9:00-10:30"_s, std::pair{540, 630}},
        {u"9:00 – 10:30"_s, std::pair{540, 630}},
        {u"09:00—10:30"_s, std::pair{540, 630}},
        {u"\u00A09 : 00 -\t10:30 "_s, std::pair{540, 630}},
        {u"+9:00-10:+30"_s, std::pair{540, 630}},
        {u"10:30-9:00"_s, std::pair{630, 540}},
        {u"25:70-26:00"_s, std::pair{1570, 1560}},
        {u"35791394:07-0:00"_s, std::pair{2147483647, 0}},
        {u"35791394:08-0:00"_s, std::nullopt}, // minutes beyond 32 bits are not wrapped round
        {u"9.00-10.30"_s, std::nullopt},
        {u"9:00"_s, std::nullopt},
        {u"9:00-10:30-12:00"_s, std::nullopt},
        {u"-9:00"_s, std::nullopt},
        {u"9:00-"_s, std::nullopt},
        {u"9:00:00-10:30"_s, std::nullopt},
        {u"9:-10:30"_s, std::nullopt},
        {u"9h00-10h30"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(lessonMinutes(row.time), row.minutes) << row.time.toStdString();
    }
}

// Weeks run from Monday to Sunday, and the parity flips once for each Monday between the anchor's
// week and the date's week. An even distance keeps the anchor's type and an odd one gives the
// other.
TEST(Schedule, ParityAlternatesByWeeksFromTheAnchorAcrossYearsAndBackwards)
{
    using enum WeekType;
    struct Row {
        QDate anchor;
        WeekType anchorType;
        QDate date;
        WeekType expected;
    };
    const QDate wednesday(2025, 9, 3);
    // The anchor is a Wednesday in the week of 1 September. 31 August lies only three days before
    // it but in the previous week, so dividing the day difference by seven would wrongly give the
    // same week. 11 August is three weeks back: in C++ -3 % 2 is -1, so a remainder test against 1
    // would miss it. An unknown anchor type stays unknown at any distance.
    const Row rows[] = {
        {wednesday, NUMERATOR, QDate(2025, 9, 1), NUMERATOR},
        {wednesday, NUMERATOR, QDate(2025, 9, 7), NUMERATOR},
        {wednesday, NUMERATOR, QDate(2025, 9, 8), DENOMINATOR},
        {wednesday, NUMERATOR, QDate(2025, 9, 15), NUMERATOR},
        {wednesday, NUMERATOR, QDate(2025, 8, 31), DENOMINATOR},
        {wednesday, NUMERATOR, QDate(2025, 8, 25), DENOMINATOR},
        {wednesday, NUMERATOR, QDate(2025, 8, 24), NUMERATOR},
        {wednesday, NUMERATOR, QDate(2025, 8, 11), DENOMINATOR},
        {wednesday, DENOMINATOR, QDate(2025, 9, 8), NUMERATOR},
        {wednesday, DENOMINATOR, QDate(2025, 8, 31), NUMERATOR},
        // A Sunday anchor belongs to the week of the Monday before it.
        {QDate(2025, 9, 7), NUMERATOR, QDate(2025, 9, 8), DENOMINATOR},
        // 29 Dec 2025 and 5 Jan 2026 are Mondays one week apart; 2024 lies 53 weeks back.
        {QDate(2025, 12, 31), NUMERATOR, QDate(2026, 1, 5), DENOMINATOR},
        {QDate(2025, 12, 31), NUMERATOR, QDate(2026, 1, 12), NUMERATOR},
        {QDate(2025, 12, 31), NUMERATOR, QDate(2024, 12, 25), DENOMINATOR},
        {wednesday, UNKNOWN, QDate(2025, 9, 3), UNKNOWN},
        {wednesday, UNKNOWN, QDate(2025, 9, 8), UNKNOWN},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(weekTypeForDate(row.anchor, row.date, row.anchorType, {}), row.expected)
            << row.anchor.toString(Qt::ISODate).toStdString() << " -> "
            << row.date.toString(Qt::ISODate).toStdString();
    }
}

// Calendar entries hold day and month without a year, so the December entry covers 2025 and 2031
// alike. A covering entry takes precedence over the anchor, even when its own type is UNKNOWN.
TEST(Schedule, TheFirstCoveringCalendarEntryDecidesTheParityWhateverTheYear)
{
    using enum WeekType;
    // Fields run start day, start month, end day, end month, type. An entry reaches from the start
    // day to the end of the start month and from the first of the end month to the end day, both
    // ends included; months in between are not covered.
    const QList<WeekCalendarEntry> calendar{
        {29, 12, 4, 1, DENOMINATOR},                             // spans the turn of the year
        {20, 1, 10, 3, NUMERATOR},                               // January and March, not February
        {15, 4, 10, 4, DENOMINATOR},                             // start after end within a month: no day
        {1, 5, 10, 5, UNKNOWN},      {5, 5, 20, 5, DENOMINATOR}, // overlaps the entry before it, which wins
    };
    struct Row {
        QDate date;
        WeekType expected;
    };
    const Row rows[] = {
        {QDate(2025, 12, 29), DENOMINATOR}, {QDate(2031, 12, 31), DENOMINATOR},
        {QDate(2026, 1, 1), DENOMINATOR},   {QDate(2026, 1, 4), DENOMINATOR},
        {QDate(2026, 1, 20), NUMERATOR},    {QDate(2026, 1, 31), NUMERATOR},
        {QDate(2026, 3, 1), NUMERATOR},     {QDate(2026, 3, 10), NUMERATOR},
        {QDate(2026, 5, 1), UNKNOWN},       {QDate(2026, 5, 8), UNKNOWN},
        {QDate(2026, 5, 15), DENOMINATOR},
    };
    for (const Row &row : rows) {
        // Repeating each date with three anchor types proves that the anchor has no say once an
        // entry covers the day.
        for (WeekType anchorType : {NUMERATOR, DENOMINATOR, UNKNOWN}) {
            EXPECT_EQ(weekTypeForDate(QDate(2025, 9, 3), row.date, anchorType, calendar), row.expected)
                << row.date.toString(Qt::ISODate).toStdString();
        }
    }
    // Days no entry covers fall back to the parity rule (anchor week NUMERATOR).
    const QDate uncovered[] = {QDate(2025, 12, 28), QDate(2026, 1, 5),  QDate(2026, 1, 19),
                               QDate(2026, 2, 15),  QDate(2026, 3, 11), QDate(2026, 4, 15),
                               QDate(2026, 4, 10)};
    // Two calls show the fallback. With an unknown anchor type the answer stays UNKNOWN, so no
    // entry supplied it; with the date as its own anchor the distance is zero weeks, so the
    // anchor's type comes back.
    for (QDate date : uncovered) {
        EXPECT_EQ(weekTypeForDate(QDate(2025, 9, 3), date, UNKNOWN, calendar), UNKNOWN)
            << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(weekTypeForDate(date, date, NUMERATOR, calendar), NUMERATOR)
            << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(Schedule, WeekTypeLookupByTextAcceptsOnlyTheExactEntryName)
{
    // Case, surrounding spaces, a qualified name, a number and an empty text are refused by an
    // exception, not by a default value.
    EXPECT_EQ(enumValueOf<WeekType>(u"DENOMINATOR"), WeekType::DENOMINATOR);
    for (const char16_t *text : {u"denominator", u" DENOMINATOR", u"WeekType::DENOMINATOR", u"1", u""}) {
        EXPECT_THROW((void)enumValueOf<WeekType>(QStringView(text)), platform::IllegalArgument);
    }
}

namespace {

using platform::json::Defaults;
using namespace vintari::test;

// The stored form in its exact key order. Monday has no "allDay" key because an empty list is the
// default and is left out, while the empty "lessons" list and the empty room are written because
// those keys are required.
const char *const storedWeek =
    R"({"group":{"id":42,"name":"ИВТ-21"},"schedule":{"days":[{"dayOfWeek":"Понедельник","lessons":[)"
    R"({"time":"9:00-10:30","subject":"Матанализ","type":"LECTURE","frequency":"NUMERATOR","room":"",)"
    R"("teacher":"Петров П.П."}]},{"dayOfWeek":"Вторник","lessons":[],"allDay":[{"title":"Практика",)"
    R"("frequency":"DENOMINATOR_MONTHLY"}]}]},"cachedAt":1756700000123})";

// The value that storedWeek stands for, field by field. The room is a null QString where the text
// has "", which works because QString compares null and empty as equal.
CachedSchedule storedWeekValue()
{
    return CachedSchedule{
        {42, u"ИВТ-21"_s},
        {{DaySchedule{u"Понедельник"_s,
                      {Lesson{u"9:00-10:30"_s, u"Матанализ"_s, LessonType::LECTURE, Frequency::NUMERATOR,
                              QString(), u"Петров П.П."_s}}},
          DaySchedule{u"Вторник"_s, {}, {{u"Практика"_s, Frequency::DENOMINATOR_MONTHLY}}}}},
        1756700000123};
}

} // namespace

TEST(ScheduleJson, AStoredWeekReadsAndWritesInTheDocumentedForm)
{
    EXPECT_EQ(read<CachedSchedule>(storedWeek), storedWeekValue());
    EXPECT_EQ(written(storedWeekValue()), QString::fromUtf8(storedWeek));
    // A writer of every key writes the empty all-day list too.
    QString everyKey = QString::fromUtf8(storedWeek);
    // Only Monday lacks the key, so the replacement targets the end of its single lesson; Tuesday
    // already writes its activity.
    everyKey.replace(uR"("teacher":"Петров П.П."}]})"_s, uR"("teacher":"Петров П.П."}],"allDay":[]})"_s);
    EXPECT_EQ(written(storedWeekValue(), Defaults::Write), everyKey);
    EXPECT_EQ(read<CachedSchedule>(everyKey.toUtf8().constData()), storedWeekValue());
}

TEST(ScheduleJson, TheOtherWeekRecordsReadTheirKeys)
{
    // Keys are read in any order, here reversed, but written in one fixed order.
    EXPECT_EQ(read<WeekCalendarEntry>(
                  R"({"type":"DENOMINATOR","endMonth":1,"endDay":4,"startMonth":12,"startDay":29})"),
              (WeekCalendarEntry{29, 12, 4, 1, WeekType::DENOMINATOR}));
    EXPECT_EQ(written(WeekCalendarEntry{29, 12, 4, 1, WeekType::DENOMINATOR}),
              uR"({"startDay":29,"startMonth":12,"endDay":4,"endMonth":1,"type":"DENOMINATOR"})"_s);
    // A key the record does not know is skipped, whatever its value.
    EXPECT_EQ(read<AcademicTerm>(R"({"yearId":25,"semNo":2,"extra":[1]})"), (AcademicTerm{25, 2}));
    EXPECT_EQ(written(AcademicTerm{25, 2}), uR"({"yearId":25,"semNo":2})"_s);
    // A missing all-day list reads as empty.
    EXPECT_EQ(read<DaySchedule>(R"({"dayOfWeek":"Среда","lessons":[]})"), (DaySchedule{u"Среда"_s, {}}));
}

TEST(ScheduleJson, MissingKeysNullsAndUnknownNamesFailTheWholeValue)
{
    // In order: a missing teacher, a type in the wrong case, an unknown frequency, a null room and
    // a number in place of a name. None of these is replaced by a default.
    const char *const texts[] = {
        R"({"time":"9:00-10:30","subject":"S","type":"LECTURE","frequency":"WEEKLY","room":""})",
        R"({"time":"9:00-10:30","subject":"S","type":"lecture","frequency":"WEEKLY","room":"","teacher":""})",
        R"({"time":"9:00-10:30","subject":"S","type":"LECTURE","frequency":"WEEK","room":"","teacher":""})",
        R"({"time":"9:00-10:30","subject":"S","type":"LECTURE","frequency":"WEEKLY","room":null,"teacher":""})",
        R"({"time":"9:00-10:30","subject":"S","type":2,"frequency":"WEEKLY","room":"","teacher":""})",
    };
    for (const char *text : texts) {
        EXPECT_TRUE(failsToRead<Lesson>(text)) << text;
    }
    // A default stands in for a missing key only, so an explicit null still fails.
    EXPECT_TRUE(failsToRead<DaySchedule>(R"({"dayOfWeek":"Среда","lessons":[],"allDay":null})"));
    EXPECT_TRUE(failsToRead<DaySchedule>(R"({"dayOfWeek":"Среда"})"));
    EXPECT_TRUE(failsToRead<WeekCalendarEntry>(R"({"startDay":1,"startMonth":1,"endDay":2,"endMonth":1})"));
    EXPECT_TRUE(failsToRead<Group>(R"({"id":1.5,"name":"x"})"));
    QByteArray withoutCachedAt(storedWeek);
    withoutCachedAt.replace(R"(,"cachedAt":1756700000123)", "");
    EXPECT_TRUE(failsToRead<CachedSchedule>(withoutCachedAt.constData()));
    // One bad name deep inside a lesson fails the whole cached week; the lesson is not dropped
    // while the rest is kept.
    QByteArray badNested(storedWeek);
    badNested.replace(R"("LECTURE")", R"("SEMINAR")");
    EXPECT_TRUE(failsToRead<CachedSchedule>(badNested.constData()));
}
