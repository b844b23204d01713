/*
 * Turns working-plan pages into curriculum model values through two independent entry points.
 * parseSelectors gathers the option lists, leaving years, forms and specialties to CalendarParser
 * and reading the course list itself. parseCurriculum takes the header facts from one table and
 * the disciplines from another, and gives a result when both tables yield what it needs. Options
 * and rows that do not fit the expected shape are skipped one by one, so a single odd entry does
 * not lose the rest.
 */
#include "data/parser/CurriculumParser.h"

#include "data/model/TextRules.h"
#include "data/parser/CalendarParser.h"
#include "data/parser/PageText.h"
#include "platform/html/Document.h"

#include <QRegularExpression>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

// Whether a mark cell says yes: a tick, a plus, a semester number or a word; blank, "0" and dashes say no.
bool hasMark(const Element &cell)
{
    const QString text = cellText(cell);
    return !(text.isEmpty() || text == u"0" || text == u"\u2014" || text == u"-");
}

// Fields are found by caption text, not row position, so rows may come in any order; a repeated
// caption overwrites the earlier value.
CurriculumMeta readMeta(const Element &table)
{
    CurriculumMeta meta;
    for (const Element &row : table.select(u"tr")) {
        const QString key = cellText(row.selectFirst(u"th"));
        const QString value = cellText(row.selectFirst(u"td"));
        if (key.isEmpty())
            continue;
        // The first matching caption wins. "Курс" and "Семестр" must both occur, so a caption such
        // as "Недель в семестре" passes that test by and reaches the week count, where an
        // unreadable number becomes 0.
        if (containsIgnoringCase(key, u"Стандарт"))
            meta.standard = value;
        else if (containsIgnoringCase(key, u"Уровень"))
            meta.level = value;
        else if (containsIgnoringCase(key, u"Учебный год"))
            meta.year = value;
        else if (containsIgnoringCase(key, u"Форма"))
            meta.form = value;
        else if (containsIgnoringCase(key, u"Курс") && containsIgnoringCase(key, u"Семестр"))
            meta.courseSemester = value;
        else if (containsIgnoringCase(key, u"недель"))
            meta.weeksInSemester = pageNumber(value).value_or(0);
    }
    return meta;
}

QList<CurriculumDiscipline> readDisciplines(const Element &table)
{
    QList<CurriculumDiscipline> disciplines;
    if (table.isNull())
        return disciplines;
    for (const Element &row : table.select(u"tr")) {
        if (!row.selectFirst(u"th").isNull())
            continue;
        // The limit stops the search at the last column used, so wider rows are still accepted and
        // their extra cells ignored.
        const QList<Element> cells = row.select(u"td", 11);
        if (cells.size() < 11 || holdsBold(cells[0]))
            continue;
        const QString name = cellText(cells[0]);
        if (name.isEmpty())
            continue;
        // An unreadable or blank cell counts as 0, which keeps the row but makes it look the same
        // as a written "0".
        auto number = [&cells](int index) { return pageNumber(cellText(cells[index])).value_or(0); };
        disciplines.append(CurriculumDiscipline{name, number(1), number(2), number(3), hasMark(cells[4]),
                                                hasMark(cells[5]), hasMark(cells[6]), hasMark(cells[7]),
                                                number(8), number(9), number(10)});
    }
    return disciplines;
}

} // namespace

CurriculumSelectors CurriculumParser::parseSelectors(const QString &page)
{
    static const QRegularExpression courseNumber(QStringLiteral("(\\d+)\\s*Курс"));
    const Document document = Document::parse(page);
    QList<CourseSemesterOption> courses;
    for (const Element &option : document.select(u"select#kurs_sel option")) {
        const auto id = pageNumber(option.attr(u"value"));
        const QString name = cellText(option);
        if (!id || name.isEmpty())
            continue;
        // The course number comes from the option's visible text: "2 Курс Осенний" gives course 2
        // and the autumn flag, while an option without digits before "Курс" is dropped.
        const QRegularExpressionMatch match = courseNumber.match(name);
        const auto course = match.hasMatch() ? pageNumber(match.captured(1)) : std::nullopt;
        if (!course)
            continue;
        courses.append(CourseSemesterOption{*id, name, *course, containsIgnoringCase(name, u"Осенний")});
    }
    return CurriculumSelectors{CalendarParser::parseYears(document), CalendarParser::parseForms(document),
                               CalendarParser::parseSpecialties(document), courses};
}

std::optional<Curriculum> CurriculumParser::parseCurriculum(const QString &page)
{
    const QString trimmed = trimText(page);
    if (trimmed.isEmpty() || containsIgnoringCase(trimmed, u"информация не найдена"))
        return std::nullopt;
    const Document document = Document::parse(page);
    const Element header = document.selectFirst(u"table.selectors");
    if (header.isNull())
        return std::nullopt;
    // A missing timetable table gives an empty list here, so it ends the same way as a table with
    // no usable row.
    QList<CurriculumDiscipline> disciplines = readDisciplines(document.selectFirst(u"table.timetable"));
    if (disciplines.isEmpty())
        return std::nullopt;
    return Curriculum{readMeta(header), std::move(disciplines)};
}

} // namespace vintari
