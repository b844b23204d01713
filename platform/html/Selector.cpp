#include "platform/html/Selector.h"

#include "platform/failures/Failures.h"
#include "platform/html/Tree.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace platform::html {

namespace detail {

struct AttributeTest {
    QByteArray name;
    std::optional<QByteArray> value;
};

// One compound such as `input[name=semno][checked]`; every part present must hold.
struct Compound {
    // GUMBO_TAG_LAST: any element; GUMBO_TAG_UNKNOWN: a tag gumbo does not know, named by unknownTag.
    GumboTag tag = GUMBO_TAG_LAST;
    QString unknownTag;
    std::optional<QByteArray> id;
    std::vector<QByteArray> classes;
    std::vector<AttributeTest> attributes;
    unsigned int nthChild = 0;
};

enum class Combinator { Descendant, Child };

// Compounds from left to right; combinators[i] joins compounds[i] and compounds[i + 1].
struct Complex {
    std::vector<Compound> compounds;
    std::vector<Combinator> combinators;
};

struct CompiledSelector {
    std::vector<Complex> alternatives;
    // The selector as written: the key of its matches in a page's index.
    QString css;
    // No combinators: whether an element matches does not depend on where the search starts.
    bool withoutCombinators = false;
};

} // namespace detail

using detail::Combinator;
using detail::Complex;
using detail::Compound;

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c.unicode() >= 0x80;
}

class SelectorParser {
public:
    explicit SelectorParser(QStringView css) : css_(css) {}

    detail::CompiledSelector parse()
    {
        detail::CompiledSelector compiled;
        skipSpaces();
        while (true) {
            compiled.alternatives.push_back(complex());
            skipSpaces();
            if (atEnd())
                return compiled;
            expect(u',');
            skipSpaces();
        }
    }

private:
    Complex complex()
    {
        Complex complex;
        complex.compounds.push_back(compound());
        while (true) {
            const bool spaced = skipSpaces();
            if (atEnd() || peek() == u',')
                return complex;
            if (peek() == u'>') {
                ++at_;
                skipSpaces();
                complex.combinators.push_back(Combinator::Child);
            } else if (spaced) {
                complex.combinators.push_back(Combinator::Descendant);
            } else {
                fail(QStringLiteral("unexpected '%1'").arg(peek()));
            }
            complex.compounds.push_back(compound());
        }
    }

