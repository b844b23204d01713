#include "platform/html/Document.h"

#include "platform/html/Selector.h"
#include "platform/html/Tree.h"

#include <gumbo.h>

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

QString textBelow(const GumboNode *scope)
{
    CollapsedText text;
    detail::walkBelow(scope, [&text](const GumboNode *node) {
        if (isText(node)) {
            text.append(node->v.text.text);
            return Walk::Skip;
        }
        if (!isElement(node) || hasTag(node, GUMBO_TAG_SCRIPT) || hasTag(node, GUMBO_TAG_STYLE))
            return Walk::Skip;
        if (hasTag(node, GUMBO_TAG_BR))
            text.space();
        return Walk::Enter;
    });
    return text.toString();
}

} // namespace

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
    return node_ == nullptr ? QString() : textBelow(node_);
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

QList<Element> Element::children() const
{
    QList<Element> elements;
    if (node_ == nullptr)
        return elements;
    const GumboVector &children = node_->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        if (const GumboNode *child = detail::nodeAt(children, i); isElement(child))
            elements.append(Element(child));
    }
    return elements;
}

QList<Element> Element::select(QStringView css) const
{
    return select(Selector(css));
}

QList<Element> Element::select(const Selector &selector) const
{
    return node_ == nullptr ? QList<Element>() : selector.collect(node_, false);
}

Element Element::selectFirst(QStringView css) const
{
    return selectFirst(Selector(css));
}

Element Element::selectFirst(const Selector &selector) const
{
    return node_ == nullptr ? Element() : selector.collect(node_, true).value(0);
}

struct Document::Parsed {
    // gumbo's tree points into the text it parsed, so the two live and die together.
    QByteArray utf8;
    GumboOutput *output = nullptr;

    Parsed() = default;
    Parsed(const Parsed &) = delete;
    Parsed &operator=(const Parsed &) = delete;
    ~Parsed()
    {
        if (output != nullptr)
            gumbo_destroy_output(&parseOptions(), output);
    }
};

Document::Document(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed))
{
}
Document::Document(Document &&other) noexcept = default;
Document &Document::operator=(Document &&other) noexcept = default;
Document::~Document() = default;

Document Document::parse(const QString &html)
{
    auto parsed = std::make_unique<Parsed>();
    parsed->utf8 = html.toUtf8();
    parsed->output = gumbo_parse_with_options(&parseOptions(), parsed->utf8.constData(),
                                              static_cast<size_t>(parsed->utf8.size()));
    return Document(std::move(parsed));
}

Element Document::root() const
{
    return parsed_ == nullptr ? Element() : Element(parsed_->output->root);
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
    return parsed_ == nullptr ? QList<Element>() : selector.collect(parsed_->output->document, false);
}

Element Document::selectFirst(QStringView css) const
{
    return selectFirst(Selector(css));
}

Element Document::selectFirst(const Selector &selector) const
{
    return parsed_ == nullptr ? Element() : selector.collect(parsed_->output->document, true).value(0);
}

} // namespace platform::html
