/*
 * Labels this week and next week, each with a lowercased parity word beneath: the current parity
 * under the first and its opposite under the second.
 */
#include "ui/components/WeekSegments.h"

#include "data/model/Schedule.h"
#include "data/model/TextRules.h"
#include "ui/strings/Strings.h"

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QList<Segment> weekSegments(WeekType current, const Strings &strings)
{
    // Parities alternate, so a current DENOMINATOR makes next week NUMERATOR.
    const WeekType other = current == WeekType::NUMERATOR ? WeekType::DENOMINATOR : WeekType::NUMERATOR;
    const auto name = [&strings](WeekType week) {
        return lowerText(week == WeekType::NUMERATOR ? strings.numerator : strings.denominator);
    };
    return {Segment{strings.text(u"thisWeek"_s), name(current)}, Segment{strings.text(u"nextWeek"_s), name(other)}};
}

} // namespace vintari