    Compound compound()
    {
        Compound compound;
        bool any = false;
        if (!atEnd() && peek() == u'*') {
            ++at_;
            any = true;
        } else if (!atEnd() && isNameChar(peek())) {
            const QString tag = name().toLower();
            compound.tag = gumbo_tag_enum(tag.toUtf8().constData());
            if (compound.tag == GUMBO_TAG_UNKNOWN)
                compound.unknownTag = tag;
            any = true;
        }
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'#') {
                ++at_;
                compound.id = name().toUtf8();
            } else if (c == u'.') {
                ++at_;
                compound.classes.push_back(name().toUtf8());
            } else if (c == u'[') {
                ++at_;
                compound.attributes.push_back(attribute());
            } else if (c == u':') {
                ++at_;
                compound.nthChild = nthChild();
            } else {
                break;
            }
            any = true;
        }
        if (!any)
            fail(atEnd() ? QStringLiteral("a selector is missing at the end")
                         : QStringLiteral("unexpected '%1'").arg(peek()));
        return compound;
    }

    detail::AttributeTest attribute()
    {
        skipSpaces();
        detail::AttributeTest test{name().toLower().toUtf8(), std::nullopt};
        skipSpaces();
        if (!atEnd() && peek() == u'=') {
            ++at_;
            skipSpaces();
            test.value = value().toUtf8();
            skipSpaces();
        }
        expect(u']');
        return test;
    }

    QString value()
    {
        if (!atEnd() && (peek() == u'"' || peek() == u'\'')) {
            const QChar quote = css_[at_++];
            const qsizetype start = at_;
            while (!atEnd() && peek() != quote)
                ++at_;
            if (atEnd())
                fail(QStringLiteral("unterminated quoted value"));
            return css_.sliced(start, at_++ - start).toString();
        }
        const qsizetype start = at_;
        while (!atEnd() && !isSpace(peek()) && peek() != u']' && peek() != u'"' && peek() != u'\'')
            ++at_;
        if (at_ == start)
            fail(QStringLiteral("an attribute value is missing"));
        return css_.sliced(start, at_ - start).toString();
    }

    unsigned int nthChild()
    {
        if (name().compare(u"nth-child", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("only :nth-child(n) is supported"));
        expect(u'(');
        skipSpaces();
        const qsizetype start = at_;
        while (!atEnd() && peek().isDigit() && peek().unicode() < 0x80)
            ++at_;
        bool ok = false;
        const unsigned int n = css_.sliced(start, at_ - start).toUInt(&ok);
        if (!ok || n == 0)
            fail(QStringLiteral(":nth-child takes a whole number from 1"));
        skipSpaces();
        expect(u')');
        return n;
    }

    QString name()
    {
        const qsizetype start = at_;
        while (!atEnd() && isNameChar(peek()))
            ++at_;
        if (at_ == start)
            fail(atEnd() ? QStringLiteral("a name is missing at the end")
                         : QStringLiteral("a name is missing before '%1'").arg(peek()));
        return css_.sliced(start, at_ - start).toString();
    }

    bool skipSpaces()
    {
        const qsizetype start = at_;
        while (!atEnd() && isSpace(peek()))
            ++at_;
        return at_ > start;
    }

    void expect(QChar c)
    {
        if (atEnd() || peek() != c)
            fail(QStringLiteral("'%1' expected").arg(c));
        ++at_;
    }

    [[nodiscard]] bool atEnd() const { return at_ >= css_.size(); }
    [[nodiscard]] QChar peek() const { return css_[at_]; }

    [[noreturn]] void fail(const QString &reason) const
    {
        throw IllegalArgument(QStringLiteral("Invalid CSS selector \"%1\" at %2: %3")
                                  .arg(css_.toString())
                                  .arg(at_)
                                  .arg(reason));
    }

    QStringView css_;
    qsizetype at_ = 0;
};

bool hasClass(const char *classes, const QByteArray &wanted)
{
    const auto length = static_cast<size_t>(wanted.size());
    const char *at = classes;
    while (*at != '\0') {
        while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r' || *at == '\f')
            ++at;
        const char *start = at;
        while (*at != '\0' && *at != ' ' && *at != '\t' && *at != '\n' && *at != '\r' && *at != '\f')
            ++at;
        if (static_cast<size_t>(at - start) == length && length > 0 &&
            std::memcmp(start, wanted.constData(), length) == 0)
            return true;
    }
    return false;
}

// The 1-based position of node among the elements of its parent.
unsigned int elementPosition(const GumboNode *node)
{
    const GumboVector *siblings = detail::childrenOf(node->parent);
    unsigned int position = 0;
    for (unsigned int i = 0; i < siblings->length; ++i) {
        const GumboNode *sibling = detail::nodeAt(*siblings, i);
        if (detail::isElement(sibling))
            ++position;
        if (sibling == node)
            break;
    }
    return position;
}

bool matchesCompound(const GumboNode *node, const Compound &compound)
{
    const GumboElement &element = node->v.element;
    if (compound.tag != GUMBO_TAG_LAST) {
        if (element.tag != compound.tag)
            return false;
        if (compound.tag == GUMBO_TAG_UNKNOWN && detail::tagNameOf(node) != compound.unknownTag)
            return false;
    }
    if (compound.id) {
        const GumboAttribute *id = gumbo_get_attribute(&element.attributes, "id");
        if (id == nullptr || std::strcmp(id->value, compound.id->constData()) != 0)
            return false;
    }
    if (!compound.classes.empty()) {
        const GumboAttribute *classes = gumbo_get_attribute(&element.attributes, "class");
        if (classes == nullptr)
            return false;
        for (const QByteArray &wanted : compound.classes) {
            if (!hasClass(classes->value, wanted))
                return false;
        }
    }
    for (const detail::AttributeTest &test : compound.attributes) {
        const GumboAttribute *attribute = gumbo_get_attribute(&element.attributes, test.name.constData());
        if (attribute == nullptr ||
            (test.value && std::strcmp(attribute->value, test.value->constData()) != 0))
            return false;
    }
    return compound.nthChild == 0 || elementPosition(node) == compound.nthChild;
}

