/*
 * Reads the academic calendar and its selector lists out of the site's HTML. The selector readers
 * walk the options of one select element each and drop those whose value does not read or is
 * unknown. parseCalendar() first rules out a "not found" answer, then combines the info table, the
 * holidays table and the semesters from the remaining timetables. Malformed cells mostly cost only
 * their own row or field; a semester number too large for 32 bits is the exception and throws.
 */
#include "data/parser/CalendarParser.h"

#include "data/model/TextRules.h"
#include "data/parser/PageText.h"
#include "platform/failures/Failures.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <QDate>
#include <QRegularExpression>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

// The site writes dates day first, "dd-mm-yyyy", leading zeros optional; "--" stands for none.
std::optional<QDate> parseDate(QStringView text)
{
    const QString trimmed = trimText(text);
    if (trimmed.isEmpty() || trimmed == u"--")
        return std::nullopt;
    const QStringList parts = splitText(trimmed, u"-");
    // "1-9-2024" gives 1 September 2024. A range such as "01-01-2025 - 08-01-2025" has more than
    // three parts and yields nothing, so ranges must be taken apart before they come here.
    if (parts.size() != 3)
        return std::nullopt;
    const auto day = pageNumber(parts[0]);
    const auto month = pageNumber(parts[1]);
    const auto year = pageNumber(parts[2]);
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // Rejects dates that do not exist, such as "31-02-2024".
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Matches lower-case word stems, so endings do not matter, and the first hit wins. The order
// counts: the bare "практик" test must follow the "учебн" one, or "Учебная практика" would come
// out as production practice. "Преддипломная практика" matches neither pair and falls to that bare
// test.
ActivityType activityType(QStringView title)
{
    const QString lowered = lowerText(title);
    auto has = [&lowered](QStringView part) { return lowered.contains(part); };
    if (has(u"начало") && has(u"семестр"))
        return ActivityType::SEMESTER_START;
    if (has(u"теоретич"))
        return ActivityType::THEORY;
    if (has(u"экзамен") || has(u"сесси"))
        return ActivityType::EXAM_SESSION;
    if (has(u"производств") && has(u"практик"))
        return ActivityType::INTERNSHIP_PRODUCTION;
    if (has(u"учебн") && has(u"практик"))
        return ActivityType::INTERNSHIP_ACADEMIC;
    if (has(u"практик"))
        return ActivityType::INTERNSHIP_PRODUCTION;
    if (has(u"каникул"))
        return ActivityType::VACATION;
    return ActivityType::OTHER;
}

// The page's tables are read from each row's own cells and each cell's own text: a table nested in a
// cell keeps its cells and their text to itself.
const platform::html::Selector &headerCellSelector()
{
    // Built on the first call and shared by every later row.
    static const platform::html::Selector header(u"th");
    return header;
}

const platform::html::Selector &dataCellSelector()
{
    static const platform::html::Selector cell(u"td");
    return cell;
}

CalendarMeta readMeta(const Element &table)
{
    CalendarMeta meta;
    for (const Element &row : table.select(u"tr")) {
        // value(0) hands back a default Element when the row has no such cell, where plain
        // indexing would be out of range.
        const QString key = ownCellText(ownCells(row, headerCellSelector(), 1).value(0));
        const QString value = ownCellText(ownCells(row, dataCellSelector(), 1).value(0));
        if (key.isEmpty() || value.isEmpty())
            continue;
        // The first label found in the key decides, so a key holding two labels fills only the
        // earlier one. A repeated label overwrites the value read before, and a field without a
        // row keeps its default.
        if (containsIgnoringCase(key, u"Стандарт"))
            meta.standard = value;
        else if (containsIgnoringCase(key, u"Уровень"))
            meta.level = value;
        else if (containsIgnoringCase(key, u"Учебный год"))
            meta.year = value;
        else if (containsIgnoringCase(key, u"Форма"))
            meta.form = value;
        else if (containsIgnoringCase(key, u"Курс"))
            meta.course = pageNumber(value).value_or(0);
        else if (containsIgnoringCase(key, u"1 семестр"))
            meta.semester1Start = parseDate(value);
        else if (containsIgnoringCase(key, u"2 семестр"))
            meta.semester2Start = parseDate(value);
    }
    return meta;
}

QList<DateRange> readHolidays(const Element &table)
{
    // The hyphen must have white space on both sides, which tells the dash of a range from the
    // hyphens inside a date.
    static const QRegularExpression separator(QStringLiteral("\\s+-\\s+"));
    QList<DateRange> holidays;
    // parseCalendar() passes the result of its search unchecked, so a page without this table
    // arrives here as a null element and simply has no holidays.
    if (table.isNull())
        return holidays;
    for (const Element &row : table.select(u"tr")) {
        const QString text = ownCellText(ownCells(row, dataCellSelector(), 1).value(0));
        if (text.isEmpty())
            continue;
        const QStringList parts = text.split(separator);
        if (parts.size() == 2) {
            const auto start = parseDate(parts[0]);
            const auto end = parseDate(parts[1]);
            // Both ends have to read; a range with one bad date is dropped whole, not shortened to
            // a single day.
            if (start && end)
                holidays.append(DateRange{*start, *end});
        } else if (const auto day = parseDate(text)) {
            // A single day is stored as a range that starts and ends on it.
            holidays.append(DateRange{*day, *day});
        }
    }
    return holidays;
}

qint32 semesterNumber(const QString &digits)
{
    const auto number = pageNumber(digits);
    // The digits come from a "\d+" match, so what fails here is a number too large to hold, for
    // instance "99999999999". Nothing in this parser catches the error, so it ends the whole
    // parseCalendar() call.
    if (!number)
        throw platform::NumberFormatError(
            QStringLiteral("the semester number %1 is not a 32-bit number").arg(digits));
    return *number;
}

// Walks the rows as a small state machine: a caption row opens a semester, and the activity rows
// after it belong to that semester until the next caption or the table's end. Both variables are
// local, so a semester never carries over into the next table, while the results of all tables
// gather in `semesters`.
void readSemesters(const Element &table, QList<SemesterSchedule> &semesters)
{
    // The number has to come before the word: "1 семестр" and "1Семестр" match, "Семестр 1" does
    // not.
    static const QRegularExpression header(QStringLiteral("(\\d+)\\s*[Сс]еместр"));
    static const platform::html::Selector captions(u"th[colspan]");
    // Zero means that no semester has been opened yet.
    qint32 number = 0;
    QList<AcademicActivity> activities;
    auto close = [&] {
        // Leaves out a semester without activities, and also activities met before the first
        // caption, which the clear() at that caption then discards.
        if (number != 0 && !activities.isEmpty())
            semesters.append(SemesterSchedule{number, activities});
    };
    // The table's own rows with their own cells: a timetable nested in a cell reads its rows itself.
    for (const Element &row : ownRows(table)) {
        const Element caption = ownCells(row, captions, 1).value(0);
        if (!caption.isNull()) {
            const QRegularExpressionMatch match = header.match(ownCellText(caption));
            // A caption without a semester number changes nothing: the rows below it still go to
            // the semester already open.
            if (!match.hasMatch())
                continue;
            // Has to run before the number and the list are replaced, since it stores the finished
            // semester from those same variables.
            close();
            number = semesterNumber(match.captured(1));
            activities.clear();
            continue;
        }
        const QList<Element> cells = ownCells(row, dataCellSelector(), 3);
        // A row with fewer than three cells, or with bold text in its first cell, is not read as
        // an activity.
        if (cells.size() < 3 || holdsBold(cells[0]))
            continue;
        // The first three cells, counted from one: start, end and title.
        const auto start = parseDate(ownCellText(cells[0]));
        // The start is required, the end is not: an activity with "--", an empty text or an
        // unreadable date as its end is kept without one.
        if (!start)
            continue;
        const QString endText = ownCellText(cells[1]);
        const std::optional<QDate> end =
            endText.isEmpty() || endText == u"--" ? std::nullopt : parseDate(endText);
        const QString title = ownCellText(cells[2]);
        activities.append(AcademicActivity{*start, end, activityType(title), title});
    }
    // The last semester has no caption after it to close it, so without this call it would be
    // lost.
    close();
}

} // namespace

