// The day pager's numbering: page 5000 is today and every page one day further, 0..10000 in all.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

inline constexpr int PAGER_FIRST_PAGE = 0;
inline constexpr int PAGER_LAST_PAGE = 10000;
inline constexpr int PAGER_PAGE_COUNT = PAGER_LAST_PAGE + 1;
inline constexpr qint64 MSECS_PER_DAY = 86'400'000;

[[nodiscard]] QDate dateForPage(const QDate &today, int page);
// Not clamped: a date beyond either end gives a page beyond it.
[[nodiscard]] qint64 pageOfDate(const QDate &today, const QDate &date);
[[nodiscard]] int clampPage(qint64 page);
// A drag on the week strip: `weeks` whole weeks from the current page, kept on the pager.
[[nodiscard]] int weekSwipeTarget(int currentPage, int weeks);
// The page the date picker's confirm scrolls to, from its selection in epoch milliseconds of a UTC
// midnight; none when nothing is selected (the confirm then only closes the picker).
[[nodiscard]] std::optional<int> pickerConfirmPage(std::optional<qint64> selectedMillis, const QDate &today);
// The picker's first selection: the date's UTC midnight in epoch milliseconds.
[[nodiscard]] qint64 pickerSelectionOf(const QDate &date);
// The picker's locale tag: the language code with Russia's week ("en-RU").
[[nodiscard]] QString pickerLocaleTag(const QString &languageCode);

// The same numbering for views; dates travel as ISO texts, so no zone of the view's runtime shifts them.
class PagerMathForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PagerMath)
    QML_SINGLETON
    Q_PROPERTY(int firstPage READ firstPage CONSTANT)
    Q_PROPERTY(int lastPage READ lastPage CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int todayPage READ todayPage CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] int firstPage() const { return PAGER_FIRST_PAGE; }
    [[nodiscard]] int lastPage() const { return PAGER_LAST_PAGE; }
    [[nodiscard]] int pageCount() const { return PAGER_PAGE_COUNT; }
    [[nodiscard]] int todayPage() const;

    Q_INVOKABLE [[nodiscard]] QString dateForPage(const QString &todayIso, int page) const;
    Q_INVOKABLE [[nodiscard]] double pageOfDate(const QString &todayIso, const QString &dateIso) const;
    Q_INVOKABLE [[nodiscard]] int clampPage(double page) const;
    Q_INVOKABLE [[nodiscard]] int weekSwipeTarget(int currentPage, int weeks) const;
    // The page, or null when nothing is selected.
    Q_INVOKABLE [[nodiscard]] QVariant pickerConfirmPage(const QVariant &selectedMillis, const QString &todayIso) const;
    Q_INVOKABLE [[nodiscard]] double pickerSelectionOf(const QString &dateIso) const;
    Q_INVOKABLE [[nodiscard]] QString pickerLocaleTag(const QString &languageCode) const;
};

} // namespace vintari
