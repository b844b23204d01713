// The label of an all-day activity, on its card and in the widget: "allDay", and the parity word of
// an activity that takes place in one parity only.
#pragma once

#include <QString>

namespace vintari {

struct AllDayActivity;
struct Strings;

// "Весь день", or "Весь день · числитель" for a numerator activity (monthly ones included).
[[nodiscard]] QString allDayLabel(const AllDayActivity &activity, const Strings &strings);

} // namespace vintari
