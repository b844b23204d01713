/*
 * Checks which reminders a week's lessons lead to, at what moment and with what text, and that
 * rescheduling clears whatever was pending before. The planning tests hand planNotifications a
 * fixed present moment and compare the list it returns, in several tests after described() has
 * flattened it to readable lines. The RescheduleTest cases instead go through
 * NotificationPlanner::reschedule with a fixed clock and read the outcome back from the
 * notification centre. That centre outlives a single test, so the fixture cancels everything once
 * a test has run.
 */
#include "data/notification/NotificationPlanner.h"

#include "../model/CalendarFixtures.h"
#include "../model/ModelTestSupport.h"
#include "glue/PlatformNotifications.h"
#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;
using vintari::test::yearCalendar;

namespace {

Lesson lesson(const QString &time, const QString &subject, Frequency frequency = Frequency::WEEKLY,
              const QString &room = u"101"_s)
{
    return Lesson{time, subject, LessonType::LECTURE, frequency, room, u"Иванов И. И."_s};
}

DaySchedule day(const QString &heading, QList<Lesson> lessons)
{
    return DaySchedule{heading, std::move(lessons), {}};
}

QDateTime moscow(const char *text)
{
    // The parsed value carries the machine's local zone, so only its date and time are kept and
    // set anew in VeltTimeZone(); the same text then means the same instant wherever the tests
    // run.
    const QDateTime wallClock = QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd HH:mm"_s);
    return QDateTime(wallClock.date(), wallClock.time(), VeltTimeZone());
}

// Switches on only the reminder before a day's first lesson, `minutes` ahead of its start; the 10
// belongs to the after-gap kind, which is off.
NotificationSettings firstLesson(qint32 minutes = 30)
{
    return NotificationSettings{true, minutes, false, 10};
}

NotificationSettings afterGap(qint32 minutes = 10)
{
    return NotificationSettings{false, 30, true, minutes};
}

NotificationSettings both()
{
    return NotificationSettings{true, 30, true, 10};
}

// Each reminder as "MM-dd HH:mm <title> | <body>", its moment read in the university's zone.
QStringList described(const QList<PlannedNotification> &plan)
{
    QStringList lines;
    for (const PlannedNotification &entry : plan) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(entry.triggerAtMillis, VeltTimeZone());
        lines.append(at.toString(u"MM-dd HH:mm "_s) + entry.title + u" | "_s + entry.body);
    }
    return lines;
}

// Parity is unknown and there is no calendar unless a test passes them, so by default neither one
// narrows down the lessons.
QStringList plan(const WeekSchedule &week, const NotificationSettings &settings, const char *now,
                 const std::optional<AcademicCalendar> &calendar = std::nullopt,
                 WeekType weekType = WeekType::UNKNOWN)
{
    return described(planNotifications(week, weekType, {}, calendar, settings, moscow(now), VeltTimeZone()));
}

// 2025-09-15 is a Monday.
const WeekSchedule mondayAndSaturday{{day(u"Понедельник"_s, {lesson(u"9:00-10:30"_s, u"Физика"_s)}),
                                      day(u"Суббота"_s, {lesson(u"10:40-12:10"_s, u"История"_s)})}};

} // namespace

TEST(PlanNotificationsTest, WithBothKindsOffNothingIsPlanned)
{
    EXPECT_TRUE(plan(mondayAndSaturday, NotificationSettings{}, "2025-09-15 07:00").isEmpty());
}

TEST(PlanNotificationsTest, FirstLessonRemindersCoverTodayAndTheSixDaysAfter)
{
    // Thirty minutes before 9:00 on Monday is 08:30, and before 10:40 on Saturday the 20th is
    // 10:10.
    EXPECT_EQ(plan(mondayAndSaturday, firstLesson(), "2025-09-15 07:00"),
              (QStringList{u"09-15 08:30 Физика | 9:00-10:30 · 101"_s,
                           u"09-20 10:10 История | 10:40-12:10 · 101"_s}));
    // From a Tuesday the seventh day is the next Monday; from a Monday it is the Sunday before it.
    EXPECT_EQ(plan(mondayAndSaturday, firstLesson(45), "2025-09-16 07:00"),
              (QStringList{u"09-20 09:55 История | 10:40-12:10 · 101"_s,
                           u"09-22 08:15 Физика | 9:00-10:30 · 101"_s}));
}