QList<EducationLevel> CalendarParser::parseEducationLevels(const QString &page)
{
    const Document document = Document::parse(page);
    QList<EducationLevel> levels;
    for (const Element &option : document.select(u"select#kvl_id option")) {
        const auto id = pageNumber(option.attr(u"value"));
        // Options with a value below 1 or without a number are skipped before the lookup, which in
        // turn drops ids that match no known level.
        if (!id || *id < 1)
            continue;
        if (const auto level = educationLevelFromId(*id))
            levels.append(*level);
    }
    return levels;
}

QList<AcademicYearOption> CalendarParser::parseYears(const Document &document)
{
    QList<AcademicYearOption> years;
    for (const Element &option : document.select(u"select#year_sel option")) {
        const auto id = pageNumber(option.attr(u"value"));
        const QString name = cellText(option);
        // Unlike the specialties, a year may have any number as its id, zero included; only a
        // missing number or an empty name rules it out.
        if (id && !name.isEmpty())
            years.append(AcademicYearOption{*id, name});
    }
    return years;
}

QList<StudyForm> CalendarParser::parseForms(const Document &document)
{
    QList<StudyForm> forms;
    for (const Element &option : document.select(u"select#forma_sel option")) {
        const auto id = pageNumber(option.attr(u"value"));
        if (!id)
            continue;
        if (const auto form = studyFormFromId(*id))
            forms.append(*form);
    }
    return forms;
}

