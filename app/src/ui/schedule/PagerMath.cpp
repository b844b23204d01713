/*
 * Converts between pager pages, dates and the date picker's milliseconds by counting whole days
 * from today. The free functions hold the arithmetic; PagerMathForQml parses ISO texts and
 * JavaScript numbers, calls them and converts the results back.
 */
#include "ui/schedule/PagerMath.h"

#include "ui/schedule/PageBuilder.h"

#include <algorithm>
#include <cmath>

namespace vintari {

namespace {

// Subtracting this from a Julian day gives days since 1 January 1970.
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
    // Widened to 64 bits before multiplying, so a large week count cannot overflow ahead of the
    // clamp. Page 5000 with -2 weeks gives 4986; page 9998 with 1 week stops at 10000.
    return clampPage(qint64(currentPage) + qint64(weeks) * 7);
}

std::optional<int> pickerConfirmPage(std::optional<qint64> selectedMillis, const QDate &today)
{
    if (!selectedMillis)
        return std::nullopt;
    // Division truncates toward zero, as the picker's own day arithmetic does.
    const qint64 epochDay = *selectedMillis / MSECS_PER_DAY;
    // With today at epoch day 10 and 1,036,800,000 ms selected, which is day 12, the page is 5000
    // + 12 - 10 = 5002.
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

int PagerMathForQml::todayPage() const
{
    return TODAY_PAGE;
}

QString PagerMathForQml::dateForPage(const QString &todayIso, int page) const
{
    return vintari::dateForPage(QDate::fromString(todayIso, Qt::ISODate), page).toString(Qt::ISODate);
}

double PagerMathForQml::pageOfDate(const QString &todayIso, const QString &dateIso) const
{
    return double(vintari::pageOfDate(QDate::fromString(todayIso, Qt::ISODate),
                                      QDate::fromString(dateIso, Qt::ISODate)));
}

int PagerMathForQml::clampPage(double page) const
{
    // A NaN (an unset number in the view) stays on today's page rather than reaching an integer cast.
    if (std::isnan(page))
        return TODAY_PAGE;
    // Bounding the double first keeps the integer cast defined for infinities and huge values:
    // 1e300 becomes 10001 here, then 10000 in the integer clamp.
    return vintari::clampPage(qint64(std::clamp<double>(page, PAGER_FIRST_PAGE - 1, PAGER_LAST_PAGE + 1)));
}

int PagerMathForQml::weekSwipeTarget(int currentPage, int weeks) const
{
    return vintari::weekSwipeTarget(currentPage, weeks);
}

QVariant PagerMathForQml::pickerConfirmPage(const QVariant &selectedMillis, const QString &todayIso) const
{
    bool ok = false;
    const double millis = selectedMillis.toDouble(&ok);
    // The result is a null QVariant made from nullptr, which QML sees as null; an invalid QVariant
    // would arrive as undefined.
    if (selectedMillis.isNull() || !ok || std::isnan(millis))
        return QVariant::fromValue(nullptr);
    // Beyond the range of a JavaScript date the pager is clamped anyway.
    const double bounded = std::clamp(millis, -8.64e15, 8.64e15);
    const std::optional<int> page =
        vintari::pickerConfirmPage(qint64(bounded), QDate::fromString(todayIso, Qt::ISODate));
    return page ? QVariant(*page) : QVariant::fromValue(nullptr);
}

double PagerMathForQml::pickerSelectionOf(const QString &dateIso) const
{
    return double(vintari::pickerSelectionOf(QDate::fromString(dateIso, Qt::ISODate)));
}

QString PagerMathForQml::pickerLocaleTag(const QString &languageCode) const
{
    return vintari::pickerLocaleTag(languageCode);
}

} // namespace vintari
