// The full-time week and academic year that the benchmarks plan and compute over: six days of
// lessons (one a numerator lesson), a year with holidays, an exam session and a vacation.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Schedule.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace vintari::bench {

using namespace Qt::StringLiterals;

inline WeekSchedule fullWeek(qsizetype lessonsPerDay)
{
    const QStringList times{u"8:30-10:00"_s,  u"10:10-11:40"_s, u"12:20-13:50"_s,
                            u"14:00-15:30"_s, u"16:10-17:40"_s, u"17:50-19:20"_s};
    WeekSchedule week;
    for (const QString &weekday :
         {u"Понедельник"_s, u"Вторник"_s, u"Среда"_s, u"Четверг"_s, u"Пятница"_s, u"Суббота"_s}) {
        DaySchedule day{weekday, {}, {}};
        for (qsizetype i = 0; i < lessonsPerDay; ++i) {
            const Frequency frequency = i == 3 ? Frequency::NUMERATOR : Frequency::WEEKLY;
            day.lessons.append(Lesson{times[i], u"Математический анализ"_s, LessonType::LECTURE, frequency,
                                      u"Г-301"_s, u"Иванов И. И."_s});
        }
        week.days.append(day);
    }
    return week;
}

inline AcademicCalendar yearCalendar()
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

} // namespace vintari::bench
