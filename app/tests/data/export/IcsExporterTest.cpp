/*
 * Checks the calendar text that IcsExporter makes from a week schedule, in three ways. The small
 * helpers fold, escape, exportEnd and theoryEnd are called directly with tables of inputs. Whole
 * exports are compared line by line, or cut down to dates and summaries by eventStarts when only
 * the choice of days matters. The last test gives the text to libical and compares the events it
 * reads back. The export time is passed in as a fixed instant, so the expected text does not
 * depend on the clock.
 */
#include "data/export/IcsExporter.h"

#include "../model/ModelTestSupport.h"

#include "build_settings.h"
#include "data/model/VeltTime.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>
#include <libical/ical.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

// 10:15:42 in Moscow on Monday 1 September 2025.
QDateTime exportInstant()
{
    // Exports write this instant in UTC with the seconds set to zero, so 10:15:42 in Moscow
    // becomes DTSTAMP:20250901T071500Z.
    return QDateTime(QDate(2025, 9, 1), QTime(10, 15, 42), VeltTimeZone());
}

// The defaults give a weekly lecture without room or teacher, for which the export writes neither
// LOCATION nor DESCRIPTION.
Lesson lesson(const QString &time, const QString &subject, Frequency frequency = Frequency::WEEKLY,
              const QString &room = {}, const QString &teacher = {})
{
    return Lesson{time, subject, LessonType::LECTURE, frequency, room, teacher};
}

AcademicCalendar theoryCalendar(QDate start, QDate end)
{
    // A single theory row from start to end: an export starting inside it stops on end, so a test
    // sets the length of its export with these two dates.
    AcademicCalendar calendar;
    calendar.semesters = {SemesterSchedule{
        1, {AcademicActivity{start, end, ActivityType::THEORY, u"Теоретическое обучение"_s}}}};
    return calendar;
}

// The start date and summary of every event, in order.
QStringList eventStarts(const QString &ics)
{
    // The semicolon after DTSTART is required: events write DTSTART;VALUE=DATE or DTSTART;TZID,
    // while the time zone block has a plain DTSTART:19700101T000000 that must not be counted.
    static const QRegularExpression start(u"DTSTART;[^:]*:(\\d{8})"_s);
    // Stops at the carriage return, so a folded summary would lose its continuation; callers use
    // short subjects.
    static const QRegularExpression summary(u"SUMMARY:([^\\r]*)"_s);
    QStringList found;
    auto starts = start.globalMatch(ics);
    auto summaries = summary.globalMatch(ics);
    // Starts and summaries are paired by position, which works because an event writes one of
    // each, start first.
    while (starts.hasNext() && summaries.hasNext()) {
        found.append(starts.next().captured(1) + u' ' + summaries.next().captured(1));
    }
    return found;
}

} // namespace

TEST(IcsExporter, LinesFoldAtSeventyFiveOctetsWithoutSplittingACharacter)
{
    const QString a73(73, u'a');
    const QString cyrillic37(37, u'ж');
    const QString smile = u"\U0001F600"_s;
    // The limit counts UTF-8 octets, not characters. 38 Cyrillic letters take 76 octets, so the
    // break comes after 37 of them, at 74. After 73 letters the four-octet emoji would reach 77,
    // so it moves whole to the next line. The space that opens a continuation counts too: 150
    // letters split into 75, 74 and 1.
    const std::pair<QString, QString> rows[] = {
        {u""_s, u""_s},
        {QString(75, u'a'), QString(75, u'a')},
        {QString(76, u'a'), QString(75, u'a') + u"\r\n a"_s},
        {QString(38, u'ж'), cyrillic37 + u"\r\n ж"_s},
        {a73 + smile + u"b"_s, a73 + u"\r\n "_s + smile + u"b"_s},
        {QString(72, u'a') + QChar(0xD800), QString(72, u'a') + QChar(0xD800)}, // a lone surrogate counts 3
        {QString(150, u'a'), QString(75, u'a') + u"\r\n "_s + QString(74, u'a') + u"\r\n a"_s},
    };
    for (const auto &[line, folded] : rows) {
        EXPECT_EQ(IcsExporter::fold(line), folded) << line.size() << " units";
    }
}

