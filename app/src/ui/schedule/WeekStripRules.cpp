/*
 * Works out the week strip from dates and page numbers and keeps nothing between calls. The free
 * functions hold the rules on QDate values, while the QML class parses ISO texts, calls the free
 * function of the same name and turns a resulting date back into text. A row is built by going
 * from the current page to its date, from there to that week's Monday, and then through seven
 * days, asking a function given by the caller for each day's lesson count.
 */
#include "ui/schedule/WeekStripRules.h"

#include "data/model/RecordSupport.h"
#include "ui/schedule/PageBuilder.h"
#include "ui/schedule/PagerMath.h"
#include "ui/strings/Formatters.h"

#include <algorithm>
#include <cmath>

namespace vintari {

int weekSwipeOfDrag(double draggedDp, bool mirrored)
{
    // Written as a negated "greater than" so that a NaN distance also gives 0. A drag of exactly
    // 48 changes nothing; 50 to the right gives -1, or +1 when mirrored.
    if (!(std::abs(draggedDp) > WEEK_DRAG_THRESHOLD_DP))
        return 0;
    const bool towardsStart = mirrored ? draggedDp > 0 : draggedDp < 0;
    return towardsStart ? 1 : -1;
}

QDate weekStartOf(const QDate &date)
{
    // Qt numbers the days from Monday 1 to Sunday 7, so a Wednesday goes back two days and a
    // Monday stays. An invalid date stays invalid.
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
    // No today yet (the screen being made): no week to show.
    if (!today.isValid())
        return {};
    const QDate selected = dateForPage(today, currentPage);
    const QDate monday = weekStartOf(selected);
    QList<WeekCell> cells;
    for (int i = 0; i < 7; ++i) {
        const QDate date = monday.addDays(i);
        // Calling an empty std::function would throw, so a missing counter reads as no lessons.
        const int count = lessonCount ? lessonCount(date) : 0;
        // Seven lessons give a count of 7 but 5 dots; a negative count gives no dots.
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

namespace {

QDate isoDate(const QString &text)
{
    // A text that is no ISO date becomes an invalid date, which makes weekRow return no cells when
    // it stands for today.
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace

int WeekStripRulesForQml::weekSwipeOfDrag(double draggedDp, bool mirrored) const
{
    return vintari::weekSwipeOfDrag(draggedDp, mirrored);
}

QString WeekStripRulesForQml::weekStartOf(const QString &dateIso) const
{
    return vintari::weekStartOf(isoDate(dateIso)).toString(Qt::ISODate);
}

int WeekStripRulesForQml::weekRowDirection(const QString &oldWeekStartIso, const QString &newWeekStartIso) const
{
    return vintari::weekRowDirection(isoDate(oldWeekStartIso), isoDate(newWeekStartIso));
}

QString WeekStripRulesForQml::dayCellDescription(const Strings &strings, const QString &dateIso) const
{
    return vintari::dayCellDescription(strings, isoDate(dateIso));
}

QList<WeekCell> WeekStripRulesForQml::weekRow(const QString &todayIso, int currentPage, const Strings &strings,
                                              SchedulePages *pages) const
{
    // The pages number their days from their own today, which the view may give a moment apart.
    const QDate pagesToday = pages ? isoDate(pages->dateOfPage(TODAY_PAGE)) : QDate();
    // lessonCount takes a page in the pages' own numbering, so each date is converted against
    // pagesToday. With the two todays a day apart, converting against todayIso would ask for a
    // neighbouring day's lessons.
    return vintari::weekRow(isoDate(todayIso), currentPage, strings, [&](const QDate &date) {
        return pages ? pages->lessonCount(int(pageOfDate(pagesToday, date))) : 0;
    });
}

QDebug operator<<(QDebug debug, const WeekCell &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
