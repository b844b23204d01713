// Reads the timetable site's week calendar: which date ranges are numerator weeks and which are
// denominator weeks.
#pragma once

#include "data/model/Schedule.h"

#include <QList>
#include <QString>

namespace vintari {

class WeekCalendarParser {
public:
    WeekCalendarParser() = delete;

    // The ranges of the first table#calendar in page order; unreadable columns are skipped and the
    // values are taken as written, without calendar checks.
    [[nodiscard]] static QList<WeekCalendarEntry> parse(const QString &page);
};

} // namespace vintari
