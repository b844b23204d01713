// The two standard segments "this week" and "next week", each with its week-parity word.
#pragma once

#include "ui/components/Segment.h"

#include <QList>

namespace vintari {

enum class WeekType;
struct Strings;

// current is NUMERATOR or DENOMINATOR; for an unknown parity callers build segments without subs.
[[nodiscard]] QList<Segment> weekSegments(WeekType current, const Strings &strings);

} // namespace vintari
