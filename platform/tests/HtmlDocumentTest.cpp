/*
 * Pins down how markup is parsed into a Document, searched with CSS selectors and read back as
 * text. Most tests walk a table of cases: parse, select, then compare the ids or the texts of what
 * was found as a string or list, so both membership and order are checked. The selector tests
 * largely share one page whose nesting is chosen to separate similar selectors. The later tests
 * cover white space, nested tables, missing elements, broken markup and moving a document.
 * Elements refer to their Document, so it is kept alive while they are read.
 */
#include "platform/failures/Failures.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

using platform::html::Document;
using platform::html::Element;
using platform::html::Selector;

namespace {

// Each element by its id, or by its tag name when it has none.
QString labels(const QList<Element> &elements)
{
    QStringList names;
    for (const Element &element : elements)
        names.append(element.attr(u"id").isEmpty() ? element.tagName() : element.attr(u"id"));
    // A list holding one null element joins to an empty string, just as an empty list does,
    // because its id and tag name are both empty. The selectFirst check below relies on this.
    return names.join(u' ');
}

// Keeps one entry per element, so an element with empty text differs from no element at all, which
// labels() cannot show.
QStringList texts(const QList<Element> &elements)
{
    QStringList result;
    for (const Element &element : elements)
        result.append(element.text());
    return result;
}

// Some details are deliberate: two spaces between class names, rows without a tbody, a table
// inside a cell, a tag in mixed case, an attribute value with a space, and a selected option in
// each of two selects. Changing an id or its position changes the expected strings of several
// tests.
const QString page = QStringLiteral(R"(<!DOCTYPE html>
<html><body>
<div id="top" class="box  main">
  <p id="p1" class="note">One</p>
  <section id="s1"><p id="p2">Two</p><p id="p3" class="extra note">Three</p></section>
</div>
<form>
  <select id="year_sel">
    <option id="y1" value="2023">2023/2024</option>
    <option id="y2" value="2024" selected>2024/2025</option>
  </select>
  <select id="other"><option id="o1" selected value="9">x</option></select>
  <input id="i1" type="radio" name="semno" value="1">
  <input id="i2" type="radio" name="semno" value="2" checked>
  <input id="i3" type="checkbox" name="other" checked>
  <input id="i4" name="sem no">
</form>
<table id="outer">
  <tr id="r1"><td id="c1">a</td><td id="c2"><table id="inner"><tr id="r2"><td id="c3">b</td></tr></table></td></tr>
  <tr id="r3"><td id="c4">c</td></tr>
</table>
<Custom-Tag id="x1"><span id="sp">s</span></Custom-Tag>
</body></html>)");

} // namespace

TEST(HtmlSelect, FindsEveryMatchingElementInDocumentOrder)
{
    const Document document = Document::parse(page);
    // Tag and attribute names ignore case, but values do not, so "Semno" finds nothing. A comma
    // list gives document order and no repeats: "#p3, #p1" yields p1 before p3. nth-child counts
    // siblings of all tags: p3 is the second child of its section, while p1 is first in its div
    // and the div's second child is not a p. "#outer > tbody > tr" leaves out r2, whose parent is
    // the inner table's body.
    const std::vector<std::pair<QString, QString>> cases = {
        {"p", "p1 p2 p3"},
        {"P", "p1 p2 p3"},
        {"#p2", "p2"},
        {".note", "p1 p3"},
        {".note.extra", "p3"},
        {"p.extra", "p3"},
        {".box", "top"},
        {"div p", "p1 p2 p3"},
        {"div > p", "p1"},
        {"div.box.main > section > p#p3", "p3"},
        {"section > *", "p2 p3"},
        {"[selected]", "y2 o1"},
        {"select#year_sel option", "y1 y2"},
        {"select#year_sel option[selected]", "y2"},
        {"input[name=semno][checked]", "i2"},
        {"input[name=semno]", "i1 i2"},
        {"input[name='semno']", "i1 i2"},
        {"input[name=\"semno\"]", "i1 i2"},
        {"[NAME=semno]", "i1 i2"},
        {"input[name=Semno]", ""},
        {"input[ name = \"sem no\" ]", "i4"},
        {"option[value=2024]", "y2"},
        {"tr", "r1 r2 r3"},
        {"td", "c1 c2 c3 c4"},
        {"td td", "c3"},
        {"html body table", "outer inner"},
        {"#outer > tbody > tr", "r1 r3"},
        {"#p3, #p1", "p1 p3"},
        {".note, p, #p1", "p1 p2 p3"},
        {"custom-tag span", "sp"},
        {"CUSTOM-TAG", "x1"},
        {"section > :nth-child(1)", "p2"},
        {"p:nth-child(2)", "p3"},
        {"td:nth-child(2)", "c2"},
        {"div#nothing, h1", ""},
    };
    for (const auto &[css, expected] : cases) {
        SCOPED_TRACE(css.toStdString());
        EXPECT_EQ(labels(document.select(css)), expected);
        // The first id of the expected list is what selectFirst must give: "p1 p2 p3" becomes
        // "p1". For an empty list the section is empty, and so is the label of a null element.
        EXPECT_EQ(labels({document.selectFirst(css)}), expected.section(u' ', 0, 0));
    }
}

