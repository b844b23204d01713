#include "ui/schedule/PagerMath.h"

#include "ui/schedule/PageBuilder.h"

#include <algorithm>

namespace vintari {

namespace {

const qint64 EPOCH_JULIAN_DAY = QDate(1970, 1, 1).toJulianDay();

} // namespace

QDate dateForPage(const QDate &today, int page)
{
    return today.addDays(page - TODAY_PAGE);
}

qint64 pageOfDate(const QDate &today, const QDate &date)
{
    return TODAY_PAGE + today.daysTo(date);
}

int clampPage(qint64 page)
{
    return int(std::clamp<qint64>(page, PAGER_FIRST_PAGE, PAGER_LAST_PAGE));
}

int weekSwipeTarget(int currentPage, int weeks)
{
    return clampPage(qint64(currentPage) + qint64(weeks) * 7);
}

std::optional<int> pickerConfirmPage(std::optional<qint64> selectedMillis, const QDate &today)
{
    if (!selectedMillis)
        return std::nullopt;
    // Division truncates toward zero, as the picker's own day arithmetic does.
    const qint64 epochDay = *selectedMillis / MSECS_PER_DAY;
    return clampPage(TODAY_PAGE + epochDay - (today.toJulianDay() - EPOCH_JULIAN_DAY));
}

qint64 pickerSelectionOf(const QDate &date)
{
    return (date.toJulianDay() - EPOCH_JULIAN_DAY) * MSECS_PER_DAY;
}

QString pickerLocaleTag(const QString &languageCode)
{
    return languageCode + QStringLiteral("-RU");
}

} // namespace vintari
