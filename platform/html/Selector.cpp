/*
 * Turns CSS text into a compiled form and tests gumbo elements against it. The text is parsed
 * once, when a Selector is constructed, into comma-separated alternatives, each a chain of
 * compounds joined by combinators; the compiled form is constant and shared afterwards. Matching
 * starts at the rightmost compound, which the element itself must satisfy, and climbs the parents
 * for the rest. Selection below an element takes one of two paths: a selector without combinators
 * is looked up in the page's index by position, while one with combinators, or with a scope that
 * is no element, walks the tree with a matcher bound to that scope.
 */
#include "platform/html/Selector.h"

#include "platform/failures/Failures.h"
#include "platform/html/Tree.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::html {

namespace detail {

// Without a value only the attribute's presence counts, as in `[checked]`. An empty value is a
// test of its own: `[value=""]` wants the attribute present and empty.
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
    // 0 stands for no such test; the parser refuses `:nth-child(0)`, so 0 cannot come from a
    // selector.
    unsigned int nthChild = 0;
};

// Child accepts the direct parent only, Descendant an ancestor at whatever distance. `table > tr
// td` gives three compounds and the combinators Child, Descendant.
enum class Combinator { Descendant, Child };

// Compounds from left to right; combinators[i] joins compounds[i] and compounds[i + 1].
struct Complex {
    std::vector<Compound> compounds;
    std::vector<Combinator> combinators;
};

struct CompiledSelector {
    // The comma-separated parts, at least one; an element matches when one of them does.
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

// U+00A0 is not white space here; isNameChar() takes it as part of a name.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Everything from U+0080 up counts, surrogate halves included, so a character outside the basic
// plane stays whole inside a name. A digit may also come first: `#1a` is accepted.
bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c.unicode() >= 0x80;
}

// A recursive-descent parser whose only moving state is at_. Its methods start reading at at_ and
// leave it just past what they consumed; the first error throws, so no half-built selector gets
// out. It reads through a view, so the text must outlive the parser.
class SelectorParser {
public:
    explicit SelectorParser(QStringView css) : css_(css) {}

