#include "ui/schedule/WeekStripRules.h"

#include "ui/schedule/PagerMath.h"
#include "ui/strings/Formatters.h"

#include <algorithm>
#include <cmath>

namespace vintari {

int weekSwipeOfDrag(double draggedDp)
{
    if (!(std::abs(draggedDp) > WEEK_DRAG_THRESHOLD_DP))
        return 0;
    return draggedDp < 0 ? 1 : -1;
}

QDate weekStartOf(const QDate &date)
{
    return date.addDays(1 - date.dayOfWeek());
}

int weekRowDirection(const QDate &oldWeekStart, const QDate &newWeekStart)
{
    return newWeekStart > oldWeekStart ? 1 : -1;
}

QString dayCellDescription(const Strings &strings, const QDate &date)
{
    return strings.daysFull().value(date.dayOfWeek() - 1) + QStringLiteral(", ") + dayMonth(strings, date, false);
}

QList<WeekCell> weekRow(const QDate &today, int currentPage, const Strings &strings,
                        const std::function<int(const QDate &)> &lessonCount)
{
    const QDate selected = dateForPage(today, currentPage);
    const QDate monday = weekStartOf(selected);
    QList<WeekCell> cells;
    for (int i = 0; i < 7; ++i) {
        const QDate date = monday.addDays(i);
        const int count = lessonCount ? lessonCount(date) : 0;
        cells.append(WeekCell{.date = date.toString(Qt::ISODate),
                              .day = date.day(),
                              .page = int(pageOfDate(today, date)),
                              .isSelected = date == selected,
                              .isToday = date == today,
                              .lessonCount = count,
                              .dots = std::clamp(count, 0, DAY_CELL_MAX_DOTS),
                              .description = dayCellDescription(strings, date)});
    }
    return cells;
}

} // namespace vintari
