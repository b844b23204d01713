// The text conventions shared by every reader of the timetable site's pages: what a cell's text is,
// how a page's text is compared and how a number is read from it.
#pragma once

#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vintari {

// The element's text (white space collapsed by the HTML reader), trimmed at both ends.
[[nodiscard]] QString cellText(const platform::html::Element &element);

// Whether the text contains `part`, letter case ignored on both sides.
[[nodiscard]] bool containsIgnoringCase(QStringView text, QStringView part);

// A signed 32-bit number written as the site writes numbers: optional sign, digits, nothing else.
[[nodiscard]] std::optional<qint32> pageNumber(QStringView text);

// The row's own cells that match `cell`, in order, at most `limit` of them unless it is negative: its
// children. The cells of a table nested in one of them stay with that table's rows, so that reading a
// row costs its own width however deep the tables inside it go. On a page without nested tables these
// are all the row's cells but those inside a <template> of the row, which a browser does not show.
[[nodiscard]] QList<platform::html::Element> ownCells(const platform::html::Element &row,
                                                      const platform::html::Selector &cell,
                                                      qsizetype limit = platform::html::Element::allMatches);

// The cell's text beside the tables nested in it, trimmed: the text of a table nested in a cell belongs
// to that table's own cells. On a page without nested tables this is the cell text.
[[nodiscard]] QString ownCellText(const platform::html::Element &cell);

// The table's own rows in document order: every row below it but those of the tables nested in its
// cells, which are those tables' own rows.
[[nodiscard]] QList<platform::html::Element> ownRows(const platform::html::Element &table);

// Whether the element holds bold text (a "b" element), which the site uses for column captions.
[[nodiscard]] bool holdsBold(const platform::html::Element &element);

} // namespace vintari
