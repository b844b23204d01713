/*
 * Builds a two-segment week switch for the current parity and turns a tapped index back into a
 * parity; `order` and `segments` are filled together, so an index means the same in both.
 */
#include "ui/components/ParitySwitch.h"

#include "ui/components/WeekSegments.h"
#include "ui/strings/Strings.h"

namespace vintari {

WeekType ParitySwitch::parityAt(int index) const
{
    return order.value(index, WeekType::UNKNOWN);
}

ParitySwitch paritySwitch(WeekType current, WeekType shown, const Strings &strings)
{
    ParitySwitch result;
    if (current == WeekType::UNKNOWN) {
        result.order = {WeekType::NUMERATOR, WeekType::DENOMINATOR};
        result.segments = {Segment{strings.numerator, std::nullopt}, Segment{strings.denominator, std::nullopt}};
    } else {
        result.order = {current, current == WeekType::NUMERATOR ? WeekType::DENOMINATOR : WeekType::NUMERATOR};
        result.segments = weekSegments(current, strings);
    }
    // indexOf gives -1 when `shown` is in neither place, as with UNKNOWN.
    result.selected = int(result.order.indexOf(shown));
    return result;
}

} // namespace vintari
