/*
 * Reads extramural table rows into lessons and judges by a year text whether a section is out of
 * date. parseZaochLessons relies on parseZaochDate to tell lesson rows from others, so a row whose
 * first cell holds no valid date gives no lesson. isStale answers false whenever no year can be
 * read.
 */
#include "data/model/Zaoch.h"

#include "data/model/TextRules.h"

using namespace Qt::StringLiterals;

namespace vintari {

const QRegularExpression &ruDateRegex()
{
    static const QRegularExpression regex(u"(\\d{2})\\.(\\d{2})\\.(\\d{4})"_s);
    return regex;
}

std::optional<QDate> parseZaochDate(const std::optional<QString> &text)
{
    if (!text) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = ruDateRegex().match(*text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The captures run day, month, year, while QDate takes year, month, day: "05.09.2024" becomes
    // QDate(2024, 9, 5). "31.02.2024" fits the pattern but is no valid date, and later dates in
    // the text aren't tried.
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

QList<ZaochLesson> parseZaochLessons(const QList<QStringList> &rows, bool isExam)
{
    QList<ZaochLesson> lessons;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const std::optional<QDate> date =
            parseZaochDate(row.isEmpty() ? std::nullopt : std::optional(row[0]));
        if (!date) {
            continue;
        }
        // The bounds check lets short rows through: a row of three cells still gives a lesson,
        // with empty who and room.
        const auto cell = [&row](qsizetype at) { return at < row.size() ? trimText(row[at]) : QString(); };
        lessons.append(ZaochLesson{*date, cell(1), cell(2), cell(3), cell(4), isExam});
    }
    return lessons;
}

bool ZaochIndex::isStale(const QString &sectionId, QDate today) const
{
    const auto section = sections.constFind(sectionId);
    // The end check must come first, since an unknown section id has no entry to read. Such a
    // section, like one without its own year, falls back to the index's year.
    const std::optional<QString> &yearText =
        section != sections.cend() && section->year ? section->year : year;
    if (!yearText) {
        return false;
    }
    static const QRegularExpression fourDigits(u"\\d{4}"_s);
    const QRegularExpressionMatch match = fourDigits.match(*yearText);
    if (!match.hasMatch()) {
        return false;
    }
    // On 10 March 2025 the current year started in 2024, so "2023/2024" is stale and "2024/2025"
    // isn't; from 1 September 2025 the latter is stale too.
    const int startYear = today.month() >= 9 ? today.year() : today.year() - 1;
    return match.captured().toInt() < startYear;
}

size_t qHash(const ZaochLesson &value, size_t seed)
{
    return qHashMulti(seed, value.date, value.time, value.subject, value.who, value.room, value.isExam);
}

size_t qHash(const ZaochSectionInfo &value, size_t seed)
{
    return hashOf(value.periods, hashOf(value.year, seed));
}

size_t qHash(const ZaochIndex &value, size_t seed)
{
    return hashOf(value.sections, hashOf(value.year, seed));
}

QDebug operator<<(QDebug debug, const ZaochLesson &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ZaochSectionInfo &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ZaochIndex &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
