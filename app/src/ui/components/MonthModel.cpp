#include "ui/components/MonthModel.h"

#include "glue/Platform.h"

#include <QRegularExpression>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

namespace {

constexpr qint64 MSECS_IN_DAY = 86'400'000;
const QDate EPOCH(1970, 1, 1);

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

qint64 millisOf(const QDate &date)
{
    return EPOCH.daysTo(date) * MSECS_IN_DAY;
}

// The pattern without marks and with two-digit days and months and four-digit years.
QString numericPattern(const QLocale &language)
{
    QString pattern = language.dateFormat(QLocale::ShortFormat);
    pattern.remove(QRegularExpression(u"[\\x{200e}\\x{200f}\\x{061c}']"_s));
    pattern.replace(QRegularExpression(u"d+"_s), u"dd"_s);
    pattern.replace(QRegularExpression(u"M+"_s), u"MM"_s);
    pattern.replace(QRegularExpression(u"y+"_s), u"yyyy"_s);
    return pattern;
}

// The marks that right-to-left languages put around the parts of a date.
const QRegularExpression DIRECTION_MARKS(u"[\\x{200e}\\x{200f}\\x{061c}]"_s);

} // namespace

MonthModel::MonthModel(QObject *parent) : QObject(parent)
{
}

void MonthModel::setLocaleTag(const QString &tag)
{
    if (tag == localeTag_)
        return;
    localeTag_ = tag;
    emit changed();
}

QVariant MonthModel::selection() const
{
    return selected_.isValid() ? QVariant(millisOf(selected_)) : QVariant();
}

void MonthModel::setSelection(const QVariant &millis)
{
    bool ok = false;
    const qint64 value = millis.toLongLong(&ok);
    if (!millis.isValid() || millis.isNull() || !ok) {
        if (!selected_.isValid())
            return;
        selected_ = {};
        emit changed();
        return;
    }
    select(value);
    month_ = firstOfMonth(selected_);
    emit changed();
}

void MonthModel::setToday(const QDate &today)
{
    if (today == today_)
        return;
    today_ = today;
    if (!month_.isValid() && today_.isValid())
        month_ = firstOfMonth(today_);
    emit changed();
}

void MonthModel::select(qint64 millis)
{
    // Milliseconds of a UTC midnight; anything within the day stands for that day.
    const QDate date = EPOCH.addDays(millis / MSECS_IN_DAY);
    if (date == selected_)
        return;
    selected_ = date;
    emit changed();
}

void MonthModel::showMonth(int delta)
{
    if (!month_.isValid() || delta == 0)
        return;
    month_ = month_.addMonths(delta);
    emit changed();
}

void MonthModel::showYear(int year)
{
    if (!month_.isValid() || year == month_.year())
        return;
    month_ = QDate(year, month_.month(), 1);
    emit changed();
}

QString MonthModel::yearText(int year) const
{
    return calendarLocale(localeTag_).languageLocale().toString(QDate(year, 1, 1), u"yyyy");
}

QString MonthModel::datePattern() const
{
    return numericPattern(calendarLocale(localeTag_).languageLocale());
}

QString MonthModel::patternHint() const
{
    return datePattern().toUpper();
}

QVariant MonthModel::parse(const QString &text) const
{
    const QLocale language = calendarLocale(localeTag_).languageLocale();
    QString typed = text.trimmed();
    typed.remove(DIRECTION_MARKS);
    const QString pattern = datePattern();
    QString loose = pattern;
    loose.replace(u"dd"_s, u"d"_s).replace(u"MM"_s, u"M"_s);
    for (const QLocale &locale : {language, QLocale::c()}) {
        for (const QString &form : {pattern, loose}) {
            const QDate date = locale.toDate(typed, form);
            if (date.isValid() && date.year() >= firstYear() && date.year() <= lastYear())
                return millisOf(date);
        }
    }
    return {};
}

bool MonthModel::isImpossibleDate(const QString &text) const
{
    // Digits of any script read as their values, as the language's locale reads them.
    QString typed;
    for (const QChar c : text.trimmed()) {
        const int digit = c.digitValue();
        typed.append(digit >= 0 ? QChar(u'0' + digit) : c);
    }
    typed.remove(DIRECTION_MARKS);
    QString form = QRegularExpression::escape(datePattern());
    form.replace(u"dd"_s, u"(?<day>[0-9]{1,2})"_s)
        .replace(u"MM"_s, u"(?<month>[0-9]{1,2})"_s)
        .replace(u"yyyy"_s, u"(?<year>[0-9]{4})"_s);
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::anchoredPattern(form)).match(typed);
    if (!match.hasMatch())
        return false;
    const QDate date(match.captured(u"year").toInt(), match.captured(u"month").toInt(),
                     match.captured(u"day").toInt());
    return !date.isValid();
}

QString MonthModel::selectionText() const
{
    if (!selected_.isValid())
        return {};
    return calendarLocale(localeTag_).languageLocale().toString(selected_, datePattern());
}

QString MonthModel::title() const
{
    if (!month_.isValid())
        return {};
    const QLocale language = calendarLocale(localeTag_).languageLocale();
    const QString name = language.standaloneMonthName(month_.month(), QLocale::LongFormat);
    return language.toUpper(name.left(1)) + name.mid(1) + QLatin1Char(' ') +
           language.toString(month_, u"yyyy");
}

QString MonthModel::headline() const
{
    if (!selected_.isValid())
        return {};
    return calendarLocale(localeTag_).languageLocale().toString(selected_, u"d MMMM yyyy");
}

QStringList MonthModel::weekdays() const
{
    const ios::NSLocale locale = calendarLocale(localeTag_);
    const QLocale language = locale.languageLocale();
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        const QString name =
            language.standaloneDayName((locale.firstWeekday() - 1 + i) % 7 + 1, QLocale::NarrowFormat);
        names.append(language.toUpper(name));
    }
    return names;
}

QVariantList MonthModel::days() const
{
    if (!month_.isValid())
        return {};
    const ios::NSLocale locale = calendarLocale(localeTag_);
    const QLocale language = locale.languageLocale();
    const int blanks = (month_.dayOfWeek() - locale.firstWeekday() + 7) % 7;
    const int count = month_.daysInMonth();
    const int cells = (blanks + count + 6) / 7 * 7;
    QVariantList days;
    days.reserve(cells);
    for (int i = 0; i < cells; ++i) {
        const int day = i - blanks + 1;
        if (day < 1 || day > count) {
            days.append(QVariantMap{{QStringLiteral("day"), 0}});
            continue;
        }
        const QDate date = month_.addDays(day - 1);
        days.append(QVariantMap{{QStringLiteral("day"), day},
                                {QStringLiteral("text"), language.toString(date, u"d")},
                                {QStringLiteral("millis"), millisOf(date)},
                                {QStringLiteral("selected"), date == selected_},
                                {QStringLiteral("today"), date == today_}});
    }
    return days;
}

} // namespace vintari
