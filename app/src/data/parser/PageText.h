// The text conventions shared by every reader of the timetable site's pages: what a cell's text is,
// how a page's text is compared and how a number is read from it.
#pragma once

#include "platform/html/Document.h"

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

// Whether the element holds bold text (a "b" element), which the site uses for column captions.
[[nodiscard]] bool holdsBold(const platform::html::Element &element);

} // namespace vintari
