// A CSS selector of the subset the page readers use, parsed once so that a reader can apply it to many
// elements: type and `*`, `#id`, `.class`, `[attr]`, `[attr=value]` (value quoted or not),
// `:nth-child(n)`, compounds of these, descendant (space) and child (`>`) combinators, and `,` groups.
#pragma once

#include "platform/html/Document.h"

#include <QStringView>

#include <memory>

namespace platform::html {

namespace detail {
struct CompiledSelector;
}

class Selector {
public:
    // Raises IllegalArgument when css is not a selector of the subset: that is a programming error.
    explicit Selector(QStringView css);

    // Whether the element matches, its ancestors looked for in the whole document. A null element
    // matches nothing.
    [[nodiscard]] bool matches(Element element) const;

private:
    friend class Element;
    friend class Document;

    // The descendants of scope that match, in document order; at most `limit` unless it is negative.
    // Ancestors named by combinators are looked for no higher than scope, which counts itself, so that
    // `table.select("table tr")` finds the table's rows. Below an element, a selector without
    // combinators is answered from the page's index.
    [[nodiscard]] QList<Element> collect(const GumboInternalNode *scope, const detail::ParsedPage *page,
                                         qsizetype limit) const;

    std::shared_ptr<const detail::CompiledSelector> compiled_;
};

} // namespace platform::html
