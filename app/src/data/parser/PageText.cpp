/*
 * Gives the page readers one shared way to read text, numbers and table structure. The text
 * helpers combine the HTML element's text with the model's text rules. ownCells and ownRows walk
 * child elements instead of searching all descendants, which keeps a nested table's content apart
 * from the table around it.
 */
#include "data/parser/PageText.h"

#include "data/model/TextRules.h"
#include "platform/html/Selector.h"

#include <utility>
#include <vector>

namespace vintari {

QString cellText(const platform::html::Element &element)
{
    return trimText(element.text());
}

QString ownCellText(const platform::html::Element &cell)
{
    return trimText(cell.textOutsideTables());
}

bool containsIgnoringCase(QStringView text, QStringView part)
{
    return lowerText(text).contains(lowerText(part));
}

std::optional<qint32> pageNumber(QStringView text)
{
    return readInt32(text);
}

QList<platform::html::Element> ownCells(const platform::html::Element &row,
                                        const platform::html::Selector &cell, qsizetype limit)
{
    QList<platform::html::Element> cells;
    // Zero needs its own exit, since the loop compares the size after appending; a negative limit
    // is never equal to the size and so takes every match.
    if (limit == 0)
        return cells;
    for (const platform::html::Element &child : row.children()) {
        if (cell.matches(child)) {
            cells.append(child);
            if (cells.size() == limit)
                break;
        }
    }
    return cells;
}

QList<platform::html::Element> ownRows(const platform::html::Element &table)
{
    // Rows hold cells, and cells hold rows only inside tables of their own.
    static const platform::html::Selector rowOrBeyond(u"tr, td, th, table");
    static const platform::html::Selector row(u"tr");
    QList<platform::html::Element> rows;
    // Children still to visit at each level, in document order; no recursion however deep the
    // markup between the table and its rows goes.
    std::vector<std::pair<QList<platform::html::Element>, qsizetype>> levels;
    levels.emplace_back(table.children(), 0);
    while (!levels.empty()) {
        // These references point into the vector, and emplace_back may move its storage. The child
        // is therefore copied and the position advanced before a level is added, and neither
        // reference is used afterwards.
        auto &[children, next] = levels.back();
        if (next == children.size()) {
            levels.pop_back();
            continue;
        }
        const platform::html::Element child = children[next++];
        // Wrappers such as tbody are entered; rows are collected without being entered, and stray
        // cells or nested tables are passed over.
        if (!rowOrBeyond.matches(child))
            levels.emplace_back(child.children(), 0);
        else if (row.matches(child))
            rows.append(child);
    }
    return rows;
}

bool holdsBold(const platform::html::Element &element)
{
    static const platform::html::Selector bold(u"b");
    return !element.selectFirst(bold).isNull();
}

} // namespace vintari
