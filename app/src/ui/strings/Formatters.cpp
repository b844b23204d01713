/*
 * Builds the display forms of dates, clock times and study periods. The worded forms share
 * dayMonth, which takes the month word from the Strings record passed in, while the numeric forms
 * share atLeastTwo and need no record. Nothing is kept between calls, so the language is that of
 * the record given.
 */
#include "ui/strings/Formatters.h"

#include "data/model/AcademicCalendar.h"
#include "ui/strings/Strings.h"

#include <QDate>

namespace vintari {

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives a key, not a word; periodText looks it up with Strings::text. The types that break out of
// the switch share the internship key.
QString periodWordKey(ActivityType type)
{
    switch (type) {
    case ActivityType::THEORY:
        return u"periodTheory"_s;
    case ActivityType::EXAM_SESSION:
        return u"periodSession"_s;
    case ActivityType::VACATION:
        return u"periodVacation"_s;
    case ActivityType::SEMESTER_START:
    case ActivityType::INTERNSHIP_PRODUCTION:
    case ActivityType::INTERNSHIP_ACADEMIC:
    case ActivityType::OTHER:
        break;
    }
    return u"periodInternship"_s;
}

// Counts characters, not value: 7 becomes "07", -5 stays.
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
    // Month 1 is entry 0; value() yields an empty word when the list is too short.
    QString text = QString::number(date.day()) + u' ' + strings.monthsGenitive.value(date.month() - 1);
    if (withYear) {
        text += u' ' + QString::number(date.year());
    }
    return text;
}

QString dayMonthRange(const Strings &strings, const QDate &start, const QDate &end)
{
    return dayMonth(strings, start, false) + QStringLiteral(" \u2013 ") + dayMonth(strings, end, false);
}

QString periodText(const Strings &strings, const AcademicPeriod &period)
{
    const AcademicActivity &activity = period.activity;
    const QDate date = period.isNow ? activity.end.value_or(activity.start) : activity.start;
    QString text = strings.text(period.isNow ? u"periodNow"_s : u"periodNext"_s);
    // The word goes in first, so a {date} inside it would be filled by the next replacement.
    text.replace(u"{what}"_s, strings.text(periodWordKey(activity.type)));
    return text.replace(u"{date}"_s, dayMonth(strings, date, false));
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
