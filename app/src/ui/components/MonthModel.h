// One month of the date picker in a locale's language and week: its title, the weekday row, the grid of
// days and the one selected date, kept as the epoch milliseconds of its UTC midnight.
#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class MonthModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "language-REGION" ("en-RU"): names from the language, the first weekday from the region.
    Q_PROPERTY(QString localeTag READ localeTag WRITE setLocaleTag NOTIFY changed)
    // The selected date as epoch milliseconds of its UTC midnight; undefined when none is. Setting it also
    // shows its month.
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY changed)
    // Marked in the grid, and the month shown while nothing is selected; an invalid date marks nothing.
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The selected date written out ("2 марта 2026"); empty without a selection.
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    // Narrow weekday names from the locale's first weekday on.
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    // Whole weeks of cells: {day (0 for a blank), text, millis, selected, today}.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    // The shown month's year, and the years a person can choose from.
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT)
    Q_PROPERTY(int lastYear READ lastYear CONSTANT)
    // The language's numeric date form for typing ("dd.MM.yyyy") and the same written for people
    // ("DD.MM.YYYY").
    Q_PROPERTY(QString datePattern READ datePattern NOTIFY changed)
    Q_PROPERTY(QString patternHint READ patternHint NOTIFY changed)

public:
    explicit MonthModel(QObject *parent = nullptr);

    [[nodiscard]] QString localeTag() const { return localeTag_; }
    void setLocaleTag(const QString &tag);
    [[nodiscard]] QVariant selection() const;
    void setSelection(const QVariant &millis);
    [[nodiscard]] QDate today() const { return today_; }
    void setToday(const QDate &today);
    [[nodiscard]] QDate shownMonth() const { return month_; }

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QStringList weekdays() const;
    [[nodiscard]] QVariantList days() const;

    [[nodiscard]] int year() const { return month_.isValid() ? month_.year() : 0; }
    [[nodiscard]] static int firstYear() { return 1900; }
    [[nodiscard]] static int lastYear() { return 2100; }
    [[nodiscard]] QString datePattern() const;
    [[nodiscard]] QString patternHint() const;

    // Shows the same month of that year.
    Q_INVOKABLE void showYear(int year);
    // A year in the language's digits.
    Q_INVOKABLE [[nodiscard]] QString yearText(int year) const;
    // The date typed in datePattern (leading zeros optional, the language's or ASCII digits) as epoch
    // milliseconds of its UTC midnight; undefined when the text is no such date or lies outside the years.
    Q_INVOKABLE [[nodiscard]] QVariant parse(const QString &text) const;
    // Whether the text is written in datePattern (with the same leniency) yet names no day of the calendar
    // ("31.02.2027", a thirteenth month): the form is right, the date is not.
    Q_INVOKABLE [[nodiscard]] bool isImpossibleDate(const QString &text) const;
    // The selection written in datePattern; empty without a selection.
    Q_INVOKABLE [[nodiscard]] QString selectionText() const;
    // Moves the shown month by that many months.
    Q_INVOKABLE void showMonth(int delta);
    Q_INVOKABLE void select(qint64 millis);

signals:
    void changed();

private:
    QString localeTag_;
    QDate selected_;
    QDate today_;
    // The first day of the shown month.
    QDate month_;
};

} // namespace vintari
