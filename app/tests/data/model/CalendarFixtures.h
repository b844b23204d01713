// Small academic calendars for the tests of periods, exam sessions and day statuses.
#pragma once

#include "data/model/AcademicCalendar.h"

#include <QDate>
#include <QString>

#include <optional>

namespace vintari::test {

using namespace Qt::StringLiterals;

inline QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

inline AcademicActivity row(ActivityType type, const char *start, const char *end, const QString &title = {})
{
    return AcademicActivity{day(start), end ? std::optional(day(end)) : std::nullopt, type, title};
}

// 2025/26: a first semester with dated rows, a second known only by its start, two holiday ranges.
inline AcademicCalendar yearCalendar()
{
    using enum ActivityType;
    AcademicCalendar calendar;
    calendar.meta = CalendarMeta{u"ФГОС"_s, u"бакалавриат"_s,  u"2025-2026"_s,   u"очная"_s,
                                 2,         day("2025-09-01"), day("2026-02-09")};
    calendar.holidays = {{day("2025-11-04"), day("2025-11-04")}, {day("2025-12-31"), day("2026-01-11")}};
    calendar.semesters = {
        {1,
         {row(SEMESTER_START, "2025-09-01", nullptr, u"Начало семестра"_s),
          row(THEORY, "2025-09-01", "2025-12-27", u"Теоретическое обучение"_s),
          row(EXAM_SESSION, "2026-01-09", "2026-01-25", u"Экзаменационная сессия"_s),
          row(VACATION, "2026-01-26", "2026-02-08", u"Каникулы"_s)}},
        {2, {row(SEMESTER_START, "2026-02-09", nullptr, u"Начало семестра"_s)}},
    };
    return calendar;
}

} // namespace vintari::test
