// A locale as the phone keeps it: a language and a region that need not belong together. Qt would
// read "en_RU" as American English; here the names come from the language and the first weekday
// from the region's own locale, so "en_RU" is English with Monday first.
#pragma once

#include <QLocale>
#include <QString>

namespace ios {

class NSLocale {
public:
    // initWithLocaleIdentifier: "language[_Script][_REGION]", keywords after "@" ignored.
    explicit NSLocale(QString localeIdentifier);

    [[nodiscard]] const QString &localeIdentifier() const { return identifier_; }
    [[nodiscard]] QString languageCode() const { return language_; }
    // Empty when the identifier names no region.
    [[nodiscard]] QString countryCode() const { return region_; }

    // The locale whose month and day names the language uses.
    [[nodiscard]] QLocale languageLocale() const;
    // The region's first weekday, or the language's when the identifier names no known region.
    [[nodiscard]] Qt::DayOfWeek firstWeekday() const;

    friend bool operator==(const NSLocale &a, const NSLocale &b) { return a.identifier_ == b.identifier_; }

private:
    QString identifier_;
    QString language_;
    QString script_;
    QString region_;
};

} // namespace ios
