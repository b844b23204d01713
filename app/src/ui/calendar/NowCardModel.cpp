#include "ui/calendar/NowCardModel.h"

#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <algorithm>

namespace vintari {

NowCardModel nowCard(const AcademicPeriod &period, const std::optional<DateRange> &session, QDate today,
                     const Strings &strings)
{
    NowCardModel card;
    card.heading = periodText(strings, period);
    const AcademicActivity &activity = period.activity;
    if (period.isNow && activity.end && *activity.end > activity.start) {
        const qint64 total = activity.start.daysTo(*activity.end);
        const qint64 elapsed = std::clamp<qint64>(activity.start.daysTo(today), 0, total);
        card.showProgress = true;
        card.fraction = static_cast<float>(elapsed) / static_cast<float>(total);
    }
    if (session) {
        const qint64 days = today.daysTo(session->start);
        if (days >= 1)
            card.sessionChip = strings.text(QStringLiteral("sessionInDays"))
                                   .replace(QLatin1String("{n}"), QString::number(days));
    }
    return card;
}

QDebug operator<<(QDebug debug, const NowCardModel &value)
{
    return debugGadget(debug, NowCardModel::staticMetaObject, &value);
}

} // namespace vintari