TEST(HtmlSelect, ParserInsertsTbodySoRowsAreNotChildrenOfTheTable)
{
    const Document document =
        Document::parse(QStringLiteral("<table><tr><td>1</td></tr><tr><td>2</td></tr></table>"));

    // HTML parsing puts rows written directly in a table into a tbody of its own, so a child
    // selector must name the tbody or use a descendant step.
    EXPECT_TRUE(document.select(u"table > tr").isEmpty());
    EXPECT_EQ(texts(document.select(u"table > tbody > tr")), QStringList({"1", "2"}));
}

TEST(HtmlSelect, FromAnElementLooksOnlyBelowItWithItselfAsTheHighestAncestor)
{
    const Document document = Document::parse(page);
    const Element outer = document.selectFirst(u"#outer");
    const Element inner = document.selectFirst(u"#inner");
    const Element section = document.selectFirst(u"section");
    // The scope is never a result, but it may serve as an ancestor: from outer, "table" gives only
    // the inner table, while "table tr" still finds r1. Nothing above the scope counts, so "div p"
    // from the section is empty although a div surrounds it. This differs from the DOM's
    // querySelectorAll, which also looks at ancestors outside the scope.
    const std::vector<std::tuple<Element, QString, QString>> cases = {
        {outer, "tr", "r1 r2 r3"},
        {outer, "table", "inner"},
        {outer, "table tr", "r1 r2 r3"},
        {outer, "#outer > tbody > tr", "r1 r3"},
        {inner, "#outer tr", ""},
        {inner, "td", "c3"},
        {section, "p", "p2 p3"},
        {section, "div p", ""},
        {section, "div > section > p", ""},
        {section, "section > p", "p2 p3"},
        {document.selectFirst(u"#p1"), "*", ""},
        {outer, "td, table", "c1 c2 inner c3 c4"},
        {document.selectFirst(u"#c2"), "td", "c3"},
    };
    for (const auto &[scope, css, expected] : cases) {
        SCOPED_TRACE((scope.attr(u"id") + " / " + css).toStdString());
        EXPECT_EQ(labels(scope.select(css)), expected);
    }
    // The second argument caps the number of results in document order. A cap above the number of
    // matches gives them all, and zero gives none.
    EXPECT_EQ(labels(outer.select(u"td", 2)), "c1 c2");
    EXPECT_EQ(labels(outer.select(u"tr td", 2)), "c1 c2");
    EXPECT_EQ(labels(outer.select(u"td", 9)), "c1 c2 c3 c4");
    EXPECT_EQ(labels(outer.select(u"td", 0)), "");
}

