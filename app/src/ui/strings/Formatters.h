// Display formats shared by every screen: day-and-month dates and the academic-period line in the
// record's language, and clock times and numeric dates, which are the same in every language.
#pragma once

#include <QString>

class QDate;

namespace vintari {

struct AcademicPeriod;
struct Strings;

// "5 января", or "5 января 2026" with the year; nothing else is added, so a language whose month
// form needs a preposition carries it in `monthsGenitive`. An invalid date gives an empty text.
[[nodiscard]] QString dayMonth(const Strings &strings, const QDate &date, bool withYear);

// "5 января – 28 января": both ends without the year, joined by an en dash between spaces.
[[nodiscard]] QString dayMonthRange(const Strings &strings, const QDate &start, const QDate &end);

// One line on the period of study: "Сейчас занятия, до 28 декабря" for the running one (until its
// end, or its start when it has none), "Дальше каникулы с 1 февраля" for the next one. Both
// internships, and any type that is no period of its own, read as internship.
[[nodiscard]] QString periodText(const Strings &strings, const AcademicPeriod &period);

// "09:05": each number with a leading zero when it has fewer than two characters; no range is
// enforced, so 100 and 7 give "100:07" and -5 and 0 give "-5:00".
[[nodiscard]] QString formatTime(qint32 hour, qint32 minute);

// "05.03.2025": two-digit day and month, the year as it is.
[[nodiscard]] QString formatDate(const QDate &date);

} // namespace vintari
