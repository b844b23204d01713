/*
 * Sorts an exam page into one of three states. Notices in the page text are tested first, and the
 * HTML is parsed when none applies; the timetable rows then become exams ordered by time. A
 * group's and a teacher's page go through the same loop, with the outer two columns swapped.
 */
#include "data/parser/ExamScheduleParser.h"

#include "data/model/TextRules.h"
#include "data/model/VeltTime.h"
#include "data/parser/PageText.h"
#include "platform/html/Document.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <optional>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

// Captures day, month and year in that order; the pattern is built once, on first use.
const QRegularExpression &notYetDate()
{
    static const QRegularExpression pattern(QStringLiteral("([0-9]{2})-([0-9]{2})-([0-9]{4})"));
    return pattern;
}

// "dd-mm-yyyy hh:mm", anything after the time ignored; absent unless it names a real moment.
std::optional<QDateTime> readDateTime(QStringView text)
{
    // Empty pieces are removed so that repeated spaces do not shift the time out of second place:
    // "05-06-2025  09:30 зал" still gives the date and "09:30" first.
    QStringList pieces = splitText(text, u" ");
    for (QString &piece : pieces)
        piece = trimText(piece);
    pieces.removeAll(QString());
    if (pieces.size() < 2)
        return std::nullopt;
    const QStringList date = splitText(pieces[0], u"-");
    const QStringList time = splitText(pieces[1], u":");
    if (date.size() != 3 || time.size() != 2)
        return std::nullopt;
    const auto day = pageNumber(date[0]);
    const auto month = pageNumber(date[1]);
    const auto year = pageNumber(date[2]);
    const auto hour = pageNumber(time[0]);
    const auto minute = pageNumber(time[1]);
    if (!day || !month || !year || !hour || !minute)
        return std::nullopt;
    // Numbers that parse can still name no moment, such as 31-02 or 25:00, so Qt's validity checks
    // decide.
    const QDate calendarDate(*year, *month, *day);
    const QTime clockTime(*hour, *minute);
    if (!calendarDate.isValid() || !clockTime.isValid())
        return std::nullopt;
    return localDateTime(calendarDate, clockTime);
}

} // namespace

ExamScheduleState ExamScheduleParser::parse(const QString &page, bool isTeacher)
{
    const QString trimmed = trimText(page);
    if (trimmed.isEmpty())
        return ExamScheduleState::NoData{};
    if (containsIgnoringCase(trimmed, u"информация будет доступна")) {
        const QRegularExpressionMatch match = notYetDate().match(trimmed);
        if (match.hasMatch()) {
            // QDate takes year, month, day, hence the captures in reverse. An impossible date
            // falls through to NoData, and the table is not looked at.
            const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
            if (date.isValid())
                return ExamScheduleState::NotYet{date};
        }
        return ExamScheduleState::NoData{};
    }
    if (containsIgnoringCase(trimmed, u"информация не найдена"))
        return ExamScheduleState::NoData{};

    const Document document = Document::parse(page);
    const Element table = document.selectFirst(u"table.timetable");
    if (table.isNull())
        return ExamScheduleState::NoData{};

    QList<Exam> exams;
    for (const Element &row : table.select(u"tr")) {
        if (!row.selectFirst(u"th").isNull())
            continue;
        const QList<Element> cells = row.select(u"td", 4);
        if (cells.size() < 4)
            continue;
        // Columns 1 and 2 hold the date and the place for both kinds of page; columns 0 and 3
        // trade roles.
        const QString subject = cellText(cells[isTeacher ? 3 : 0]);
        if (subject.isEmpty())
            continue;
        const std::optional<QDateTime> dateTime = readDateTime(cellText(cells[1]));
        if (!dateTime)
            continue;
        exams.append(Exam{subject, *dateTime, cellText(cells[2]), cellText(cells[isTeacher ? 0 : 3])});
    }
    if (exams.isEmpty())
        return ExamScheduleState::NoData{};
    // A stable sort leaves exams with the same start in page order.
    std::stable_sort(exams.begin(), exams.end(),
                     [](const Exam &a, const Exam &b) { return a.dateTime < b.dateTime; });
    return ExamScheduleState::Ready{exams};
}

} // namespace vintari
