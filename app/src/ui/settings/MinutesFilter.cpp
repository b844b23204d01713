#include "ui/settings/MinutesFilter.h"

#include "data/model/RecordSupport.h"

#include <QDebug>

namespace vintari {

namespace {

constexpr qsizetype MAX_DIGITS = 3;

} // namespace

MinutesEdit filterMinutes(const QString &typed, qint32 maxMinutes)
{
    // Whole code points, so that a digit outside the Basic Multilingual Plane counts once and is
    // never cut in half.
    QList<char32_t> digits;
    qint32 value = 0;
    for (const char32_t c : typed.toUcs4()) {
        if (digits.size() == MAX_DIGITS)
            break;
        if (!QChar::isDigit(c))
            continue;
        digits.append(c);
        value = value * 10 + QChar::digitValue(c);
    }
    MinutesEdit edit{QString::fromUcs4(digits.constData(), digits.size()), std::nullopt};
    if (!digits.isEmpty() && value >= 1 && value <= maxMinutes)
        edit.minutes = value;
    return edit;
}

QDebug operator<<(QDebug debug, const MinutesEdit &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
