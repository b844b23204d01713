/*
 * Moves instants to the Europe/Moscow zone before reading a date from them, and lets a Clock
 * replace the system time. At UTC+3, 21:30 UTC already belongs to the next day.
 */
#include "data/model/VeltTime.h"

#include <utility>

namespace vintari {

const QTimeZone &VeltTimeZone()
{
    static const QTimeZone zone(QByteArrayLiteral("Europe/Moscow"));
    return zone;
}

QDate veltDateAt(const QDateTime &instant)
{
    return instant.toTimeZone(VeltTimeZone()).date();
}

QDate veltToday()
{
    return veltDateAt(QDateTime::currentDateTimeUtc());
}

QDateTime localDateTime(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime veltInstantOf(const QDateTime &local)
{
    // Only the date and time fields are taken, not converted: 09:00 stays 09:00 there, which is
    // 06:00 UTC at UTC+3.
    return QDateTime(local.date(), local.time(), VeltTimeZone());
}

Clock::Clock() : source_([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

Clock::Clock(Source source) : source_(std::move(source))
{
}

Clock Clock::fixed(qint64 epochMillis)
{
    return Clock([epochMillis] { return epochMillis; });
}

QDateTime Clock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(nowMillis(), Qt::UTC);
}

} // namespace vintari