// Whether the ancestors of node, up to and including scope, satisfy compounds [0, last) of complex,
// node itself having matched compound `last`. Recurses once per compound, never per level of the page.
bool matchesAncestors(const Complex &complex, size_t last, const GumboNode *node, const GumboNode *scope)
{
    if (last == 0)
        return true;
    const Compound &wanted = complex.compounds[last - 1];
    if (complex.combinators[last - 1] == Combinator::Child) {
        const GumboNode *parent = node->parent;
        return node != scope && parent != nullptr && detail::isElement(parent) &&
               matchesCompound(parent, wanted) && matchesAncestors(complex, last - 1, parent, scope);
    }
    for (const GumboNode *ancestor = node; ancestor != scope;) {
        ancestor = ancestor->parent;
        if (ancestor == nullptr || !detail::isElement(ancestor))
            return false;
        if (matchesCompound(ancestor, wanted) && matchesAncestors(complex, last - 1, ancestor, scope))
            return true;
    }
    return false;
}

bool matchesAny(const detail::CompiledSelector &compiled, const GumboNode *node, const GumboNode *scope)
{
    for (const Complex &complex : compiled.alternatives) {
        const size_t last = complex.compounds.size() - 1;
        if (matchesCompound(node, complex.compounds[last]) && matchesAncestors(complex, last, node, scope))
            return true;
    }
    return false;
}

} // namespace

Selector::Selector(QStringView css)
{
    detail::CompiledSelector compiled = SelectorParser(css).parse();
    compiled.css = css.toString();
    compiled.withoutCombinators =
        std::all_of(compiled.alternatives.begin(), compiled.alternatives.end(),
                    [](const Complex &complex) { return complex.combinators.empty(); });
    compiled_ = std::make_shared<const detail::CompiledSelector>(std::move(compiled));
}

bool Selector::matches(Element element) const
{
    return element.node_ != nullptr && matchesAny(*compiled_, element.node_, nullptr);
}

QList<Element> Selector::collect(const GumboInternalNode *scope, const detail::ParsedPage *page,
                                 qsizetype limit) const
{
    if (limit == 0)
        return {};
    QList<Element> found;
    if (page != nullptr && compiled_->withoutCombinators && detail::isElement(scope)) {
        const detail::PageIndex &index = page->index();
        const std::vector<std::uint32_t> &matches = index.matches(compiled_->css, [&] {
            std::vector<std::uint32_t> positions;
            const std::vector<const GumboNode *> &elements = index.elements();
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (matchesAny(*compiled_, elements[i], nullptr))
                    positions.push_back(static_cast<std::uint32_t>(i));
            }
            return positions;
        });
        const detail::PageIndex::Span span = index.spanOf(scope);
        auto at = std::upper_bound(matches.begin(), matches.end(), span.position);
        auto end = std::lower_bound(at, matches.end(), span.end);
        if (limit > 0 && end - at > limit)
            end = at + limit;
        found.reserve(end - at);
        for (; at != end; ++at)
            found.append(Element(index.elementAt(*at), page));
        return found;
    }
    detail::walkBelow(scope, [&](const GumboNode *node) {
        if (!detail::isElement(node))
            return detail::Walk::Skip;
        if (matchesAny(*compiled_, node, scope)) {
            found.append(Element(node, page));
            if (found.size() == limit)
                return detail::Walk::Stop;
        }
        return detail::Walk::Enter;
    });
    return found;
}

} // namespace platform::html
