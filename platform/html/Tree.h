// The walk over gumbo's node tree shared by selection and text extraction, and the index of a parsed
// page. The walks keep their own stack, so that a deeply nested page cannot exhaust the call stack.
#pragma once

#include <QByteArray>
#include <QString>

#include <gumbo.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::html::detail {

inline bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

inline bool isText(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
           node->type == GUMBO_NODE_CDATA;
}

inline const GumboVector *childrenOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    return isElement(node) ? &node->v.element.children : nullptr;
}

inline const GumboNode *nodeAt(const GumboVector &nodes, unsigned int index)
{
    return static_cast<const GumboNode *>(nodes.data[index]);
}

// The lower-case name of an element; gumbo names only the tags it knows, so others come from the source.
inline QString tagNameOf(const GumboNode *element)
{
    const GumboElement &e = element->v.element;
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(e.tag));
    GumboStringPiece name = e.original_tag;
    if (name.data == nullptr || name.length < 2)
        return {};
    gumbo_tag_from_original_text(&name);
    return QString::fromUtf8(name.data, static_cast<qsizetype>(name.length)).toLower();
}

enum class Walk { Enter, Skip, Stop };

// Visits every node below scope in document order; visit(node) says whether to enter its children,
// pass over them, or end the walk.
template <typename Visit> void walkBelow(const GumboNode *scope, Visit &&visit)
{
    struct Level {
        const GumboVector *nodes;
        unsigned int next;
    };
    const GumboVector *top = childrenOf(scope);
    if (top == nullptr)
        return;
    std::vector<Level> stack;
    stack.reserve(32);
    stack.push_back({top, 0});
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.nodes->length) {
            stack.pop_back();
            continue;
        }
        const GumboNode *node = nodeAt(*level.nodes, level.next++);
        switch (visit(node)) {
        case Walk::Stop:
            return;
        case Walk::Skip:
            break;
        case Walk::Enter:
            if (const GumboVector *children = childrenOf(node); children != nullptr && children->length > 0)
                stack.push_back({children, 0});
            break;
        }
    }
}

// Every element of a page in document order, with where its text lies in the text of the whole page.
// Nested tables make per-element work quadratic or worse (each row would re-read every deeper row);
// with the index, an element's descendants that match a selector are one run of the page's matches,
// and its text one slice of the page's text.
class PageIndex {
public:
    explicit PageIndex(const GumboNode *document);
    PageIndex(const PageIndex &) = delete;
    PageIndex &operator=(const PageIndex &) = delete;

    struct Span {
        // Positions in document order: the element's own, and one past its last descendant.
        std::uint32_t position = 0;
        std::uint32_t end = 0;
    };
    [[nodiscard]] Span spanOf(const GumboNode *element) const { return entries_.at(element).span; }
    [[nodiscard]] const GumboNode *elementAt(std::uint32_t position) const { return elements_[position]; }
    [[nodiscard]] const std::vector<const GumboNode *> &elements() const { return elements_; }

    // The element's text as Element::text gives it; none for the elements of a script or a style, whose
    // text the page's text leaves out.
    [[nodiscard]] std::optional<QString> textOf(const GumboNode *element) const;
    // The same less the text of the elements at `leftOut` (positions in document order, ascending)
    // below it, white space collapsed across the gaps.
    [[nodiscard]] std::optional<QString> textOf(const GumboNode *element,
                                                const std::vector<std::uint32_t> &leftOut) const;

    // The positions of the page's elements that the selector named `key` matches, computed by `find`
    // on first request.
    template <typename Find> const std::vector<std::uint32_t> &matches(const QString &key, Find &&find) const
    {
        const std::lock_guard lock(mutex_);
        const auto found = matches_.find(key);
        if (found != matches_.end())
            return found->second;
        return matches_.emplace(key, find()).first->second;
    }

private:
    static constexpr std::uint32_t noElement = std::numeric_limits<std::uint32_t>::max();

    struct Entry {
        Span span;
        // The element's slice of text_, and whether its text begins with a space that text_ holds
        // before the slice (a run of white space that began before the element).
        std::uint32_t textBegin = 0;
        std::uint32_t textEnd = 0;
        bool leadingSpace = false;
        bool inText = true;
        // When the element's text ends inside a run of white space that white space after the element
        // continues (and text_ holds as the one space before the element's end), the position of the
        // innermost element open when that white space came; noElement otherwise.
        std::uint32_t spaceAfterIn = noElement;
    };

    std::vector<const GumboNode *> elements_;
    std::unordered_map<const GumboNode *, Entry> entries_;
    // The collapsed text of the whole page, as UTF-8.
    std::string text_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<QString, std::vector<std::uint32_t>> matches_;
};

// What a Document owns: gumbo's tree, the text it points into, and the index, built on first use.
struct ParsedPage {
    QByteArray utf8;
    GumboOutput *output = nullptr;

    ParsedPage() = default;
    ParsedPage(const ParsedPage &) = delete;
    ParsedPage &operator=(const ParsedPage &) = delete;
    ~ParsedPage();

    [[nodiscard]] const PageIndex &index() const;

private:
    mutable std::once_flag indexed_;
    mutable std::unique_ptr<PageIndex> index_;
};

} // namespace platform::html::detail
