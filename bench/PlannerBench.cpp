// What planning a week of reminders costs: a full six-day week of five lessons a day with both
// reminder kinds on, an academic calendar and a week calendar. The target is at most 1 ms a plan.
#include "data/notification/NotificationPlanner.h"

#include <benchmark/benchmark.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

WeekSchedule fullWeek()
{
    const QStringList times{u"8:30-10:00"_s, u"10:10-11:40"_s, u"12:20-13:50"_s, u"14:00-15:30"_s,
                            u"16:10-17:40"_s};
    WeekSchedule week;
    for (const QString &weekday :
         {u"Понедельник"_s, u"Вторник"_s, u"Среда"_s, u"Четверг"_s, u"Пятница"_s, u"Суббота"_s}) {
        DaySchedule day{weekday, {}, {}};
        for (qsizetype i = 0; i < times.size(); ++i) {
            const Frequency frequency = i == 3 ? Frequency::NUMERATOR : Frequency::WEEKLY;
            day.lessons.append(Lesson{times[i], u"Математический анализ"_s, LessonType::LECTURE, frequency,
                                      u"Г-301"_s, u"Иванов И. И."_s});
        }
        week.days.append(day);
    }
    return week;
}

AcademicCalendar yearCalendar()
{
    const auto day = [](int y, int m, int d) { return QDate(y, m, d); };
    AcademicCalendar calendar;
    calendar.meta = CalendarMeta{u"ФГОС"_s, u"бакалавриат"_s, u"2025-2026"_s, u"очная"_s,
                                 2,         day(2025, 9, 1),  day(2026, 2, 9)};
    calendar.holidays = {{day(2025, 11, 4), day(2025, 11, 4)}, {day(2025, 12, 31), day(2026, 1, 11)}};
    calendar.semesters = {
        {1,
         {{day(2025, 9, 1), std::nullopt, ActivityType::SEMESTER_START, u"Начало семестра"_s},
          {day(2025, 9, 1), day(2025, 12, 27), ActivityType::THEORY, u"Теоретическое обучение"_s},
          {day(2026, 1, 12), day(2026, 1, 25), ActivityType::EXAM_SESSION, u"Экзаменационная сессия"_s},
          {day(2026, 1, 26), day(2026, 2, 8), ActivityType::VACATION, u"Каникулы"_s}}},
        {2, {{day(2026, 2, 9), std::nullopt, ActivityType::SEMESTER_START, u"Начало семестра"_s}}},
    };
    return calendar;
}

void planAFullWeek(benchmark::State &state)
{
    const WeekSchedule week = fullWeek();
    const std::optional<AcademicCalendar> calendar = yearCalendar();
    const QList<WeekCalendarEntry> weekCalendar{{1, 9, 7, 9, WeekType::NUMERATOR},
                                                {8, 9, 14, 9, WeekType::DENOMINATOR}};
    const NotificationSettings settings{true, 30, true, 10};
    const QDateTime now(QDate(2025, 10, 6), QTime(6, 0), VeltTimeZone());
    for (auto _ : state) {
        const QList<PlannedNotification> plan = planNotifications(week, WeekType::NUMERATOR, weekCalendar,
                                                                  calendar, settings, now, VeltTimeZone());
        benchmark::DoNotOptimize(plan);
    }
}

} // namespace

BENCHMARK(planAFullWeek)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