TEST(HtmlSelect, ACompiledSelectorServesManyElementsAndTellsWhetherOneMatches)
{
    const Document document = Document::parse(page);
    const Selector cell(u"td");
    QStringList cellsPerRow;
    // The rows are the outer table's own, so r2 is not visited by itself. Its cell c3 still
    // appears under r1, because the row's select goes down into the nested table.
    for (const Element &row : document.select(u"#outer > tbody > tr"))
        cellsPerRow.append(labels(row.select(cell)));

    EXPECT_EQ(cellsPerRow, QStringList({"c1 c2 c3", "c4"}));
    EXPECT_EQ(labels({document.selectFirst(cell)}), "c1");
    const Selector checkedSemester(u"input[name=semno][checked]");
    EXPECT_TRUE(checkedSemester.matches(document.selectFirst(u"#i2")));
    EXPECT_FALSE(checkedSemester.matches(document.selectFirst(u"#i1")));
    // matches() judges an element against its ancestors in the whole document, so #outer counts
    // here, whereas selecting "#outer tr" from the inner table finds nothing.
    EXPECT_TRUE(Selector(u"#outer td").matches(document.selectFirst(u"#c3")));
    EXPECT_FALSE(checkedSemester.matches(Element()));
}

TEST(HtmlSelect, AChainOfDescendantsOverADeepPageIsSettledOncePerCompoundAndElement)
{
    // Ten compounds could be placed on 400 ancestors in about 10^20 ways; a matcher that tried them
    // all would never end here.
    QString deep = QStringLiteral("<body>");
    // The divs are never closed, so each one nests in the one before: d0 is the outermost and d399
    // holds the span.
    for (int level = 0; level < 400; ++level)
        deep += QStringLiteral("<div id=\"d%1\">").arg(level);
    deep += QStringLiteral("<span id=\"sp\">s</span>");
    const Document document = Document::parse(deep);
    const QString divs = QStringLiteral("div div div div div div div div div div");
    const Element middle = document.selectFirst(u"#d200");
    // The cases sit at the edge of what fits. Under "body > div div >", #d1 fails because its
    // parent d0 would have to be a div below d0, while #d2 works through d1. "#d0 > div >" and ten
    // divs before #d12 fit in one way only: d1, then d2 to d11. Below #d399 there is no room for
    // ten divs. From the middle, #d190 is out of reach, but #d200 is the scope itself and may be
    // used.
    const std::vector<std::tuple<Element, QString, QString>> cases = {
        {document.root(), "section " + divs + " span", ""},
        {document.root(), divs + " span", "sp"},
        {document.root(), "body > " + divs + " > span", "sp"},
        {document.root(), "body > div div > #d1 " + divs + " span", ""},
        {document.root(), "body > div div > #d2 " + divs + " span", "sp"},
        {document.root(), "#d399 " + divs + " span", ""},
        {document.root(), "#d9 > " + divs + " span", "sp"},
        {document.root(), "#d0 > div > " + divs + " > #d12", "d12"},
        {middle, divs + " span", "sp"},
        {middle, "#d190 div div span", ""},
        {middle, "#d200 div div span", "sp"},
    };
    for (const auto &[scope, css, expected] : cases) {
        SCOPED_TRACE((scope.attr(u"id") + " / " + css).toStdString());
        EXPECT_EQ(labels(scope.select(css)), expected);
    }
    // The same chain through matches(), which begins at the one span given and not with a walk
    // over the page. The failing selector is the costly one, since all placements have to be ruled
    // out.
    EXPECT_FALSE(Selector("section " + divs + " span").matches(document.selectFirst(u"#sp")));
    EXPECT_TRUE(Selector("#d0 " + divs + " span").matches(document.selectFirst(u"#sp")));
}

TEST(HtmlSelect, InvalidSelectorIsAnIllegalArgument)
{
    const Document document = Document::parse(page);
    // Some of these are malformed, such as a dangling comma or an open bracket. Others are valid
    // CSS that is refused all the same: sibling combinators, operators such as ~=, :hover, and
    // formulas in nth-child, which takes a plain number from 1 up. Refusing them keeps an
    // unsupported selector from looking like one that found nothing.
    const QStringList invalid = {"",
                                 " ",
                                 "p,",
                                 ",p",
                                 "p >",
                                 "> p",
                                 "p + q",
                                 "p ~ q",
                                 "p..x",
                                 "p$",
                                 "#",
                                 "[name",
                                 "[=x]",
                                 "[name=]",
                                 "[name~=x]",
                                 "[name='x]",
                                 "p:hover",
                                 ":nth-child(0)",
                                 ":nth-child(2n+1)",
                                 "p:nth-child(",
                                 "a\\b"};
    for (const QString &css : invalid) {
        SCOPED_TRACE(css.toStdString());
        EXPECT_THROW((void)document.select(css), platform::IllegalArgument);
        // Building the Selector already throws, so a bad selector shows up before any element is
        // looked at.
        EXPECT_THROW(Selector{css}, platform::IllegalArgument);
    }
}

