// The week parity when neither the site nor the week calendar knows it: weeks counted from the week of
// 1 September, that week a numerator week.
#pragma once

#include "data/model/Schedule.h"

#include <QDate>

namespace vintari {

// NUMERATOR or DENOMINATOR for the university's date `today`; from January to August the count starts
// at the previous year's 1 September.
[[nodiscard]] WeekType fallbackWeekType(QDate today);

} // namespace vintari
