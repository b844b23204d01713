// Turns a group's model week into one iCalendar text (RFC 5545) with an event for every lesson and
// all-day activity of every ordinary study day from a start date to the end of the theory period.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Schedule.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace vintari::IcsExporter {

// The only zone of the export: a fixed offset of three hours, no daylight-saving rule.
inline constexpr QStringView TZ = u"Europe/Moscow";
inline constexpr QStringView MONTHLY_NOTE =
    u"Раз в месяц: в календаре стоит во все свои недели, уточните дату";

// The calendar text, CRLF line ends, every line folded. `weekType` is the parity of the start date, from
// which the parity of every later week follows; `now` is stamped on every event. Lessons whose time
// cannot be read, or does not fall within one day, are left out.
[[nodiscard]] QString exportCalendar(const WeekSchedule &week, const QString &calendarName, QDate startDate,
                                     WeekType weekType, const QList<WeekCalendarEntry> &weekCalendar,
                                     const std::optional<AcademicCalendar> &calendar, const QDateTime &now);

// The last date the export covers: the end of the current or next theory period, else 30 June or
// 31 December of the start date's half-year.
[[nodiscard]] QDate exportEnd(QDate startDate, const std::optional<AcademicCalendar> &calendar);

// The end of the earliest-starting theory period that has not ended by the start date.
[[nodiscard]] std::optional<QDate> theoryEnd(QDate startDate,
                                             const std::optional<AcademicCalendar> &calendar);

// The content line cut into physical lines of at most 75 UTF-8 octets (a character is never split),
// continuations starting with one space.
[[nodiscard]] QString fold(QStringView line);

// A text value with backslash, comma, semicolon and line breaks escaped.
[[nodiscard]] QString escape(QStringView value);

// "yyyyMMddTHHmm00".
[[nodiscard]] QString formatDateTime(QDate date, QTime time);

// The number with at least two digits.
[[nodiscard]] QString pad(int number);

} // namespace vintari::IcsExporter
