// An HTML page parsed as a whole, and handles on its elements, for the readers of the timetable site's
// pages: CSS selection, attribute values and white-space-collapsed text.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

struct GumboInternalNode;

namespace platform::html {

class Selector;

namespace detail {
struct ParsedPage;
}

// A cheap handle on one element of a Document; valid while that Document lives. A default-constructed
// handle is null (what selectFirst gives when nothing matches): every read of it is empty. Reading the
// text of nested elements, or selecting below each of them with a selector without combinators, costs
// about as much as reading the page once: the document keeps an index of its elements for that, built
// on first use.
class Element {
public:
    Element() = default;

    [[nodiscard]] bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }

    // The lower-case tag name ("td", "tbody", or a custom tag's name).
    [[nodiscard]] QString tagName() const;
    // The attribute's value, "" when the element has no such attribute. Names ignore case.
    [[nodiscard]] QString attr(QStringView name) const;
    // The text of the element and all its descendants, every run of white space (U+00A0 and <br>
    // included) collapsed to one space and nothing trimmed; scripts, styles and comments left out.
    [[nodiscard]] QString text() const;
    // The same, from the element's own text nodes (and <br>s) only.
    [[nodiscard]] QString ownText() const;
    // The text as text() gives it, less the text of every table below the element, with white space
    // collapsed across the gaps: what a table cell says itself, beside the tables nested in it. Costs
    // the text kept and a look-up per table directly inside, however deep those tables go.
    [[nodiscard]] QString textOutsideTables() const;
    // The child elements, in document order.
    [[nodiscard]] QList<Element> children() const;

    // Every descendant that matches, in document order; only the first `limit` when given (a reader
    // that looks at the first cells of a row). An invalid selector raises IllegalArgument.
    [[nodiscard]] QList<Element> select(QStringView css, qsizetype limit = allMatches) const;
    [[nodiscard]] QList<Element> select(const Selector &selector, qsizetype limit = allMatches) const;

    static constexpr qsizetype allMatches = -1;
    // The first descendant that matches, or a null element.
    [[nodiscard]] Element selectFirst(QStringView css) const;
    [[nodiscard]] Element selectFirst(const Selector &selector) const;

    friend bool operator==(const Element &, const Element &) = default;

private:
    friend class Document;
    friend class Selector;
    Element(const GumboInternalNode *node, const detail::ParsedPage *page) : node_(node), page_(page) {}

    const GumboInternalNode *node_ = nullptr;
    const detail::ParsedPage *page_ = nullptr;
};

// A parsed page. Parsing never fails: any text, however broken, gives a document with html, head and
// body elements. Move-only; element handles stay valid when the document is moved.
class Document {
public:
    [[nodiscard]] static Document parse(const QString &html);

    Document(Document &&other) noexcept;
    Document &operator=(Document &&other) noexcept;
    ~Document();

    // The <html> element.
    [[nodiscard]] Element root() const;
    // The text of the whole page, as Element::text gives it.
    [[nodiscard]] QString text() const;

    [[nodiscard]] QList<Element> select(QStringView css) const;
    [[nodiscard]] QList<Element> select(const Selector &selector) const;
    [[nodiscard]] Element selectFirst(QStringView css) const;
    [[nodiscard]] Element selectFirst(const Selector &selector) const;

private:
    explicit Document(std::unique_ptr<detail::ParsedPage> parsed);

    std::unique_ptr<detail::ParsedPage> parsed_;
};

} // namespace platform::html