TEST(IcsExporter, TextValuesEscapeBackslashCommaSemicolonAndLineBreaks)
{
    // The pair \r\n becomes one escaped break, while a lone \n or \r becomes one each, so \n\r on
    // the next line gives two. Backslashes added by escaping are not escaped again, and a colon
    // stays as it is.
    EXPECT_EQ(IcsExporter::escape(u"a\\b,c;d\r\ne\nf\rg:h"), u"a\\\\b\\,c\\;d\\ne\\nf\\ng:h"_s);
    EXPECT_EQ(IcsExporter::escape(u"\n\r"), u"\\n\\n"_s);
}

TEST(IcsExporter, PeriodEndsWithTheFirstTheoryNotOverOrTheHalfYear)
{
    AcademicCalendar calendar;
    // Rows that must not win are mixed in: the theory from 20 March has no end, and the exam
    // session from 16 March is not theory. Both start before the theory of 1 April, yet a start on
    // 15 March has to give 31 May. The second semester repeats the start of 1 April with a later
    // end, to show that the first in the list is taken.
    calendar.semesters = {
        SemesterSchedule{
            1,
            {AcademicActivity{{2025, 2, 1}, QDate(2025, 3, 1), ActivityType::THEORY, {}},
             AcademicActivity{{2025, 3, 20}, std::nullopt, ActivityType::THEORY, {}},
             AcademicActivity{{2025, 4, 1}, QDate(2025, 5, 31), ActivityType::THEORY, {}},
             AcademicActivity{{2025, 3, 16}, QDate(2025, 5, 1), ActivityType::EXAM_SESSION, {}}}},
        SemesterSchedule{2, {AcademicActivity{{2025, 4, 1}, QDate(2025, 6, 15), ActivityType::THEORY, {}}}},
    };
    struct Row {
        QDate start;
        std::optional<AcademicCalendar> calendar;
        QDate end;
    };
    // Without a usable theory row the end is the last day of the half-year that holds the start:
    // 30 June still gives itself, 1 July gives 31 December.
    const Row rows[] = {
        {{2025, 3, 15}, std::nullopt, {2025, 6, 30}},
        {{2025, 6, 30}, std::nullopt, {2025, 6, 30}},
        {{2025, 7, 1}, std::nullopt, {2025, 12, 31}},
        {{2025, 2, 10}, calendar, {2025, 3, 1}},  // the period under way
        {{2025, 3, 1}, calendar, {2025, 3, 1}},   // its last day
        {{2025, 3, 15}, calendar, {2025, 5, 31}}, // the next one, first of two equal starts
        {{2025, 7, 10}, calendar, {2025, 12, 31}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(IcsExporter::exportEnd(row.start, row.calendar), row.end)
            << row.start.toString().toStdString();
    }
    // theoryEnd reports the absence of a theory period as nullopt; the half-year is filled in by
    // exportEnd.
    EXPECT_EQ(IcsExporter::theoryEnd({2025, 7, 10}, calendar), std::nullopt);
    EXPECT_EQ(IcsExporter::theoryEnd({2025, 3, 15}, std::nullopt), std::nullopt);
}

TEST(IcsExporter, CalendarTextHasTheHeaderTheEventsAndCrlfEndings)
{
    // Three Monday lessons must give no event: the time with dots, the end at 24:00 and the
    // DENOMINATOR lesson in a numerator week. The number in a UID counts the lessons of that
    // week's parity, so the DENOMINATOR one takes no number while the two with unusable times keep
    // theirs. That is why the last lesson, sixth in the list, is expected as -4.
    const WeekSchedule week{{
        DaySchedule{u"Понедельник"_s,
                    {
                        lesson(u"9:00-10:30"_s, u"Анализ, часть 1"_s, Frequency::WEEKLY, u"301; 302"_s,
                               u"Иванов И.И."_s),
                        lesson(u"9.00-10.30"_s, u"Нечитаемое"_s),
                        lesson(u"10:40–12:10"_s, u"Физика"_s, Frequency::NUMERATOR_MONTHLY, {}, u"Петров"_s),
                        lesson(u"12:20-13:50"_s, u"Химия"_s, Frequency::DENOMINATOR),
                        lesson(u"23:00-24:00"_s, u"Ночь"_s),
                        lesson(u"14:00-15:30"_s, u"Право"_s),
                    },
                    {AllDayActivity{u"Военная кафедра"_s, Frequency::WEEKLY},
                     AllDayActivity{u"Не в эту неделю"_s, Frequency::DENOMINATOR}}},
        DaySchedule{u"Вторник"_s, {lesson(u"9:00-10:30"_s, u"Английский"_s, Frequency::WEEKLY, u" "_s)}},
    }};
    const QString ics =
        IcsExporter::exportCalendar(week, u"ИС-21"_s, {2025, 9, 1}, WeekType::NUMERATOR, {},
                                    theoryCalendar({2025, 9, 1}, {2025, 9, 2}), exportInstant());

    // The UID ends with the group name stripped of its hyphen and the host of the build's own base
    // URL, so the test holds for whichever URL is configured. X-WR-CALNAME keeps the hyphen.
    const QString at = u"-ИС21@"_s + QUrl(QString::fromUtf8(build::PROD_BASE_URL)).host();
    // All-day events come before the lessons of their day, and their DTEND is the following day
    // because iCalendar ends are exclusive. The descriptions are folded after escaping: the first
    // breaks inside a word, where the line reaches exactly 75 octets. In the second, one of the
    // two leading spaces belongs to the fold and the other to the text. A room of one space is not
    // empty, so it is still written.
    const QStringList expected{
        u"BEGIN:VCALENDAR"_s,
        u"VERSION:2.0"_s,
        u"PRODID:-//Vintari//Schedule//RU"_s,
        u"CALSCALE:GREGORIAN"_s,
        u"METHOD:PUBLISH"_s,
        u"X-WR-CALNAME:ИС-21"_s,
        u"X-WR-TIMEZONE:Europe/Moscow"_s,
        u"BEGIN:VTIMEZONE"_s,
        u"TZID:Europe/Moscow"_s,
        u"BEGIN:STANDARD"_s,
        u"DTSTART:19700101T000000"_s,
        u"TZOFFSETFROM:+0300"_s,
        u"TZOFFSETTO:+0300"_s,
        u"TZNAME:MSK"_s,
        u"END:STANDARD"_s,
        u"END:VTIMEZONE"_s,
        u"BEGIN:VEVENT"_s,
        u"UID:20250901-allday-0"_s + at,
        u"DTSTAMP:20250901T071500Z"_s,
        u"DTSTART;VALUE=DATE:20250901"_s,
        u"DTEND;VALUE=DATE:20250902"_s,
        u"SUMMARY:Военная кафедра"_s,
        u"TRANSP:TRANSPARENT"_s,
        u"END:VEVENT"_s,
        u"BEGIN:VEVENT"_s,
        u"UID:20250901T090000-0"_s + at,
        u"DTSTAMP:20250901T071500Z"_s,
        u"DTSTART;TZID=Europe/Moscow:20250901T090000"_s,
        u"DTEND;TZID=Europe/Moscow:20250901T103000"_s,
        u"SUMMARY:Анализ\\, часть 1"_s,
        u"LOCATION:301\\; 302"_s,
        u"DESCRIPTION:Преподаватель: Иванов И.И.\\nАудитор"_s,
        u" ия: 301\\; 302"_s,
        u"END:VEVENT"_s,
        u"BEGIN:VEVENT"_s,
        u"UID:20250901T104000-2"_s + at,
        u"DTSTAMP:20250901T071500Z"_s,
        u"DTSTART;TZID=Europe/Moscow:20250901T104000"_s,
        u"DTEND;TZID=Europe/Moscow:20250901T121000"_s,
        u"SUMMARY:Физика"_s,
        u"DESCRIPTION:Преподаватель: Петров\\nРаз в месяц:"_s,
        u"  в календаре стоит во все свои недели\\, ут"_s,
        u" очните дату"_s,
        u"END:VEVENT"_s,
        u"BEGIN:VEVENT"_s,
        u"UID:20250901T140000-4"_s + at,
        u"DTSTAMP:20250901T071500Z"_s,
        u"DTSTART;TZID=Europe/Moscow:20250901T140000"_s,
        u"DTEND;TZID=Europe/Moscow:20250901T153000"_s,
        u"SUMMARY:Право"_s,
        u"END:VEVENT"_s,
        u"BEGIN:VEVENT"_s,
        u"UID:20250902T090000-0"_s + at,
        u"DTSTAMP:20250901T071500Z"_s,
        u"DTSTART;TZID=Europe/Moscow:20250902T090000"_s,
        u"DTEND;TZID=Europe/Moscow:20250902T103000"_s,
        u"SUMMARY:Английский"_s,
        u"LOCATION: "_s,
        u"DESCRIPTION:Аудитория:  "_s,
        u"END:VEVENT"_s,
        u"END:VCALENDAR"_s,
    };
    // join puts CRLF only between lines; the last line needs its own.
    EXPECT_EQ(ics, expected.join(u"\r\n"_s) + u"\r\n"_s);
}

TEST(IcsExporter, OnlyRegularDaysOfThePeriodGetEvents)
{
    const QList<DaySchedule> days{
        DaySchedule{u"понедельник"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"вторник"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"среда"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"четверг"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"пятница"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"суббота"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
        DaySchedule{u"воскресенье"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}},
    };
    // Of the 14 days eight remain: 3 September is a holiday, 10 to 12 September are exams, and 7
    // and 14 September are Sundays, which get no event although the schedule has a lesson for
    // them. The exam row goes to the front, so on the days that both rows cover it comes before
    // theory in list order.
    AcademicCalendar calendar = theoryCalendar({2025, 9, 1}, {2025, 9, 14});
    calendar.holidays = {DateRange{{2025, 9, 3}, {2025, 9, 3}}};
    calendar.semesters[0].activities.prepend(
        AcademicActivity{{2025, 9, 10}, QDate(2025, 9, 12), ActivityType::EXAM_SESSION, {}});
    const QString ics = IcsExporter::exportCalendar(WeekSchedule{days}, u"g"_s, {2025, 9, 1},
                                                    WeekType::UNKNOWN, {}, calendar, exportInstant());
    EXPECT_EQ(eventStarts(ics),
              (QStringList{u"20250901 x"_s, u"20250902 x"_s, u"20250904 x"_s, u"20250905 x"_s,
                           u"20250906 x"_s, u"20250908 x"_s, u"20250909 x"_s, u"20250913 x"_s}));

    const QString empty = IcsExporter::exportCalendar({}, u"g"_s, {2025, 9, 1}, WeekType::UNKNOWN, {},
                                                      calendar, exportInstant());
    // The 17 lines are 7 of header, 9 of time zone and the closing END:VCALENDAR, so an empty week
    // still makes a complete calendar.
    EXPECT_EQ(empty.count(u"\r\n"_s), 17);
    EXPECT_TRUE(empty.endsWith(u"END:VTIMEZONE\r\nEND:VCALENDAR\r\n"_s));
}

TEST(IcsExporter, UidsKeepLettersAndDigitsOutsideTheBasicMultilingualPlane)
{
    // The bold letter and the bold digit are surrogate pairs in UTF-16. Testing one QChar at a
    // time would find neither a letter nor a digit and drop them; only the hyphen and the space
    // may go.
    const WeekSchedule week{{DaySchedule{u"понедельник"_s, {lesson(u"9:00-10:30"_s, u"x"_s)}}}};
    const QString ics =
        IcsExporter::exportCalendar(week, u"Г-𝐀 𝟎1"_s, {2025, 9, 1}, WeekType::UNKNOWN, {},
                                    theoryCalendar({2025, 9, 1}, {2025, 9, 1}), exportInstant());
    EXPECT_TRUE(ics.contains(u"UID:20250901T090000-0-Г𝐀𝟎1@"_s)) << ics.toStdString();
}

TEST(IcsExporter, WeekParityCountsFromTheStartDateAndTheWeekCalendar)
{
    const WeekSchedule week{
        {DaySchedule{u"Понедельник"_s,
                     {lesson(u"9:00-10:30"_s, u"Числитель"_s, Frequency::NUMERATOR),
                      lesson(u"9:00-10:30"_s, u"Знаменатель"_s, Frequency::DENOMINATOR)}}}};
    // Starts on Wednesday 3 September in a denominator week, so Monday 1 September lies before the
    // export although the theory period covers it. Only the week calendar entries differ between
    // calls.
    const auto mondays = [&](const QList<WeekCalendarEntry> &entries) {
        const QString ics =
            IcsExporter::exportCalendar(week, u"g"_s, {2025, 9, 3}, WeekType::DENOMINATOR, entries,
                                        theoryCalendar({2025, 9, 1}, {2025, 9, 22}), exportInstant());
        return eventStarts(ics);
    };
    // The parity flips at each Monday: the week of 3 September is a denominator, so 8 September is
    // a numerator, 15 September a denominator and 22 September a numerator.
    EXPECT_EQ(mondays({}),
              (QStringList{u"20250908 Числитель"_s, u"20250915 Знаменатель"_s, u"20250922 Числитель"_s}));
    // An entry overrules the parity of its own week only. 22 September stays a numerator, as
    // counted from the start date; counted on from the entry it would be a denominator.
    EXPECT_EQ(mondays({WeekCalendarEntry{15, 9, 21, 9, WeekType::NUMERATOR}}),
              (QStringList{u"20250908 Числитель"_s, u"20250915 Числитель"_s, u"20250922 Числитель"_s}));
}

TEST(IcsExporter, ExportedCalendarReadsBackInACalendarLibrary)
{
    // Holds a semicolon, a comma and a backslash and is longer than 75 octets, so it comes back
    // equal only if both escaping and folding can be undone by the reader.
    const QString longSubject =
        u"Методы оптимизации и исследование операций; спецкурс, часть вторая \\ итог"_s;
    const WeekSchedule week{{
        DaySchedule{
            u"понедельник"_s,
            {lesson(u"8:30-10:00"_s, longSubject, Frequency::WEEKLY, u"Корпус 2, ауд. 301"_s, u"Иванов"_s),
             lesson(u"10:10-11:40"_s, u"Физика"_s, Frequency::NUMERATOR, u"101"_s)},
            {AllDayActivity{u"Практика"_s, Frequency::WEEKLY}}},
        DaySchedule{u"суббота"_s, {lesson(u"18:00—19:30"_s, u"Право"_s, Frequency::WEEKLY, u"Зал 😀"_s)}},
    }};
    const QString ics =
        IcsExporter::exportCalendar(week, u"2бАД1"_s, {2025, 9, 1}, WeekType::NUMERATOR, {},
                                    theoryCalendar({2025, 9, 1}, {2025, 9, 13}), exportInstant());

    struct Event {
        QString start, end, summary, location;
    };
    // The NUMERATOR lesson is absent on 8 September, a denominator week. The period ends on
    // Saturday 13 September, which is still included.
    const QList<Event> expected{
        {u"2025-09-01"_s, u"2025-09-02"_s, u"Практика"_s, {}},
        {u"2025-09-01T08:30"_s, u"2025-09-01T10:00"_s, longSubject, u"Корпус 2, ауд. 301"_s},
        {u"2025-09-01T10:10"_s, u"2025-09-01T11:40"_s, u"Физика"_s, u"101"_s},
        {u"2025-09-06T18:00"_s, u"2025-09-06T19:30"_s, u"Право"_s, u"Зал 😀"_s},
        {u"2025-09-08"_s, u"2025-09-09"_s, u"Практика"_s, {}},
        {u"2025-09-08T08:30"_s, u"2025-09-08T10:00"_s, longSubject, u"Корпус 2, ауд. 301"_s},
        {u"2025-09-13T18:00"_s, u"2025-09-13T19:30"_s, u"Право"_s, u"Зал 😀"_s},
    };

    // The returned component belongs to the test and is released with icalcomponent_free once its
    // texts have been copied into QStrings.
    icalcomponent *calendar = icalparser_parse_string(ics.toUtf8().constData());
    ASSERT_NE(calendar, nullptr);
    // libical can return a component even when some lines were bad, keeping the errors inside it,
    // so a non-null result alone proves little.
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    // A date-only time gives 10 characters and a time of day gives 16; the time zone check in the
    // loop tells them apart by this length.
    const auto text = [](icaltimetype time) {
        const QDate date(time.year, time.month, time.day);
        return time.is_date
                   ? date.toString(Qt::ISODate)
                   : date.toString(Qt::ISODate) + u'T' + QTime(time.hour, time.minute).toString(u"HH:mm"_s);
    };
    QList<Event> read;
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // Null for an event without LOCATION, such as the all-day ones; it is stored as an empty
        // string to match the expected rows.
        const char *location = icalcomponent_get_location(event);
        read.append({text(icalcomponent_get_dtstart(event)), text(icalcomponent_get_dtend(event)),
                     QString::fromUtf8(icalcomponent_get_summary(event)),
                     location ? QString::fromUtf8(location) : QString()});
        // All-day events must carry no time zone; EXPECT_STREQ accepts two null pointers as equal.
        EXPECT_STREQ(icaltime_get_tzid(icalcomponent_get_dtstart(event)),
                     read.last().start.size() > 10 ? "Europe/Moscow" : nullptr);
    }
    icalcomponent_free(calendar);

    // Has to be an ASSERT, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].start, expected[i].start) << i;
        EXPECT_EQ(read[i].end, expected[i].end) << i;
        EXPECT_EQ(read[i].summary, expected[i].summary) << i;
        EXPECT_EQ(read[i].location, expected[i].location) << i;
    }
}
