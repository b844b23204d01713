// The reminder card's minutes field: what an edit leaves in the field and which lead time it sets.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

struct MinutesEdit {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QVariant minutes READ minutesValue CONSTANT)
public:
    QString text;                  // what the field shows
    std::optional<qint32> minutes; // the lead time to store, if the text gives an accepted one

    [[nodiscard]] QVariant minutesValue() const { return minutes ? QVariant(*minutes) : QVariant(); }

    friend bool operator==(const MinutesEdit &, const MinutesEdit &) = default;
};

// Keeps the first three decimal digits of any script (Arabic-Indic ones too) and drops every other
// character; the digits give a lead time only from 1 to `maxMinutes`.
[[nodiscard]] MinutesEdit filterMinutes(const QString &typed, qint32 maxMinutes);

QDebug operator<<(QDebug debug, const MinutesEdit &value);

} // namespace vintari