TEST(HtmlElement, MissingAttributeReadsAsEmptyAndValuesAreDecoded)
{
    const Document document = Document::parse(
        QStringLiteral("<p id=x title=\"a &amp; b\" lang=''>t</p><option value=0>z</option>"));
    const Element p = document.selectFirst(u"p");

    EXPECT_EQ(p.attr(u"title"), "a & b");
    EXPECT_EQ(p.attr(u"TITLE"), "a & b");
    // An attribute that is present but empty and one that is absent both read as an empty string.
    // Telling them apart takes a presence selector such as [selected].
    EXPECT_EQ(p.attr(u"lang"), "");
    EXPECT_EQ(p.attr(u"value"), "");
    EXPECT_EQ(Element().attr(u"id"), "");
}

TEST(HtmlElement, TextCollapsesEveryRunOfWhiteSpaceToOneSpaceWithoutTrimming)
{
    // A non-breaking space and a br count as white space and join the run around them, so "a <br>
    // <br/> b" gives "a b". Block borders add nothing, hence "abcd". Scripts, styles and comments
    // are skipped, yet a script that is itself the element asked gives its text. The last group
    // shows that a run is judged from the element's own start: after "a " outside, the b element
    // still begins with its own space.
    const std::vector<std::pair<QString, QString>> cases = {
        {"<p id=t>a  b\t\n\nc</p>", "a b c"},
        {"<p id=t>  a  </p>", " a "},
        {"<p id=t>a\r\n\fb\rc</p>", "a b c"},
        {"<p id=t>a&nbsp;&nbsp;b</p>", "a b"},
        {QStringLiteral("<p id=t>a\u00A0 \u00A0b\u00A0</p>"), "a b "},
        {"<p id=t>&nbsp;</p>", " "},
        {"<p id=t>a<br>b</p>", "a b"},
        {"<p id=t>a <br> <br/> b</p>", "a b"},
        {"<div id=t><span>a</span><span>b</span></div>", "ab"},
        {"<div id=t><span>a</span> <span>b</span></div>", "a b"},
        {"<div id=t>a<div>b<p>c</p></div>d</div>", "abcd"},
        {"<div id=t>a<script>var x = 1;</script><style>p {}</style><!-- c -->b</div>", "ab"},
        {"<table id=t><tr><td>a</td>\n<td>b</td></tr></table>", "a b"},
        {"<p id=t>&lt;b&gt; &amp; \u041F\u043E\u043D\u0435\u0434\u0435\u043B\u044C\u043D\u0438\u043A</p>",
         QStringLiteral("<b> & \u041F\u043E\u043D\u0435\u0434\u0435\u043B\u044C\u043D\u0438\u043A")},
        {"<p id=t></p>", ""},
        // An element that begins or ends inside a run of white space around it.
        {"<p>a <b id=t> <i>x</i></b></p>", " x"},
        {"<p>a <b><i id=t> x</i></b></p>", " x"},
        {"<p>a <b id=t> </b> c</p>", " "},
        {"<p>a&nbsp;<b id=t>&nbsp;x </b> </p>", " x "},
        {"<div id=t> <span> a </span> </div>", " a "},
        {"<p> <b id=t></b>x</p>", ""},
        {"<p>a<br><b id=t>c</b></p>", "c"},
        {"<p>a <br id=t> b</p>", ""},
        {"<script id=t>var  x;</script>", "var x;"},
    };
    for (const auto &[html, expected] : cases) {
        SCOPED_TRACE(html.toStdString());
        // The temporary document lives until the end of this full expression, so the element is
        // read while its document still exists.
        EXPECT_EQ(Document::parse(html).selectFirst(u"#t").text(), expected);
    }
}

