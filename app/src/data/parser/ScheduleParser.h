// Reads the timetable site's week-parity answer, its list of full-time groups and one group's week,
// and classifies the weekday, lesson-type and frequency cells that all its timetable pages share.
#pragma once

#include "data/model/Schedule.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace vintari {

class ScheduleParser {
public:
    ScheduleParser() = delete;

    // The parity named by the first element of "aaData" ("ч" or "з", any case). Text that is not a
    // JSON object, an "aaData" that is not an array or starts with an object or array: JsonDecodingError.
    [[nodiscard]] static WeekType parseWeekType(const QString &answer);

    // Every li[value] whose value is a number above 0, in page order, duplicates kept.
    [[nodiscard]] static QList<Group> parseGroups(const QString &page);

    // The days of the week page sorted Monday first; rows of any other shape are skipped.
    [[nodiscard]] static WeekSchedule parseSchedule(const QString &page);

    [[nodiscard]] static bool isDayOfWeek(QStringView text);
    [[nodiscard]] static LessonType parseLessonType(QStringView text);
    [[nodiscard]] static Frequency parseFrequency(QStringView text);
};

} // namespace vintari
