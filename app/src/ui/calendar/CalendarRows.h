// The academic calendar screen's list, item by item: the current period, each semester under its
// heading, the holidays as chips and the calendar's parameters.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "ui/calendar/NowCardModel.h"
#include "ui/calendar/SemesterModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vintari {

struct Strings;

struct MetaRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
public:
    QString label;
    QString value;

    friend bool operator==(const MetaRow &, const MetaRow &) = default;
};

// One item of the list; `kind` says which of the other fields it fills: "now" (`now`, no heading),
// "semester" (`semester`), "holidays" (`chips`) or "meta" (`rows`).
struct CalendarItem {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(vintari::NowCardModel now MEMBER now CONSTANT)
    Q_PROPERTY(vintari::SemesterModel semester MEMBER semester CONSTANT)
    Q_PROPERTY(QStringList chips MEMBER chips CONSTANT)
    Q_PROPERTY(QList<vintari::MetaRow> rows MEMBER rows CONSTANT)
public:
    QString kind;
    QString heading;
    NowCardModel now;
    SemesterModel semester;
    QStringList chips;
    QList<MetaRow> rows;

    friend bool operator==(const CalendarItem &, const CalendarItem &) = default;
};

struct CalendarList {
    Q_GADGET
    Q_PROPERTY(QList<vintari::CalendarItem> items MEMBER items CONSTANT)
public:
    QList<CalendarItem> items;

    friend bool operator==(const CalendarList &, const CalendarList &) = default;
};

// "5 января", or "5 января – 12 января" for a range of days.
[[nodiscard]] QString holidayChip(const DateRange &holiday, const Strings &strings);

// Level, year, form, course and standard, then each semester start that is known.
[[nodiscard]] QList<MetaRow> calendarMetaRows(const CalendarMeta &meta, const Strings &strings);

// `today` is the university's date; the list is built again when it matters that it changed.
[[nodiscard]] CalendarList buildCalendarList(const AcademicCalendar &calendar, QDate today,
                                             const Strings &strings);

QDebug operator<<(QDebug debug, const MetaRow &value);
QDebug operator<<(QDebug debug, const CalendarItem &value);

} // namespace vintari
