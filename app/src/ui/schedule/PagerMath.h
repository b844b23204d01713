// The day pager's numbering: page 5000 is today and every page one day further, 0..10000 in all.
#pragma once

#include <QDate>
#include <QString>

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

} // namespace vintari
