/*
 * Converts wall-clock date-times to and from their JSON text. Writing leaves out zero seconds and
 * fractions, and reading accepts the text with or without them, so what is written can be read
 * back to the millisecond.
 */
#include "data/model/ModelJson.h"

#include <QRegularExpression>

namespace platform::json {

Json JsonCodec<QDateTime>::write(const QDateTime &value, Defaults)
{
    if (!value.isValid()) {
        throw IllegalArgument("an invalid date-time has no JSON form");
    }
    const QTime time = value.time();
    QString text = isoDateText(value.date()) + u'T' + time.toString(u"HH:mm");
    // A fraction forces the seconds out as well, since the reader takes a fraction only after
    // seconds: 250 ms past nine gives "09:00:00.250".
    if (time.second() != 0 || time.msec() != 0) {
        text += time.toString(u":ss");
    }
    if (time.msec() != 0) {
        text += time.toString(u".zzz");
    }
    return text.toStdString();
}

QDateTime JsonCodec<QDateTime>::read(const Json &json, const Path &path)
{
    if (!json.is_string()) {
        failKind(path, json, "a date-time text");
    }
    static const QRegularExpression pattern(QStringLiteral(
        "^([+-]?[0-9]{4,}-[0-9]{2}-[0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]{1,9}))?)?$"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromStdString(json.get_ref<const std::string &>()));
    if (match.hasMatch()) {
        const QDate date = readIsoDate(match.capturedView(1));
        // Finer fractions than milliseconds are cut, as QTime holds no more.
        const int msec = match.captured(5).leftJustified(3, u'0').left(3).toInt();
        // Groups that matched nothing convert to 0, so "09:00" gets zero seconds. The fraction was
        // padded on the right: ".5" means 500 ms, not 5.
        const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt(),
                         msec);
        // The pattern checks the shape alone; an hour of 25 passes it and is refused here, ending
        // in the same failure as malformed text.
        if (date.isValid() && time.isValid()) {
            return vintari::localDateTime(date, time);
        }
    }
    failKind(path, json, "a date-time yyyy-MM-ddTHH:mm[:ss[.fff]]");
}

} // namespace platform::json
