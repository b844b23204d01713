#include "widget/WidgetInput.h"

#include "app/tests/data/model/CalendarFixtures.h"
#include "app/tests/data/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

// Every instant of these tests is Moscow time; the tests themselves run in America/Los_Angeles.
QDateTime msk(const char *date, int hour, int minute, int second = 0)
{
    return QDateTime(test::day(date), QTime(hour, minute, second), VeltTimeZone());
}

Lesson lesson(const QString &time, const QString &subject, Frequency frequency = Frequency::WEEKLY,
              const QString &teacher = u"Петров П. П."_s)
{
    return Lesson{time, subject, LessonType::LECTURE, frequency, u"Г-301"_s, teacher};
}

// The week of Monday 2025-10-06: Monday a lesson ending as the next begins; Tuesday overlapping
// lessons and two with one start, stored out of order; Wednesday only unreadable times; Thursday an
// all-day activity; Friday one lesson of each parity; no Saturday.
WeekSchedule fixtureWeek()
{
    return WeekSchedule{{
        DaySchedule{u"Понедельник"_s,
                    {lesson(u"9:00-10:30"_s, u"Анализ"_s, Frequency::WEEKLY, u" Иванов\nИ.  И.\t"_s),
                     lesson(u"10:30 – 12:00"_s, u"Физика"_s)},
                    {}},
        DaySchedule{u"Вторник"_s,
                    {lesson(u"10:00-12:00"_s, u"Химия"_s), lesson(u"13:00-14:30"_s, u"Право А"_s),
                     lesson(u"9:00-10:30"_s, u"История"_s), lesson(u"13:00-14:30"_s, u"Право Б"_s)},
                    {}},
        DaySchedule{
            u"Среда"_s, {lesson(u"в течение дня"_s, u"Консультация"_s), lesson(u"9-10"_s, u"Сбор"_s)}, {}},
        DaySchedule{u"Четверг"_s,
                    {},
                    {AllDayActivity{u"Военная кафедра"_s, Frequency::NUMERATOR_MONTHLY},
                     AllDayActivity{u"Другое"_s, Frequency::WEEKLY}}},
        DaySchedule{u"Пятница"_s,
                    {lesson(u"9:00-10:30"_s, u"Числ"_s, Frequency::NUMERATOR),
                     lesson(u"10:40-12:10"_s, u"Знам"_s, Frequency::DENOMINATOR)},
                    {}},
    }};
}

WidgetInput fixtureInput(WeekType parity = WeekType::NUMERATOR)
{
    return WidgetInput{
        .schedule = fixtureWeek(), .weekType = [parity](QDate) { return parity; }, .strings = stringsRu()};
}

// "day | week | subjects | focus | now or - | message | detail"
QString describe(const WidgetEntry &entry)
{
    QStringList subjects;
    for (const WidgetLesson &shown : entry.lessons) {
        subjects.append(shown.subject);
    }
    return QStringList{entry.day,
                       entry.week,
                       subjects.join(u','),
                       QString::number(entry.focus),
                       entry.ongoing ? u"now"_s : u"-"_s,
                       entry.message.value_or(u"null"_s),
                       entry.detail.value_or(u"null"_s)}
        .join(u" | "_s);
}

struct Row {
    QDateTime instant;
    QString expected;
};

