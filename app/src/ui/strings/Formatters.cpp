#include "ui/strings/Formatters.h"

#include "ui/strings/Strings.h"

#include <QDate>

namespace vintari {

namespace {

QString atLeastTwo(qint32 number)
{
    const QString text = QString::number(number);
    return text.size() < 2 ? u'0' + text : text;
}

} // namespace

QString dayMonth(const Strings &strings, const QDate &date, bool withYear)
{
    if (!date.isValid()) {
        return {};
    }
    QString text = QString::number(date.day()) + u' ' + strings.monthsGenitive.value(date.month() - 1);
    if (withYear) {
        text += u' ' + QString::number(date.year());
    }
    return text;
}

QString formatTime(qint32 hour, qint32 minute)
{
    return atLeastTwo(hour) + u':' + atLeastTwo(minute);
}

QString formatDate(const QDate &date)
{
    return atLeastTwo(date.day()) + u'.' + atLeastTwo(date.month()) + u'.' + QString::number(date.year());
}

} // namespace vintari
