/*
 * Reads the week calendar table as pairs of rows: the upper row holds date ranges, the lower one
 * the week type for the same column. Rows are collected first, then joined column by column, and
 * readColumn turns each pair of texts into an entry or nothing. A column that cannot be read is
 * left out without affecting its neighbours.
 */
#include "data/parser/WeekCalendarParser.h"

#include "data/model/TextRules.h"
#include "data/parser/PageText.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <optional>
#include <utility>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

struct DayMonth {
    qint32 day = 0;
    qint32 month = 0;
};

// "dd.mm", the parts read exactly as written (no trimming, no range check).
std::optional<DayMonth> parseDayMonth(QStringView text)
{
    // A text with a year, such as "1.10.2024", gives three parts and is refused.
    const QStringList parts = splitText(text, u".");
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint32> day = pageNumber(parts[0]);
    const std::optional<qint32> month = pageNumber(parts[1]);
    if (!day || !month)
        return std::nullopt;
    return DayMonth{*day, *month};
}

// The numerator is looked for first, so a text naming both types counts as numerator.
std::optional<WeekType> weekTypeOf(const QString &text)
{
    if (containsIgnoringCase(text, u"Числитель"))
        return WeekType::NUMERATOR;
    if (containsIgnoringCase(text, u"Знаменатель"))
        return WeekType::DENOMINATOR;
    return std::nullopt;
}

std::optional<WeekCalendarEntry> readColumn(const QString &range, const QString &typeText)
{
    if (range.isEmpty() || typeText.isEmpty())
        return std::nullopt;
    const std::optional<WeekType> type = weekTypeOf(typeText);
    if (!type)
        return std::nullopt;
    // Hyphen, en dash and em dash all separate the dates. The parts are trimmed below because
    // parseDayMonth takes its text as written.
    QStringList parts = splitText(range, {u"-", u"–", u"—"});
    if (parts.size() != 2)
        return std::nullopt;
    for (QString &part : parts)
        part = trimText(part);
    // The end is read before the start because a start without a month borrows the end's: "1-7.10"
    // gives 1.10 to 7.10, while "28.9-4.10" keeps both months.
    const std::optional<DayMonth> end = parseDayMonth(parts[1]);
    if (!end)
        return std::nullopt;
    std::optional<DayMonth> start = parseDayMonth(parts[0]);
    if (!start) {
        const std::optional<qint32> day = pageNumber(parts[0]);
        if (!day)
            return std::nullopt;
        start = DayMonth{*day, end->month};
    }
    return WeekCalendarEntry{start->day, start->month, end->day, end->month, *type};
}

} // namespace

QList<WeekCalendarEntry> WeekCalendarParser::parse(const QString &page)
{
    const Document document = Document::parse(page);
    const Element table = document.selectFirst(u"table#calendar");
    if (table.isNull())
        return {};

    // Every row below the table, those of nested tables too, each with its own cells and their own text.
    static const platform::html::Selector cell(u"td");
    QList<QList<Element>> rows;
    for (const Element &row : table.select(u"tr")) {
        QList<Element> cells = ownCells(row, cell);
        // Rows without cells of their own are left out, otherwise they would shift the pairing of
        // ranges and types below.
        if (!cells.isEmpty())
            rows.append(std::move(cells));
    }

    QList<WeekCalendarEntry> entries;
    // Five rows give the pairs 0-1 and 2-3; the fifth has no partner and is ignored.
    for (qsizetype pair = 0; pair + 1 < rows.size(); pair += 2) {
        const QList<Element> &ranges = rows[pair];
        const QList<Element> &types = rows[pair + 1];
        // With rows of unequal length, the extra columns of the longer one are ignored.
        const qsizetype columns = std::min(ranges.size(), types.size());
        for (qsizetype column = 0; column < columns; ++column) {
            if (auto entry = readColumn(ownCellText(ranges[column]), ownCellText(types[column])))
                entries.append(*entry);
        }
    }
    return entries;
}

} // namespace vintari
