#include "NSLocale.h"

#include <QStringList>

namespace ios {

namespace {

bool isRegionCode(const QString &part)
{
    if (part.size() == 2)
        return part[0].isLetter() && part[1].isLetter();
    return part.size() == 3 && part[0].isDigit() && part[1].isDigit() && part[2].isDigit();
}

} // namespace

NSLocale::NSLocale(QString localeIdentifier) : identifier_(std::move(localeIdentifier))
{
    const QStringList parts = identifier_.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('_'));
    language_ = parts.value(0).toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && script_.isEmpty() && region_.isEmpty())
            script_ = parts[i];
        else if (isRegionCode(parts[i]) && region_.isEmpty())
            region_ = parts[i].toUpper();
    }
}

QLocale NSLocale::languageLocale() const
{
    const QString name = script_.isEmpty() ? language_ : language_ + QLatin1Char('_') + script_;
    return QLocale(name);
}

Qt::DayOfWeek NSLocale::firstWeekday() const
{
    const QLocale::Territory territory = QLocale::codeToTerritory(region_);
    if (territory == QLocale::AnyTerritory)
        return languageLocale().firstDayOfWeek();
    return QLocale(QLocale::AnyLanguage, territory).firstDayOfWeek();
}

} // namespace ios
