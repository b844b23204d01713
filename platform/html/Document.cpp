#include "platform/html/Document.h"

#include "platform/html/Selector.h"
#include "platform/html/Tree.h"

#include <gumbo.h>

#include <algorithm>
#include <optional>
#include <string>

namespace platform::html {

using detail::isElement;
using detail::isText;
using detail::Walk;

namespace {

// Builds text with every run of white space turned into one space, across node boundaries. Works on
// gumbo's UTF-8 directly and converts once at the end.
class CollapsedText {
public:
    void append(const char *text)
    {
        for (const char *at = text; *at != '\0'; ++at) {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f') {
                space();
            } else if (byte == 0xC2 && static_cast<unsigned char>(at[1]) == 0xA0) {
                // U+00A0, the no-break space of &nbsp;
                space();
                ++at;
            } else {
                utf8_.push_back(*at);
                inSpace_ = false;
            }
        }
    }

    void space()
    {
        if (!inSpace_)
            utf8_.push_back(' ');
        inSpace_ = true;
    }

    [[nodiscard]] QString toString() const
    {
        return QString::fromUtf8(utf8_.data(), static_cast<qsizetype>(utf8_.size()));
    }

    [[nodiscard]] bool inSpace() const { return inSpace_; }
    [[nodiscard]] std::size_t size() const { return utf8_.size(); }
    [[nodiscard]] std::string take() { return std::move(utf8_); }

private:
    std::string utf8_;
    bool inSpace_ = false;
};

// gumbo keeps every parse error with a copy of the open-element stack unless told otherwise; nothing
// here reads them, and a broken page can have hundreds of thousands, costing gigabytes.
const GumboOptions &parseOptions()
{
    static const GumboOptions options = [] {
        GumboOptions keepNoErrors = kGumboDefaultOptions;
        keepNoErrors.max_errors = 0;
        return keepNoErrors;
    }();
    return options;
}

bool hasTag(const GumboNode *node, GumboTag tag)
{
    return isElement(node) && node->v.element.tag == tag;
}

QString textBelow(const GumboNode *scope, bool outsideTables = false)
{
    CollapsedText text;
    detail::walkBelow(scope, [&text, outsideTables](const GumboNode *node) {
        if (isText(node)) {
            text.append(node->v.text.text);
            return Walk::Skip;
        }
        if (!isElement(node) || hasTag(node, GUMBO_TAG_SCRIPT) || hasTag(node, GUMBO_TAG_STYLE) ||
            (outsideTables && hasTag(node, GUMBO_TAG_TABLE)))
            return Walk::Skip;
        if (hasTag(node, GUMBO_TAG_BR))
            text.space();
        return Walk::Enter;
    });
    return text.toString();
}

bool startsWithSpace(const char *text)
{
    const auto byte = static_cast<unsigned char>(text[0]);
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' ||
           (byte == 0xC2 && static_cast<unsigned char>(text[1]) == 0xA0);
}

} // namespace

