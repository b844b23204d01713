/*
 * Finds the parity from the whole weeks between two Mondays, so it changes on Mondays whatever
 * weekday 1 September is.
 */
#include "ui/schedule/FallbackParity.h"

namespace vintari {

namespace {

QDate mondayOf(QDate date)
{
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace

WeekType fallbackWeekType(QDate today)
{
    const int anchorYear = today.month() < 9 ? today.year() - 1 : today.year();
    // 1 September 2024 is a Sunday, so 2 September lies 7 days on by Mondays: 7 / 7 = 1, a
    // denominator week.
    const qint64 days = mondayOf(QDate(anchorYear, 9, 1)).daysTo(mondayOf(today));
    return (days / 7) % 2 == 0 ? WeekType::NUMERATOR : WeekType::DENOMINATOR;
}

} // namespace vintari