TEST(HtmlElement, OwnTextTakesOnlyTheElementsOwnTextNodes)
{
    // The text of child elements drops out, and white space on both sides of the gap collapses
    // together: "a " and " c" give "a c". A br still contributes its space, so "a<br>b" gives "a
    // b".
    const std::vector<std::pair<QString, QString>> cases = {
        {"<div id=t>a <span>b</span> c</div>", "a c"},
        {"<p id=t>a<br>b<b>x</b></p>", "a b"},
        {"<td id=t><b>bold</b></td>", ""},
        {"<p id=t>\n  x\t</p>", " x "},
    };
    for (const auto &[html, expected] : cases) {
        SCOPED_TRACE(html.toStdString());
        EXPECT_EQ(Document::parse(html).selectFirst(u"#t").ownText(), expected);
    }
}

TEST(HtmlElement, TextOutsideTablesLeavesOutTheTablesBelowAndCollapsesAcrossTheGaps)
{
    // Cell a has a space on each side of its nested table, and the two become one. Cell d has none
    // around its tables, so the pieces join as "abc": leaving a table out adds no space. The cell
    // named inner lies in a nested table but is itself the starting point, so its text is kept.
    const Document document = Document::parse(QStringLiteral(
        "<table><tr><td id=a>ауд. 101 <table><tr><td id=inner>корпус 2</td></tr></table> вход</td>"
        "<td id=b>  x <b>y</b> </td>"
        "<td id=c><table><tr><td>in</td></tr></table>after</td>"
        "<td id=d>a<table><tr><td><table><tr><td>deep</td></tr></table></td></tr></table>b"
        "<table><tr><td>t2</td></tr></table>c</td>"
        "<td id=e> <table><tr><td>t</td></tr></table> e </td></tr></table>"));
    const std::pair<const char *, QString> cases[] = {
        {"a", "ауд. 101 вход"}, {"b", " x y "}, {"c", "after"},
        {"d", "abc"},           {"e", " e "},   {"inner", "корпус 2"},
    };
    for (const auto &[id, expected] : cases) {
        const Element cell = document.selectFirst(QStringLiteral("#") + QLatin1String(id));
        EXPECT_EQ(cell.textOutsideTables(), expected) << id;
    }
    // With no nested table below, the result is the same as text().
    EXPECT_EQ(document.selectFirst(u"#b").textOutsideTables(), document.selectFirst(u"#b").text());
    EXPECT_EQ(Element().textOutsideTables(), QString());
}

// White space after a nested table that a run inside the table began: the table's text ends with the
// run's one space, yet the white space after the table is the cell's own.
TEST(HtmlElement, TextOutsideTablesKeepsTheWhiteSpaceThatGoesOnAfterATable)
{
    // The text of this table ends with a space, so a run of white space is already open when the
    // walk leaves the table.
    const QString inner = QStringLiteral("<table><tr><td>a </td></tr></table>");
    // The space inside the table must not leak out: with "y" directly after it the result is "xy".
    // A space, br or non-breaking space after the table is the cell's own and must show, even
    // though a run was open. Spaces before and after the table still collapse into one. White
    // space inside a neighbouring or enclosing nested table counts for nothing, and the end of the
    // cell ends the text.
    const std::pair<QString, QString> cases[] = {
        {"x" + inner + " y", "x y"},
        {"x" + inner + "y", "xy"},
        {"x" + inner + "<br>y", "x y"},
        {"x" + inner + "<span>&nbsp;y</span>", "x y"},
        {inner + " y", " y"},
        {"x " + inner + " y", "x y"},
        {"x" + inner + "<table><tr><td> b</td></tr></table>y", "xy"},
        {"x" + inner + "<table></table> y", "x y"},
        {"x<table><tr><td>a" + inner + " </td></tr></table>y", "xy"},
        {"x" + inner + "</td><td> y", "x"},
    };
    for (const auto &[cell, expected] : cases) {
        SCOPED_TRACE(cell.toStdString());
        const Document document = Document::parse("<table><tr><td id=t>" + cell + "</td></tr></table>");
        EXPECT_EQ(document.selectFirst(u"#t").textOutsideTables(), expected);
    }
    // A cell of a nested table keeps the white space that follows a table nested in it in turn.
    const Document document = Document::parse("<table><tr><td>x<table><tr><td id=t>a" + inner +
                                              " </td></tr></table>y</td></tr></table>");
    EXPECT_EQ(document.selectFirst(u"#t").textOutsideTables(), QStringLiteral("a "));
}