namespace detail {

// One walk over the whole page that numbers the elements and builds the page's text as textBelow
// would for the document, noting each element's slice of it.
PageIndex::PageIndex(const GumboNode *document)
{
    CollapsedText text;
    struct Level {
        const GumboNode *element;
        Entry *entry;
        unsigned int next;
    };
    std::vector<Level> open;
    // Elements entered since the last text: whether each begins with a space depends on that text.
    std::vector<Entry *> awaitingText;
    // Elements closed inside a run of white space since the last text: whether white space follows
    // them, and where, depends on that text.
    std::vector<Entry *> closedInSpace;
    auto addText = [&](bool spaceFirst) {
        for (Entry *entry : awaitingText)
            entry->leadingSpace = text.inSpace() && spaceFirst;
        awaitingText.clear();
        if (spaceFirst && !open.empty()) {
            for (Entry *entry : closedInSpace)
                entry->spaceAfterIn = open.back().entry->span.position;
        }
        closedInSpace.clear();
    };

    int hiddenDepth = 0; // open scripts and styles, whose text is no element's text
    auto enter = [&](const GumboNode *element) {
        const bool hidden =
            hiddenDepth > 0 || hasTag(element, GUMBO_TAG_SCRIPT) || hasTag(element, GUMBO_TAG_STYLE);
        if (hidden)
            ++hiddenDepth;
        else if (hasTag(element, GUMBO_TAG_BR)) {
            // The space belongs to the text around the <br>, not to its own (empty) text.
            addText(true);
            text.space();
        }
        const auto position = static_cast<std::uint32_t>(elements_.size());
        elements_.push_back(element);
        Entry &entry = entries_[element];
        entry.span.position = position;
        entry.textBegin = static_cast<std::uint32_t>(text.size());
        entry.inText = !hidden;
        if (!hidden)
            awaitingText.push_back(&entry);
        open.push_back({element, &entry, 0});
    };

    const GumboVector *top = childrenOf(document);
    for (unsigned int i = 0; top != nullptr && i < top->length; ++i) {
        if (const GumboNode *node = nodeAt(*top, i); isElement(node))
            enter(node);
        while (!open.empty()) {
            Level &level = open.back();
            const GumboVector &children = level.element->v.element.children;
            if (level.next == children.length) {
                Entry &entry = *level.entry;
                entry.span.end = static_cast<std::uint32_t>(elements_.size());
                entry.textEnd = static_cast<std::uint32_t>(text.size());
                if (!awaitingText.empty() && awaitingText.back() == &entry)
                    awaitingText.pop_back();
                if (!entry.inText)
                    --hiddenDepth;
                else if (text.inSpace())
                    closedInSpace.push_back(&entry);
                open.pop_back();
                continue;
            }
            const GumboNode *child = nodeAt(children, level.next++);
            if (isElement(child)) {
                enter(child);
            } else if (isText(child) && hiddenDepth == 0 && child->v.text.text[0] != '\0') {
                addText(startsWithSpace(child->v.text.text));
                text.append(child->v.text.text);
            }
        }
    }
    text_ = text.take();
}

std::optional<QString> PageIndex::textOf(const GumboNode *element) const
{
    const Entry &entry = entries_.at(element);
    if (!entry.inText)
        return std::nullopt;
    QString text = QString::fromUtf8(text_.data() + entry.textBegin,
                                     static_cast<qsizetype>(entry.textEnd - entry.textBegin));
    if (entry.leadingSpace)
        text.prepend(u' ');
    return text;
}

std::optional<QString> PageIndex::textOf(const GumboNode *element,
                                         const std::vector<std::uint32_t> &leftOut) const
{
    const Entry &entry = entries_.at(element);
    if (!entry.inText)
        return std::nullopt;
    std::string kept;
    // Appends text_[from, to), one space where the piece and what is kept meet with a space each.
    auto keep = [&](std::uint32_t from, std::uint32_t to) {
        if (from >= to)
            return;
        if (!kept.empty() && kept.back() == ' ' && text_[from] == ' ')
            ++from;
        kept.append(text_, from, to - from);
    };
    std::uint32_t from = entry.textBegin;
    auto at = std::upper_bound(leftOut.begin(), leftOut.end(), entry.span.position);
    while (at != leftOut.end() && *at < entry.span.end) {
        const Entry &gap = entries_.at(elements_[*at]);
        keep(from, gap.textBegin);
        from = std::max(from, gap.textEnd);
        // Past everything below the gap: what lies inside it is left out with it.
        at = std::lower_bound(at, leftOut.end(), gap.span.end);
        // White space after the gap went into the space its text ends with. It is the element's, and
        // kept, when it came inside the element before the next gap began; once that gap has begun, it
        // is that gap's own, or comes after it.
        const std::uint32_t space = gap.spaceAfterIn;
        const bool inNextGap = at != leftOut.end() && *at < entry.span.end && space >= *at;
        if (space >= entry.span.position && space < entry.span.end && !inNextGap &&
            (kept.empty() || kept.back() != ' '))
            kept.push_back(' ');
    }
    keep(from, entry.textEnd);
    QString text = QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
    if (entry.leadingSpace && !text.startsWith(u' '))
        text.prepend(u' ');
    return text;
}

ParsedPage::~ParsedPage()
{
    if (output != nullptr)
        gumbo_destroy_output(&parseOptions(), output);
}

const PageIndex &ParsedPage::index() const
{
    std::call_once(indexed_, [this] { index_ = std::make_unique<PageIndex>(output->document); });
    return *index_;
}

} // namespace detail