TEST(WidgetEntryAt, FeaturesTheRunningOrNextLessonAndLooksAheadWhenTheDayIsDone)
{
    const WidgetInput input = fixtureInput();
    const Row rows[] = {
        {msk("2025-10-06", 8, 0), u" | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        // Early on Monday in Moscow is still Sunday where the tests run.
        {msk("2025-10-06", 1, 0), u" | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        {msk("2025-10-05", 23, 30), u"Завтра | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        {msk("2025-10-06", 9, 0), u" | Числитель | Анализ,Физика | 0 | now | null | null"_s},
        {msk("2025-10-06", 10, 29, 59), u" | Числитель | Анализ,Физика | 0 | now | null | null"_s},
        // The end minute belongs to the lesson that starts then.
        {msk("2025-10-06", 10, 30), u" | Числитель | Анализ,Физика | 1 | now | null | null"_s},
        {msk("2025-10-06", 12, 0), u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        {msk("2025-10-06", 12, 59, 59), u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        {msk("2025-10-06", 13, 0),
         u"Завтра | Числитель | История,Химия,Право А,Право Б | 0 | - | null | null"_s},
        // Overlapping lessons: the earliest-starting one still running.
        {msk("2025-10-07", 10, 15),
         u" | Числитель | История,Химия,Право А,Право Б | 0 | now | null | null"_s},
        {msk("2025-10-07", 10, 30),
         u" | Числитель | История,Химия,Право А,Право Б | 1 | now | null | null"_s},
        // Two lessons with one start keep their stored order.
        {msk("2025-10-07", 12, 30), u" | Числитель | История,Химия,Право А,Право Б | 2 | - | null | null"_s},
        // A day of unreadable times is empty; the next day has only an all-day activity.
        {msk("2025-10-08", 8, 0),
         u"Завтра | Числитель |  | -1 | - | Военная кафедра | Весь день · числитель"_s},
        {msk("2025-10-09", 8, 0), u" | Числитель |  | -1 | - | Военная кафедра | Весь день · числитель"_s},
        {msk("2025-10-10", 8, 0), u" | Числитель | Числ | 0 | - | null | null"_s},
        {msk("2025-10-10", 11, 29), u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        // A later day: the short weekday stored as "ПН" reads "Пн".
        {msk("2025-10-10", 11, 30), u"Пн, 13 октября | Числитель | Анализ,Физика | 0 | - | null | null"_s},
    };
    for (const Row &row : rows) {
        const WidgetEntry entry = input.entryAt(row.instant);
        EXPECT_EQ(describe(entry), row.expected) << row.instant.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(entry.at, row.instant.toMSecsSinceEpoch());
    }
}

TEST(WidgetEntryAt, WritesLessonLinesWithMoscowInstantsAndOneLineTeachers)
{
    const WidgetEntry entry = fixtureInput().entryAt(msk("2025-10-06", 8, 0, 30).addMSecs(250));
    EXPECT_EQ(entry.at, msk("2025-10-06", 8, 0, 30).toMSecsSinceEpoch() + 250);
    ASSERT_EQ(entry.lessons.size(), 2);
    EXPECT_EQ(entry.lessons[0], (WidgetLesson{u"09:00–10:30"_s, u"Анализ"_s, u"Г-301"_s, u" Иванов И. И. "_s,
                                              msk("2025-10-06", 9, 0).toMSecsSinceEpoch(),
                                              msk("2025-10-06", 10, 30).toMSecsSinceEpoch()}));
    EXPECT_EQ(entry.lessons[1].time, u"10:30–12:00"_s);
    EXPECT_EQ(entry.lessons[1].startAt, msk("2025-10-06", 10, 30).toMSecsSinceEpoch());
}

TEST(WidgetEntryAt, AnUnknownParityShowsLessonsOfBothParitiesWithoutAWeekWord)
{
    EXPECT_EQ(describe(fixtureInput(WeekType::UNKNOWN).entryAt(msk("2025-10-10", 8, 0))),
              u" |  | Числ,Знам | 0 | - | null | null"_s);
    EXPECT_EQ(describe(fixtureInput(WeekType::DENOMINATOR).entryAt(msk("2025-10-10", 8, 0))),
              u" | Знаменатель | Знам | 0 | - | null | null"_s);
}

TEST(WidgetEntryAt, StatusDaysShowTheirTitleAndDetailInsteadOfLessons)
{
    WidgetInput input = fixtureInput();
    input.calendar = test::yearCalendar();
    input.exams = {Exam{u"Физика"_s, localDateTime(test::day("2026-01-22"), QTime(10, 0)), {}, {}},
                   Exam{u"Алгебра"_s, localDateTime(test::day("2026-01-15"), QTime(9, 0)), {}, {}},
                   Exam{u"Химия"_s, localDateTime(test::day("2026-01-20"), QTime(9, 5)), {}, {}}};
    const Row rows[] = {
        {msk("2025-11-04", 9, 30), u" |  |  | -1 | - | Праздничный день | 2025-11-04"_s},
        // A Sunday inside a holiday is a weekend: the widget looks ahead to the holiday's Monday.
        {msk("2026-01-04", 12, 0), u"Завтра |  |  | -1 | - | Праздничный день | 2025-12-31 – 2026-01-11"_s},
        {msk("2026-01-13", 12, 0),
         u" |  |  | -1 | - | Экзаменационная сессия | Алгебра — 15 января, 09:00"_s},
        {msk("2026-01-20", 18, 0), u" |  |  | -1 | - | Экзаменационная сессия | Химия — 20 января, 09:05"_s},
        {msk("2026-01-23", 12, 0), u" |  |  | -1 | - | Экзаменационная сессия | null"_s},
        {msk("2026-01-27", 12, 0), u" |  |  | -1 | - | Каникулы | Каникулы"_s},
        {msk("2025-12-29", 12, 0), u" |  |  | -1 | - | Семестр ещё не начался или уже закончился | null"_s},
        {msk("2025-10-06", 8, 0), u" | Числитель | Анализ,Физика | 0 | - | null | null"_s},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(describe(input.entryAt(row.instant)), row.expected)
            << row.instant.toString(Qt::ISODate).toStdString();
    }
}

TEST(WidgetEntryAt, LooksAheadFourteenDaysAndThenSaysThereAreNoLessons)
{
    // One Monday lesson, in numerator weeks only, and the first numerator week starts on 2025-10-20.
    const WidgetInput input{
        .schedule = WeekSchedule{{DaySchedule{
            u"Понедельник"_s, {lesson(u"9:00-10:30"_s, u"Анализ"_s, Frequency::NUMERATOR)}, {}}}},
        .weekType =
            [](QDate date) {
                return date >= test::day("2025-10-20") ? WeekType::NUMERATOR : WeekType::DENOMINATOR;
            },
        .strings = stringsRu()};
    EXPECT_EQ(describe(input.entryAt(msk("2025-10-06", 12, 0))),
              u"Пн, 20 октября | Числитель | Анализ | 0 | - | null | null"_s);
    EXPECT_EQ(describe(input.entryAt(msk("2025-10-05", 12, 0))), u" |  |  | -1 | - | Нет занятий | null"_s);
}

TEST(WidgetTimeline, WithoutATimetableHoldsTheOneOpenTheAppEntry)
{
    const QDateTime now = msk("2025-10-06", 8, 0);
    WidgetInput input{.strings = stringsRu()};
    const auto openTheApp = [&](const QString &message) {
        return QList<WidgetEntry>{WidgetEntry{.at = now.toMSecsSinceEpoch(), .message = message}};
    };
    EXPECT_EQ(input.timeline(now, 14), openTheApp(input.strings.text(u"widgetOpenApp"_s)));

    input.strings.texts.remove(u"widgetOpenApp"_s);
    EXPECT_EQ(input.timeline(now, 14), openTheApp(u"widgetOpenApp"_s));
}

TEST(WidgetTimeline, HoldsAnEntryForEveryChangeAndDropsOnlyARepeatOfTheOneBefore)
{
    const QDateTime now = msk("2025-10-06", 8, 0);
    const QList<WidgetEntry> entries = fixtureInput().timeline(now, 14);

    const std::pair<std::string, QString> expected[] = {
        {"2025-10-06T08:00", u" | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        {"2025-10-06T09:00", u" | Числитель | Анализ,Физика | 0 | now | null | null"_s},
        {"2025-10-06T10:30", u" | Числитель | Анализ,Физика | 1 | now | null | null"_s},
        {"2025-10-06T12:00", u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        {"2025-10-06T13:00", u"Завтра | Числитель | История,Химия,Право А,Право Б | 0 | - | null | null"_s},
        {"2025-10-07T00:00", u" | Числитель | История,Химия,Право А,Право Б | 0 | - | null | null"_s},
        // Chemistry starting at 10:00 changes nothing while history runs.
        {"2025-10-07T09:00", u" | Числитель | История,Химия,Право А,Право Б | 0 | now | null | null"_s},
        {"2025-10-07T10:30", u" | Числитель | История,Химия,Право А,Право Б | 1 | now | null | null"_s},
        {"2025-10-07T12:00", u" | Числитель | История,Химия,Право А,Право Б | 2 | - | null | null"_s},
        {"2025-10-07T13:00", u" | Числитель | История,Химия,Право А,Право Б | 2 | now | null | null"_s},
        {"2025-10-07T14:30", u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        {"2025-10-07T15:30",
         u"Чт, 9 октября | Числитель |  | -1 | - | Военная кафедра | Весь день · числитель"_s},
        {"2025-10-08T00:00", u"Завтра | Числитель |  | -1 | - | Военная кафедра | Весь день · числитель"_s},
        {"2025-10-09T00:00", u" | Числитель |  | -1 | - | Военная кафедра | Весь день · числитель"_s},
        {"2025-10-10T00:00", u" | Числитель | Числ | 0 | - | null | null"_s},
        {"2025-10-10T09:00", u" | Числитель | Числ | 0 | now | null | null"_s},
        {"2025-10-10T10:30", u" | Числитель |  | -1 | - | Пары закончились | null"_s},
        // Saturday's midnight shows the same Monday as Friday's evening and is left out.
        {"2025-10-10T11:30", u"Пн, 13 октября | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        {"2025-10-12T00:00", u"Завтра | Числитель | Анализ,Физика | 0 | - | null | null"_s},
        {"2025-10-13T00:00", u" | Числитель | Анализ,Физика | 0 | - | null | null"_s},
    };
    ASSERT_GT(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &[instant, text] = expected[i];
        EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(entries[i].at, VeltTimeZone())
                      .toString(u"yyyy-MM-dd'T'HH:mm"_s)
                      .toStdString(),
                  instant)
            << i;
        EXPECT_EQ(describe(entries[i]), text) << i;
    }

    qsizetype lessonsOver = 0;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        EXPECT_LT(entries[i - 1].at, entries[i].at) << i;
        EXPECT_NE(entries[i - 1].withAt(0), entries[i].withAt(0)) << i;
        lessonsOver += entries[i].message == u"Пары закончились"_s;
    }
    // Lessons end on three Mondays, two Tuesdays and two Fridays; each day's equal entry is kept.
    EXPECT_EQ(lessonsOver, 7);
    // Fourteen days after 2025-10-06, both dates included, and nothing later.
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(entries.last().at, VeltTimeZone()), msk("2025-10-20", 13, 0));
}

// In a zone that moved its clocks on weekdays (at midnight in spring, so that the day has no midnight),
// each entry is still what the widget shows from its instant, read in the zone's local time: the days of
// 23 and 25 hours, and the normal days around them.
TEST(WidgetTimeline, EveryEntryIsTheOneOfItsInstantAcrossChangesOfTheClock)
{
    WidgetInput input = fixtureInput();
    input.tz = QTimeZone(QByteArrayLiteral("Asia/Tehran"));
    for (const char *date : {"2022-03-20", "2022-09-19"}) {
        const QDateTime now(test::day(date), QTime(8, 0), input.tz);
        const QList<WidgetEntry> entries = input.timeline(now, 14);
        ASSERT_GT(entries.size(), 30) << date;
        for (qsizetype i = 1; i < entries.size(); ++i) {
            const QDateTime instant = QDateTime::fromMSecsSinceEpoch(entries[i].at, input.tz);
            EXPECT_EQ(entries[i], input.entryAt(instant)) << date << " " << i << " " << instant.toString().toStdString();
        }
    }
}

} // namespace
