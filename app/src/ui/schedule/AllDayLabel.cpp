/*
 * Joins the "allDay" text with the lower-cased parity word when the activity's frequency, monthly
 * or not, belongs to one parity.
 */
#include "ui/schedule/AllDayLabel.h"

#include "data/model/Schedule.h"
#include "data/model/TextRules.h"
#include "ui/strings/Strings.h"

namespace vintari {

using namespace Qt::StringLiterals;

QString allDayLabel(const AllDayActivity &activity, const Strings &strings)
{
    const QString allDay = strings.text(u"allDay"_s);
    switch (activity.frequency) {
    case Frequency::NUMERATOR:
    case Frequency::NUMERATOR_MONTHLY:
        return allDay + u" · "_s + lowerText(strings.numerator);
    case Frequency::DENOMINATOR:
    case Frequency::DENOMINATOR_MONTHLY:
        return allDay + u" · "_s + lowerText(strings.denominator);
    // These frequencies name no parity, so the text goes out without the separator.
    case Frequency::WEEKLY:
    case Frequency::OTHER:
        break;
    }
    return allDay;
}

} // namespace vintari