QString Element::tagName() const
{
    return node_ == nullptr ? QString() : detail::tagNameOf(node_);
}

QString Element::attr(QStringView name) const
{
    if (node_ == nullptr)
        return {};
    const GumboAttribute *attribute =
        gumbo_get_attribute(&node_->v.element.attributes, name.toUtf8().constData());
    return attribute == nullptr ? QString() : QString::fromUtf8(attribute->value);
}

QString Element::text() const
{
    if (node_ == nullptr)
        return {};
    if (page_ != nullptr) {
        if (std::optional<QString> text = page_->index().textOf(node_))
            return *std::move(text);
    }
    return textBelow(node_);
}

QString Element::ownText() const
{
    if (node_ == nullptr)
        return {};
    CollapsedText text;
    const GumboVector &children = node_->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const GumboNode *child = detail::nodeAt(children, i);
        if (isText(child))
            text.append(child->v.text.text);
        else if (hasTag(child, GUMBO_TAG_BR))
            text.space();
    }
    return text.toString();
}

QString Element::textOutsideTables() const
{
    if (node_ == nullptr)
        return {};
    if (page_ != nullptr) {
        const detail::PageIndex &index = page_->index();
        // Under the key of the selector "table", which finds the same elements.
        const std::vector<std::uint32_t> &tables = index.matches(QStringLiteral("table"), [&index] {
            std::vector<std::uint32_t> positions;
            const std::vector<const GumboNode *> &elements = index.elements();
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (hasTag(elements[i], GUMBO_TAG_TABLE))
                    positions.push_back(static_cast<std::uint32_t>(i));
            }
            return positions;
        });
        if (std::optional<QString> text = index.textOf(node_, tables))
            return *std::move(text);
    }
    return textBelow(node_, true);
}

QList<Element> Element::children() const
{
    QList<Element> elements;
    if (node_ == nullptr)
        return elements;
    const GumboVector &children = node_->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        if (const GumboNode *child = detail::nodeAt(children, i); isElement(child))
            elements.append(Element(child, page_));
    }
    return elements;
}

QList<Element> Element::select(QStringView css, qsizetype limit) const
{
    return select(Selector(css), limit);
}

QList<Element> Element::select(const Selector &selector, qsizetype limit) const
{
    return node_ == nullptr ? QList<Element>() : selector.collect(node_, page_, limit);
}

Element Element::selectFirst(QStringView css) const
{
    return selectFirst(Selector(css));
}

Element Element::selectFirst(const Selector &selector) const
{
    return node_ == nullptr ? Element() : selector.collect(node_, page_, 1).value(0);
}

Document::Document(std::unique_ptr<detail::ParsedPage> parsed) : parsed_(std::move(parsed))
{
}
Document::Document(Document &&other) noexcept = default;
Document &Document::operator=(Document &&other) noexcept = default;
Document::~Document() = default;

Document Document::parse(const QString &html)
{
    auto parsed = std::make_unique<detail::ParsedPage>();
    parsed->utf8 = html.toUtf8();
    parsed->output = gumbo_parse_with_options(&parseOptions(), parsed->utf8.constData(),
                                              static_cast<size_t>(parsed->utf8.size()));
    return Document(std::move(parsed));
}

Element Document::root() const
{
    return parsed_ == nullptr ? Element() : Element(parsed_->output->root, parsed_.get());
}

QString Document::text() const
{
    return root().text();
}

QList<Element> Document::select(QStringView css) const
{
    return select(Selector(css));
}

QList<Element> Document::select(const Selector &selector) const
{
    return parsed_ == nullptr
               ? QList<Element>()
               : selector.collect(parsed_->output->document, parsed_.get(), Element::allMatches);
}

Element Document::selectFirst(QStringView css) const
{
    return selectFirst(Selector(css));
}

Element Document::selectFirst(const Selector &selector) const
{
    return parsed_ == nullptr ? Element()
                              : selector.collect(parsed_->output->document, parsed_.get(), 1).value(0);
}

} // namespace platform::html