TEST(HtmlElement, ChildrenAreTheChildElementsWithLowerCaseTagNames)
{
    // The text and the comment between the items are nodes too, but children() gives elements
    // only. Tag names come back in lower case however they were written.
    const Document document =
        Document::parse(QStringLiteral("<ul>text<li>1</li><!--c--><LI>2</LI><x-Y></x-Y></ul>"));
    QStringList names;
    for (const Element &child : document.selectFirst(u"ul").children())
        names.append(child.tagName());

    EXPECT_EQ(names, QStringList({"li", "li", "x-y"}));
    // The markup has no html tag; the parser supplies the root.
    EXPECT_EQ(document.root().tagName(), "html");
    EXPECT_TRUE(document.selectFirst(u"li").children().isEmpty());
}

TEST(HtmlElement, NullElementReadsAsEmpty)
{
    // The page has no h1, so selectFirst gives a null element instead of throwing. Reading from it
    // or selecting below it stays empty, so calls can be chained without a check after each step.
    const Element null = Document::parse(page).selectFirst(u"h1");

    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.tagName(), "");
    EXPECT_EQ(null.text(), "");
    EXPECT_EQ(null.ownText(), "");
    EXPECT_TRUE(null.children().isEmpty());
    EXPECT_TRUE(null.select(u"p").isEmpty());
    EXPECT_TRUE(null.selectFirst(u"p").isNull());
}

TEST(HtmlDocument, MalformedOrEmptyMarkupStillGivesADocument)
{
    // Holds NUL characters and a lone surrogate, neither of which is valid text in HTML. The NUL
    // after b is expected to vanish from the paragraph's text.
    const QString controls = QString(QChar(0)) + "a" + QChar(0xD800) + "<p>b" + QChar(0) + "</p>";
    // Empty input still gets a head and a body. Stray end tags, and a td outside a table, are
    // dropped while their text stays. The misnested b and i make the parser split i in two, hence
    // "a" and "b". The unclosed quote swallows the rest of the input, so no div appears. In the
    // line of stray signs, "</ " opens a comment that runs to the end, which is why the text stops
    // there.
    const std::vector<std::tuple<QString, QString, QStringList>> cases = {
        {"", "html > head, html > body", {"", ""}},
        {"   \n", "body", {""}},
        {"<table><tr><td>a<td>b", "td", {"a", "b"}},
        {"</td></tr></table></html>", "td, tr, table", {}},
        {"<td>x</td>", "body", {"x"}},
        {"<p>a<p>b", "p", {"a", "b"}},
        {"<b><i>a</b>b</i>", "i", {"a", "b"}},
        {"<div class=\"x>oops</div>", "div", {}},
        {"<<<>>> &&&;; </ <! <?x", "body", {"<<<>>> &&&;; "}},
        {"<table><tr><td><table><tr><td>deep", "td td", {"deep"}},
        {"<svg><g><text>v</text></g></svg>", "text", {"v"}},
        {controls, "p", {"b"}},
    };
    for (const auto &[html, css, expected] : cases) {
        SCOPED_TRACE(html.toStdString());
        const Document document = Document::parse(html);
        EXPECT_EQ(texts(document.select(css)), expected);
        EXPECT_EQ(document.root().tagName(), "html");
    }
    // A null QString, as opposed to the empty string in the table above, must be accepted as well.
    EXPECT_EQ(Document::parse(QString()).text(), "");
}

TEST(HtmlDocument, ElementsStayValidWhileTheMovedDocumentLives)
{
    std::vector<Document> kept;
    QList<Element> cells;
    {
        Document document = Document::parse(page);
        // The cells are taken before the first move, so they have to survive two moves and the
        // destruction of both objects that held the document before.
        cells = document.select(u"td");
        kept.push_back(std::move(document));
    }
    Document moved = std::move(kept.front());
    // Destroys the moved-from document left in the vector; only the last owner remains when the
    // cells are read.
    kept.clear();

    EXPECT_EQ(labels(cells), "c1 c2 c3 c4");
    EXPECT_EQ(cells.at(2).text(), "b");
    // A new lookup in the final document equals the element taken before the moves, so moving a
    // document leaves its nodes as they were and does not rebuild them.
    EXPECT_EQ(moved.selectFirst(u"#c4"), cells.at(3));
}