    detail::CompiledSelector parse()
    {
        detail::CompiledSelector compiled;
        skipSpaces();
        while (true) {
            // An alternative is required at the start and after a comma, so an empty text and
            // `td,` both fail with "a selector is missing at the end".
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
            // White space means a descendant combinator only when another compound follows: in `td
            // , th` the comma ends the chain before anything is pushed, and in `tr > td` the `>`
            // decides. Pushing a combinator only when a compound must follow keeps combinators one
            // shorter than compounds.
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
                // Reached when a compound stops at a character it cannot use with no space before
                // it, such as the `*` in `td*`.
                fail(QStringLiteral("unexpected '%1'").arg(peek()));
            }
            complex.compounds.push_back(compound());
        }
    }

    Compound compound()
    {
        Compound compound;
        // Stays false when nothing was consumed, which separates a missing compound from `*`, a
        // compound that tests nothing.
        bool any = false;
        if (!atEnd() && peek() == u'*') {
            ++at_;
            any = true;
        } else if (!atEnd() && isNameChar(peek())) {
            const QString tag = name().toLower();
            compound.tag = gumbo_tag_enum(tag.toUtf8().constData());
            // Tags gumbo does not know share one enum value, so the name is kept to tell them
            // apart. It is lower-cased because tagNameOf() gives lower case.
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

    // Reads what follows the `[`, closing bracket included. Spaces are allowed around the name and
    // the value, so `[ name = "x" ]` equals `[name=x]`.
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
        // Between quotes everything up to the same quote is taken as it stands, `]`, spaces and
        // backslashes included, and the value may be empty.
        if (!atEnd() && (peek() == u'"' || peek() == u'\'')) {
            const QChar quote = css_[at_++];
            const qsizetype start = at_;
            while (!atEnd() && peek() != quote)
                ++at_;
            if (atEnd())
                fail(QStringLiteral("unterminated quoted value"));
            // The post-increment gives the length up to the closing quote and then steps over it.
            // With the opening quote of `"ab"` at 6, start is 7, the closing quote is at 9, the
            // length is 2 and at_ ends at 10.
            return css_.sliced(start, at_++ - start).toString();
        }
        const qsizetype start = at_;
        while (!atEnd() && !isSpace(peek()) && peek() != u']' && peek() != u'"' && peek() != u'\'')
            ++at_;
        // An unquoted value cannot be empty: `[a=]` fails, `[a=""]` does not.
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
        // QChar::isDigit() accepts digits of other scripts too, hence the ASCII bound.
        while (!atEnd() && peek().isDigit() && peek().unicode() < 0x80)
            ++at_;
        bool ok = false;
        const unsigned int n = css_.sliced(start, at_ - start).toUInt(&ok);
        // toUInt() reports failure for an empty run of digits and for a number too large for
        // unsigned int. Formulas such as `2n+1` get past this with 2 and fail at the `n`, where
        // `)` is expected.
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

    // Tells whether anything was skipped; complex() needs that to recognise a descendant
    // combinator.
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

    // Reports at_ as a 0-based index into the selector, the place where reading stopped.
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

// Compares whole words of the class attribute, byte for byte and with case: `cell` is not found in
// "cellar", whose length differs. The check for a length above 0 keeps the empty word after
// trailing white space from matching.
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
    // An element's parent is another element or the document node, and childrenOf() has a list for
    // both. Text and comments among the siblings are not counted, so a cell after stray text is
    // still number 1.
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

// The node must be an element, since v.element is read unchecked. The position test comes last
// because it counts through the siblings.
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
        // Values compare exactly, case included, although gumbo_get_attribute() ignores the case
        // of the attribute's name.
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

// Matches one complex selector against elements below one scope. A chain of descendant combinators
// over a deep page could place its compounds on the ancestors in a number of ways that grows
// exponentially with the chain; remembering, for each compound and element, whether the element or
// an ancestor up to the scope ends a match of the compounds so far settles each such pair once, so a
// whole selection costs at most the compounds times the elements. Recurses once per compound, never
// per level of the page.
class ChainMatcher {
public:
    // A null scope sets no bound: the climb then ends at the document node, which is not an
    // element. The complex selector is held by reference and must outlive the matcher.
    ChainMatcher(const Complex &complex, const GumboNode *scope)
        : complex_(complex), scope_(scope), heldAbove_(complex.compounds.size())
    {
    }

    bool matches(const GumboNode *node) { return holds(complex_.compounds.size() - 1, node); }

private:
    // Whether node matches compound `step` and its ancestors, up to and including scope, compounds
    // [0, step).
    bool holds(size_t step, const GumboNode *node)
    {
        if (!matchesCompound(node, complex_.compounds[step]))
            return false;
        if (step == 0)
            return true;
        const GumboNode *parent = node->parent;
        // Compounds are still to be placed here, so an element above is needed; at the scope there
        // is none that may be used.
        if (node == scope_ || parent == nullptr || !detail::isElement(parent))
            return false;
        if (complex_.combinators[step - 1] == Combinator::Child)
            return holds(step - 1, parent);
        return heldAbove(step - 1, parent);
    }

    // Whether node or one of its ancestors, up to and including scope, holds compound `step`.
    bool heldAbove(size_t step, const GumboNode *node)
    {
        // This reference stays good while holds() recurses: the vector keeps its size, and the
        // recursion writes only to the maps of lower steps.
        std::unordered_map<const GumboNode *, bool> &known = heldAbove_[step];
        std::vector<const GumboNode *> walked;
        bool held = false;
        for (const GumboNode *at = node;; at = at->parent) {
            if (at == nullptr || !detail::isElement(at))
                break;
            // For `table td`, the first cell of a row climbs tr, tbody and table and records true
            // for the three; the next cell of that row finds the answer at its tr and stops there.
            if (const auto found = known.find(at); found != known.end()) {
                held = found->second;
                break;
            }
            walked.push_back(at);
            if (holds(step, at)) {
                held = true;
                break;
            }
            if (at == scope_)
                break;
        }
        // Every element walked shares the answer of the highest one: none of the lower ones held.
        for (const GumboNode *at : walked)
            known.emplace(at, held);
        return held;
    }

    const Complex &complex_;
    const GumboNode *scope_;
    std::vector<std::unordered_map<const GumboNode *, bool>> heldAbove_;
};

// A compiled selector applied below one scope, its memory kept across the elements it is asked about.
class Matcher {
public:
    // The chains point into compiled, which must outlive the matcher. Their memory holds for this
    // scope only, so another scope needs another Matcher.
    Matcher(const detail::CompiledSelector &compiled, const GumboNode *scope)
    {
        chains_.reserve(compiled.alternatives.size());
        for (const Complex &complex : compiled.alternatives)
            chains_.emplace_back(complex, scope);
    }

    bool matches(const GumboNode *node)
    {
        return std::any_of(chains_.begin(), chains_.end(),
                           [node](ChainMatcher &chain) { return chain.matches(node); });
    }

private:
    std::vector<ChainMatcher> chains_;
};

} // namespace

Selector::Selector(QStringView css)
{
    detail::CompiledSelector compiled = SelectorParser(css).parse();
    // Copied because css is only a view, while the key is needed for as long as the selector is
    // used.
    compiled.css = css.toString();
    // True for `td, th`, false for `tr > td`.
    compiled.withoutCombinators =
        std::all_of(compiled.alternatives.begin(), compiled.alternatives.end(),
                    [](const Complex &complex) { return complex.combinators.empty(); });
    compiled_ = std::make_shared<const detail::CompiledSelector>(std::move(compiled));
}

bool Selector::matches(Element element) const
{
    if (element.node_ == nullptr)
        return false;
    if (compiled_->withoutCombinators) {
        // Without combinators an alternative has exactly one compound, so it is tested directly
        // and no memory of ancestors is set up.
        return std::any_of(
            compiled_->alternatives.begin(), compiled_->alternatives.end(),
            [&](const Complex &complex) { return matchesCompound(element.node_, complex.compounds[0]); });
    }
    return Matcher(*compiled_, nullptr).matches(element.node_);
}

QList<Element> Selector::collect(const GumboInternalNode *scope, const detail::ParsedPage *page,
                                 qsizetype limit) const
{
    // Zero has to leave here: the walk compares the count only after appending, so it would never
    // meet a limit of 0.
    if (limit == 0)
        return {};
    QList<Element> found;
    // The index knows elements only, and spanOf() throws for another node, so a scope such as the
    // document node takes the walk below.
    if (page != nullptr && compiled_->withoutCombinators && detail::isElement(scope)) {
        const detail::PageIndex &index = page->index();
        // The function runs over the whole page the first time this selector text is asked for,
        // while the index holds its mutex, so it must not call matches() itself. Going through the
        // elements in order leaves the positions ascending, as the binary searches below require.
        const std::vector<std::uint32_t> &matches = index.matches(compiled_->css, [&] {
            std::vector<std::uint32_t> positions;
            const std::vector<const GumboNode *> &elements = index.elements();
            Matcher matcher(*compiled_, nullptr);
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (matcher.matches(elements[i]))
                    positions.push_back(static_cast<std::uint32_t>(i));
            }
            return positions;
        });
        const detail::PageIndex::Span span = index.spanOf(scope);
        // Keeps the positions after the scope's own and before its end. With a scope at 4 ending
        // at 9 and matches 2, 4, 6, 8, 9, the result is 6 and 8: the scope itself is left out.
        auto at = std::upper_bound(matches.begin(), matches.end(), span.position);
        auto end = std::lower_bound(at, matches.end(), span.end);
        if (limit > 0 && end - at > limit)
            end = at + limit;
        found.reserve(end - at);
        for (; at != end; ++at)
            found.append(Element(index.elementAt(*at), page));
        return found;
    }
    Matcher matcher(*compiled_, scope);
    detail::walkBelow(scope, [&](const GumboNode *node) {
        // Text and comments have no children to enter.
        if (!detail::isElement(node))
            return detail::Walk::Skip;
        if (matcher.matches(node)) {
            found.append(Element(node, page));
            // A negative limit never equals a size, so the walk then runs to its end.
            if (found.size() == limit)
                return detail::Walk::Stop;
        }
        return detail::Walk::Enter;
    });
    return found;
}

} // namespace platform::html
