/*
 * Turns teacher pages into model values: the options of the teacher form, the term selected in it,
 * and one teacher's week. The functions keep no results between calls, and each parses the page
 * text it is given. The week is read in one pass over the table rows: a day header opens a day,
 * lesson rows gather under it, and the next day header or the end of the page closes it. On
 * closing, the gathered rows go through mergeGroups, which joins rows that differ only in their
 * group.
 */
#include "data/parser/TeacherScheduleParser.h"

#include "data/model/TextRules.h"
#include "data/parser/PageText.h"
#include "data/parser/ScheduleParser.h"
#include "platform/failures/Failures.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <QStringList>

#include <algorithm>

#include <tuple>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

// One lesson per time, subject, type, frequency and room, standing where its first row stood, with
// the groups of all its rows in page order, each once.
QList<TeacherLesson> mergeGroups(const QList<TeacherLesson> &lessons)
{
    QList<TeacherLesson> merged;
    auto sameSlot = [](const TeacherLesson &a, const TeacherLesson &b) {
        return std::tie(a.time, a.subject, a.type, a.frequency, a.room) ==
               std::tie(b.time, b.subject, b.type, b.frequency, b.room);
    };
    for (const TeacherLesson &lesson : lessons) {
        auto found = std::find_if(merged.begin(), merged.end(),
                                  [&](const TeacherLesson &kept) { return sameSlot(kept, lesson); });
        // Appending may move the list's storage, so the iterator is taken again afterwards. The
        // copy starts with its groups cleared, so the loop below adds them through the same
        // duplicate check as those of later rows.
        if (found == merged.end()) {
            merged.append(lesson);
            found = merged.end() - 1;
            found->groups.clear();
        }
        for (const QString &group : lesson.groups) {
            if (!found->groups.contains(group))
                found->groups.append(group);
        }
    }
    return merged;
}

} // namespace

QList<Teacher> TeacherScheduleParser::parseTeacherList(const QString &page)
{
    const Document document = Document::parse(page);
    QList<Teacher> teachers;
    for (const Element &option : document.select(u"select#prepChoose option")) {
        const auto id = pageNumber(option.attr(u"value"));
        const QString name = cellText(option);
        // An option without a positive number or without a name is dropped, so an entry with value
        // 0 is not a teacher.
        if (id && *id > 0 && !name.isEmpty())
            teachers.append(Teacher{*id, name});
    }
    return teachers;
}

AcademicTerm TeacherScheduleParser::parseCurrentTerm(const QString &page)
{
    const Document document = Document::parse(page);
    const auto year = pageNumber(document.selectFirst(u"select#year_sel option[selected]").attr(u"value"));
    const auto semester = pageNumber(document.selectFirst(u"input[name=semno][checked]").attr(u"value"));
    // A value that cannot be read as a number raises just as a missing one does; no default term
    // takes its place.
    if (!year)
        throw platform::IllegalState(
            QStringLiteral("В форме выбора преподавателя нет текущего учебного года"));
    if (!semester)
        throw platform::IllegalState(QStringLiteral("В форме выбора преподавателя нет текущего семестра"));
    return AcademicTerm{*year, *semester};
}

std::optional<TeacherSchedule> TeacherScheduleParser::parseSchedule(const QString &page)
{
    const QString trimmed = trimText(page);
    // The phrase counts anywhere in the page and in any letter case, and ends the work before the
    // page is parsed.
    if (trimmed.isEmpty() || containsIgnoringCase(trimmed, u"информация не найдена"))
        return std::nullopt;

    const Document document = Document::parse(page);
    QString day;
    QList<TeacherLesson> lessons;
    QList<TeacherDaySchedule> days;
    // Stores nothing before the first day header or for a day without lessons. It does not reset
    // the state, so the caller must set the new day and clear the lessons afterwards.
    auto closeDay = [&] {
        if (!day.isEmpty() && !lessons.isEmpty())
            days.append(TeacherDaySchedule{day, mergeGroups(lessons)});
    };
    // Every row of the page, those of nested tables too, each with its own cells and their own text.
    static const platform::html::Selector headerCell(u"th[colspan]");
    static const platform::html::Selector cell(u"td");
    for (const Element &row : document.select(u"tr")) {
        const QList<Element> captions = ownCells(row, headerCell);
        if (!captions.isEmpty()) {
            QStringList texts;
            for (const Element &caption : captions)
                texts.append(caption.textOutsideTables());
            const QString header = trimText(texts.join(u' '));
            // A header row that names no day is skipped and leaves the current day open. Lessons
            // met before the first day are thrown away here, because closeDay ignores them and the
            // list is then cleared.
            if (!header.isEmpty() && ScheduleParser::isDayOfWeek(header)) {
                closeDay();
                day = header;
                lessons.clear();
            }
            continue;
        }
        const QList<Element> cells = ownCells(row, cell, 6);
        // The size check must come first, since cells 0 to 5 are indexed from here on.
        if (cells.size() < 6 || holdsBold(cells[0]))
            continue;
        const QString subject = ownCellText(cells[2]);
        if (subject.isEmpty())
            continue;
        const QString group = ownCellText(cells[1]);
        lessons.append(
            TeacherLesson{ownCellText(cells[0]), group.isEmpty() ? QStringList() : QStringList{group},
                          subject, ScheduleParser::parseLessonType(ownCellText(cells[3])),
                          ScheduleParser::parseFrequency(ownCellText(cells[4])), ownCellText(cells[5])});
    }
    // The last day has no header after it to close it.
    closeDay();
    if (days.isEmpty())
        return std::nullopt;
    return TeacherSchedule{days};
}

} // namespace vintari