QList<SpecialtyOption> CalendarParser::parseSpecialties(const Document &document)
{
    QList<SpecialtyOption> specialties;
    for (const Element &option : document.select(u"select#spec_sel option")) {
        const auto id = pageNumber(option.attr(u"value"));
        const QString name = cellText(option);
        // Ids below 1 are left out here, even when the option has a name.
        if (id && *id >= 1 && !name.isEmpty())
            specialties.append(SpecialtyOption{*id, name});
    }
    return specialties;
}

CalendarSelectors CalendarParser::parseSelectors(const QString &page)
{
    // Parsed once and shared by all the readers. A select element missing from the page gives an
    // empty list, not a failure.
    const Document document = Document::parse(page);
    QList<qint32> courses;
    for (const Element &option : document.select(u"select#kurs_sel option")) {
        if (const auto course = pageNumber(option.attr(u"value")))
            courses.append(*course);
    }
    return CalendarSelectors{parseYears(document), parseForms(document), parseSpecialties(document), courses};
}

std::optional<AcademicCalendar> CalendarParser::parseCalendar(const QString &page)
{
    // Looked for in the raw text, before the page is parsed, and the phrase counts wherever it
    // appears.
    if (containsIgnoringCase(trimText(page), u"информация не найдена"))
        return std::nullopt;
    const Document document = Document::parse(page);
    // The info table is what makes a page a calendar: without it the result is absent, whereas
    // missing holidays or semesters only leave their lists empty.
    const Element info = document.selectFirst(u"table#uch_info");
    if (info.isNull())
        return std::nullopt;

    AcademicCalendar calendar{readMeta(info), readHolidays(document.selectFirst(u"table#holidays")), {}};
    for (const Element &table : document.select(u"table.timetable")) {
        // The holidays table may carry the same class; it has been read above and is not searched
        // for semesters.
        if (table.attr(u"id") != u"holidays")
            readSemesters(table, calendar.semesters);
    }
    return calendar;
}

} // namespace vintari