TEST(PlanNotificationsTest, TheDateAndTimeAreTheUniversitysWhateverTheInstantsZone)
{
    // 22:30 UTC on Sunday is already Monday 01:30 in Moscow.
    const QDateTime now(QDate(2025, 9, 14), QTime(22, 30), Qt::UTC);
    const QList<PlannedNotification> planned = planNotifications(
        mondayAndSaturday, WeekType::UNKNOWN, {}, std::nullopt, firstLesson(), now, VeltTimeZone());
    // Stops the test here when the plan is empty, because first() must not be called on an empty
    // list.
    ASSERT_FALSE(planned.isEmpty());
    // The lesson's 9:00 is read in the zone passed in, not in that of `now`: thirty minutes
    // earlier is 08:30 in Moscow, which is 05:30 UTC.
    EXPECT_EQ(planned.first().triggerAtMillis,
              QDateTime(QDate(2025, 9, 15), QTime(5, 30), Qt::UTC).toMSecsSinceEpoch());
}

TEST(PlanNotificationsTest, OnlyRegularStudyDaysGetReminders)
{
    // Each day's only lesson is titled with that weekday's abbreviation, so the titles of the plan
    // spell out which days got a reminder and in what order.
    const WeekSchedule everyDay{{day(u"Понедельник"_s, {lesson(u"9:00-10:30"_s, u"Пн"_s)}),
                                 day(u"Вторник"_s, {lesson(u"9:00-10:30"_s, u"Вт"_s)}),
                                 day(u"Среда"_s, {lesson(u"9:00-10:30"_s, u"Ср"_s)}),
                                 day(u"Четверг"_s, {lesson(u"9:00-10:30"_s, u"Чт"_s)}),
                                 day(u"Пятница"_s, {lesson(u"9:00-10:30"_s, u"Пт"_s)}),
                                 day(u"Суббота"_s, {lesson(u"9:00-10:30"_s, u"Сб"_s)})}};
    struct Case {
        const char *now;
        std::optional<AcademicCalendar> calendar;
        QStringList days;
    };
    // Each window is seven days long, beginning with the day of `now`. From Thursday 22 January it
    // runs to Wednesday the 28th, which is why Monday to Wednesday follow Saturday in the run
    // without a calendar.
    const Case cases[] = {
        // 4 November is a holiday.
        {"2025-11-03 07:00", yearCalendar(), {u"Пн"_s, u"Ср"_s, u"Чт"_s, u"Пт"_s, u"Сб"_s}},
        {"2025-11-03 07:00", std::nullopt, {u"Пн"_s, u"Вт"_s, u"Ср"_s, u"Чт"_s, u"Пт"_s, u"Сб"_s}},
        // The exam session ends on Sunday 25 January and the vacation starts the next day.
        {"2026-01-22 07:00", yearCalendar(), {}},
        {"2026-01-22 07:00", std::nullopt, {u"Чт"_s, u"Пт"_s, u"Сб"_s, u"Пн"_s, u"Вт"_s, u"Ср"_s}},
        // Only the last day, Monday 1 September, lies in the first semester.
        {"2025-08-26 07:00", yearCalendar(), {u"Пн"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.now << (c.calendar ? " with the calendar" : " without a calendar"));
        QStringList days;
        for (const PlannedNotification &entry : planNotifications(
                 everyDay, WeekType::UNKNOWN, {}, c.calendar, firstLesson(), moscow(c.now), VeltTimeZone()))
            days.append(entry.title);
        EXPECT_EQ(days, c.days);
    }
}

TEST(PlanNotificationsTest, RemindersAfterGapsOfHalfAnHourOrMore)
{
    // Gaps run from one lesson's end to the next one's start. A to B is 10 minutes and C to D is
    // 29, so neither counts; B to C is exactly 30 and does, giving C a reminder at 12:30. The
    // later times also mix hyphen, em dash, en dash and stray spaces, all of which must parse,
    // while the body repeats the time just as written. G's end, "22", has no minutes and does not
    // read as a time, so H gets no reminder.
    const WeekSchedule week{
        {day(u"Понедельник"_s, {lesson(u"9:00-10:30"_s, u"A"_s), lesson(u"10:40-12:10"_s, u"B"_s),
                                lesson(u"12:40-14:10"_s, u"C"_s), lesson(u"14:39-16:00"_s, u"D"_s),
                                lesson(u" 17:00 — 18:30 "_s, u"E"_s), lesson(u"19:00–20:30"_s, u"F"_s),
                                lesson(u"21:00-22"_s, u"G"_s), lesson(u"23:00-23:50"_s, u"H"_s)})}};
    EXPECT_EQ(plan(week, afterGap(), "2025-09-15 07:00"),
              (QStringList{u"09-15 12:30 C | 12:40-14:10 · 101"_s, u"09-15 16:50 E |  17:00 — 18:30  · 101"_s,
                           u"09-15 18:50 F | 19:00–20:30 · 101"_s, u"09-15 20:50 G | 21:00-22 · 101"_s}));
}

TEST(PlanNotificationsTest, LessonsOfTheOtherParityAreLeftOutAndTheGapMeasuredBetweenTheRest)
{
    const WeekSchedule week{{day(u"Понедельник"_s, {lesson(u"9:00-10:30"_s, u"A"_s),
                                                    lesson(u"10:40-12:10"_s, u"B"_s, Frequency::NUMERATOR),
                                                    lesson(u"12:30-14:00"_s, u"C"_s)})}};
    // In a numerator week B takes place and leaves gaps of 10 and 20 minutes, both too short. In a
    // denominator week B drops out, the gap from 10:30 to 12:30 is two hours, and C is announced
    // at 12:20.
    EXPECT_TRUE(plan(week, afterGap(), "2025-09-15 07:00", std::nullopt, WeekType::NUMERATOR).isEmpty());
    EXPECT_EQ(plan(week, afterGap(), "2025-09-15 07:00", std::nullopt, WeekType::DENOMINATOR),
              QStringList{u"09-15 12:20 C | 12:30-14:00 · 101"_s});
}

TEST(PlanNotificationsTest, ARemindersMomentMustLieWithinItsDayAndAfterNow)
{
    struct Case {
        const char *what;
        QList<Lesson> monday;
        const char *now;
        QStringList planned;
    };
    // In the first case the moment would be 23:50 on Sunday, still ahead of `now`, so it is the
    // day limit that drops it and not the clock. In the fourth the first-lesson moment is 08:30,
    // equal to `now`, which shows that a reminder must lie strictly later; B follows a 90-minute
    // gap and keeps its 11:50.
    const Case cases[] = {
        {"a first lesson at 0:20 would remind the day before",
         {lesson(u"0:20-1:50"_s, u"A"_s)},
         "2025-09-14 07:00",
         {}},
        {"a start that does not read gives no reminder, and no later lesson is tried",
         {lesson(u"900-10:30"_s, u"A"_s), lesson(u"10:40-12:10"_s, u"B"_s)},
         "2025-09-15 07:00",
         {}},
        {"an empty room leaves the body ending after the dot",
         {lesson(u"9:00-10:30"_s, u"A"_s, Frequency::WEEKLY, {})},
         "2025-09-15 07:00",
         {u"09-15 08:30 A | 9:00-10:30 · "_s}},
        {"a first-lesson reminder already passed is dropped while the after-gap one ahead stays",
         {lesson(u"9:00-10:30"_s, u"A"_s), lesson(u"12:00-13:30"_s, u"B"_s)},
         "2025-09-15 08:30",
         {u"09-15 11:50 B | 12:00-13:30 · 101"_s}},
        {"a start written as 25:00 gives no reminder and spoils no other",
         {lesson(u"25:00-26:30"_s, u"A"_s), lesson(u"27:00-28:30"_s, u"B"_s),
          lesson(u"9:00-10:30"_s, u"C"_s)},
         "2025-09-15 07:00",
         {}},
    };
    // A plain Tuesday follows every Monday under test, to show that an unusable Monday lesson
    // leaves the next day's reminders alone.
    const WeekSchedule tuesday{{day(u"Вторник"_s, {lesson(u"9:00-10:30"_s, u"T"_s)})}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WeekSchedule week = tuesday;
        week.days.prepend(day(u"Понедельник"_s, c.monday));
        QStringList expected = c.planned;
        // The Tuesday lines come from planning Tuesday by itself at the same moment. Appending
        // them after Monday's is right because every `now` here falls on Sunday or Monday, so
        // Monday comes first in the window.
        for (const QString &line : plan(tuesday, both(), c.now))
            expected.append(line);
        EXPECT_EQ(plan(week, both(), c.now), expected);
    }
}

namespace {

// The handler writes into a local by reference and the list is returned straight afterwards, so
// this relies on the handler having run by the time the call returns.
QList<ios::UNNotificationRequest> pendingReminders()
{
    QList<ios::UNNotificationRequest> pending;
    ios::UNUserNotificationCenter::currentNotificationCenter()
        .getPendingNotificationRequestsWithCompletionHandler(
            [&](QList<ios::UNNotificationRequest> requests) { pending = std::move(requests); });
    return pending;
}

// Keeps the order of the list, so comparing the result checks the sequence as well as the
// identifiers.
QStringList identifiersOf(const QList<ios::UNNotificationRequest> &requests)
{
    QStringList identifiers;
    for (const ios::UNNotificationRequest &request : requests)
        identifiers.append(request.identifier());
    return identifiers;
}

// The reminders go to the process's real notification centre, so the plan starts at a Monday
// midnight more than a day ahead: nothing fires while a test runs.
class RescheduleTest : public ::testing::Test {
protected:
    void TearDown() override { cancelAllNotifications(); }

    // Searching from two days ahead gives a Monday two to eight days away. On a Sunday, tomorrow's
    // midnight could be minutes off, so the search starts at Tuesday and settles on the Monday
    // after.
    static Clock comingMonday()
    {
        QDate monday = veltToday().addDays(2);
        while (monday.dayOfWeek() != Qt::Monday)
            monday = monday.addDays(1);
        return Clock::fixed(QDateTime(monday, QTime(0, 0), VeltTimeZone()).toMSecsSinceEpoch());
    }

    static void reschedule(const std::optional<WeekSchedule> &week, const NotificationSettings &settings,
                           const std::optional<Group> &group = Group{1187, u"1бИТС"_s})
    {
        NotificationPlanner::reschedule(week, WeekType::UNKNOWN, {}, std::nullopt, settings, group,
                                        comingMonday());
    }
};

} // namespace

TEST_F(RescheduleTest, WithNothingToPlanEveryPendingReminderIsStillRemoved)
{
    struct Case {
        const char *what;
        std::optional<WeekSchedule> week;
        NotificationSettings settings;
        std::optional<Group> group;
    };
    const Case cases[] = {
        {"no week loaded", std::nullopt, both(), Group{1187, u"1бИТС"_s}},
        {"no full-time group followed", mondayAndSaturday, both(), std::nullopt},
        {"both kinds off", mondayAndSaturday, NotificationSettings{}, Group{1187, u"1бИТС"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts one reminder in place before each case, so that an empty list afterwards means
        // reschedule removed it. Its identifier, 7, lies outside the range counted from 1000, so
        // removal cannot be limited to that range.
        scheduleNotification(7, u"earlier"_s, u"9:00-10:30 · 101"_s, comingMonday().nowMillis());
        reschedule(c.week, c.settings, c.group);
        EXPECT_TRUE(pendingReminders().isEmpty());
    }
}

TEST_F(RescheduleTest, TheFirstHundredRemindersArePostedInPlanningOrderFromIdentifier1000)
{
    // Twenty lessons a day, half an hour apart: a first-lesson and nineteen after-gap reminders.
    WeekSchedule week;
    for (const QString &weekday :
         {u"Понедельник"_s, u"Вторник"_s, u"Среда"_s, u"Четверг"_s, u"Пятница"_s, u"Суббота"_s}) {
        DaySchedule schedule = day(weekday, {});
        for (int i = 0; i < 20; ++i) {
            // Starts are 50 minutes apart and lessons last 20, which leaves gaps of exactly 30
            // minutes. The last lesson runs 16:50-17:10, so the whole day stays clear of midnight,
            // and the first reminder falls at 00:30, after the clock's 00:00.
            const QTime start = QTime(1, 0).addSecs(i * 50 * 60);
            schedule.lessons.append(
                lesson(start.toString(u"H:mm"_s) + u'-' + start.addSecs(20 * 60).toString(u"H:mm"_s),
                       weekday.left(3) + u' ' + QString::number(i + 1)));
        }
        week.days.append(schedule);
    }
    reschedule(week, both());

    const QList<ios::UNNotificationRequest> pending = pendingReminders();
    QStringList expectedIdentifiers;
    // Six days of twenty reminders make 120, of which identifiers 1000 to 1099 are posted. Index
    // 20 is therefore Tuesday's first lesson and the last one is Friday's twentieth; Saturday gets
    // none.
    for (int id = 1000; id < 1100; ++id)
        expectedIdentifiers.append(QString::number(id));
    EXPECT_EQ(identifiersOf(pending), expectedIdentifiers);
    EXPECT_EQ(pending.first().content().title, u"Пон 1"_s);
    EXPECT_EQ(pending.first().content().body, u"1:00-1:20 · 101"_s);
    EXPECT_EQ(pending[20].content().title, u"Вто 1"_s);
    EXPECT_EQ(pending.last().content().title, u"Пят 20"_s);
}

TEST_F(RescheduleTest, AStartWrittenAs25OClockCostsOnlyItsOwnReminder)
{
    const WeekSchedule week{{day(u"Понедельник"_s, {lesson(u"25:00-26:30"_s, u"Физика"_s)}),
                             day(u"Вторник"_s, {lesson(u"9:00-10:30"_s, u"История"_s)})}};
    reschedule(week, firstLesson());

    const QList<ios::UNNotificationRequest> pending = pendingReminders();
    // Identifiers are given to reminders that are really planned: Monday's unusable start uses up
    // no number, and Tuesday's lesson gets 1000.
    ASSERT_EQ(identifiersOf(pending), QStringList{u"1000"_s});
    EXPECT_EQ(pending.first().content().title, u"История"_s);
}
