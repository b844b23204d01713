/*
 * Builds the calendar screen's list from a stored calendar, a date and the language's strings. The
 * current period comes first if there is one, then the semesters in their stored order, the
 * holidays if there are any, and the parameters last. Each item is filled by a helper for its
 * kind, and the fields of other kinds keep their defaults. Nothing is kept between calls, so a new
 * date or language needs a new list.
 */
#include "ui/calendar/CalendarRows.h"

#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

namespace vintari {

QString holidayChip(const DateRange &holiday, const Strings &strings)
{
    // A one-day holiday has equal ends and is shown as a single date rather than a range from a
    // day to itself.
    if (holiday.start == holiday.end)
        return dayMonth(strings, holiday.start, false);
    return dayMonthRange(strings, holiday.start, holiday.end);
}

QList<MetaRow> calendarMetaRows(const CalendarMeta &meta, const Strings &strings)
{
    QList<MetaRow> rows{{strings.educationLevel, meta.level},
                        {strings.academicYear, meta.year},
                        {strings.studyForm, meta.form},
                        {strings.course, QString::number(meta.course)},
                        {strings.standard, meta.standard}};
    // The semester starts are optional: an unknown one leaves out its whole row instead of showing
    // an empty value.
    if (meta.semester1Start)
        rows.append({strings.semester1Start, formatDate(*meta.semester1Start)});
    if (meta.semester2Start)
        rows.append({strings.semester2Start, formatDate(*meta.semester2Start)});
    return rows;
}

CalendarList buildCalendarList(const AcademicCalendar &calendar, QDate today, const Strings &strings)
{
    CalendarList list;
    // On a date outside every period there is no card, and the list opens with the semesters.
    if (const std::optional<AcademicPeriod> period = currentPeriod(calendar, today)) {
        CalendarItem item{QStringLiteral("now")};
        item.now = nowCard(*period, examSession(calendar, today), today, strings);
        list.items.append(item);
    }
    for (const SemesterSchedule &semester : calendar.semesters) {
        CalendarItem item{QStringLiteral("semester"),
                          semester.number == 1 ? strings.semester1 : strings.semester2};
        item.semester = semesterModel(semester, today, strings);
        list.items.append(item);
    }
    // Without holidays the item is left out, so no heading stands over an empty set of chips.
    if (!calendar.holidays.isEmpty()) {
        CalendarItem item{QStringLiteral("holidays"), strings.holidaysSection};
        for (const DateRange &holiday : calendar.holidays)
            item.chips.append(holidayChip(holiday, strings));
        list.items.append(item);
    }
    CalendarItem meta{QStringLiteral("meta"), strings.text(QStringLiteral("calendarParams"))};
    meta.rows = calendarMetaRows(calendar.meta, strings);
    // Added unconditionally, so even a calendar without semesters or holidays gives a list of one
    // item.
    list.items.append(meta);
    return list;
}

QDebug operator<<(QDebug debug, const MetaRow &value)
{
    return debugGadget(debug, MetaRow::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const CalendarItem &value)
{
    return debugGadget(debug, CalendarItem::staticMetaObject, &value);
}

} // namespace vintari
