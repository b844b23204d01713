/*
 * Splits a group name from left to right, each step working on what the previous one left, and
 * uses the result to choose selector entries. The specialty code is the link between the halves:
 * parse derives it from the name, extractSpecialtyCode from an option's text, and pickSpecialties
 * compares the two.
 */
#include "data/parser/GroupNameParser.h"

#include "data/model/TextRules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vintari {

namespace GroupNameParser {

// The patterns keep QRegularExpression's default ASCII reading of \d and \s.
std::optional<GroupNameInfo> parse(const QString &name)
{
    // For "2ВбАД1" the course is 2, "В" sets the evening form, "б" sets the bachelor level, and
    // "бАД" remains as the code.
    const QString trimmed = trimText(name);
    static const QRegularExpression courseDigits(u"^(\\d+)"_s);
    const QRegularExpressionMatch match = courseDigits.match(trimmed);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // A run of digits too large for 32 bits makes the whole name unreadable.
    const std::optional<qint32> course = readInt32(match.captured(1));
    if (!course) {
        return std::nullopt;
    }
    QString rest = trimStart(QStringView(trimmed).sliced(match.capturedLength(1)));
    StudyForm form = StudyForm::DAY;
    if (rest.startsWith(u'В')) {
        form = StudyForm::EVENING;
        rest = trimStart(QStringView(rest).sliced(1));
    }
    if (rest.isEmpty()) {
        return std::nullopt;
    }
    EducationLevel level = EducationLevel::SPECIALIST;
    // The level letter is looked at but not removed, because it belongs to the code; other letters
    // leave the level at SPECIALIST.
    if (rest.front() == u'б' || rest.front() == u'п') {
        level = EducationLevel::BACHELOR;
    } else if (rest.front() == u'м') {
        level = EducationLevel::MASTER;
    }
    static const QRegularExpression groupNumber(u"\\s*\\d*\\s*$"_s);
    static const QRegularExpression spaces(u"\\s+"_s);
    QString code = rest;
    // The trailing number goes first, then inner spaces: "б АД 12" becomes "бАД". Digits followed
    // by a letter stay.
    code.remove(groupNumber).remove(spaces);
    if (code.isEmpty()) {
        return std::nullopt;
    }
    return GroupNameInfo{*course, form, level, code};
}

std::optional<QString> extractSpecialtyCode(const QString &optionText)
{
    const QStringList parts = splitText(optionText, u" - ");
    if (parts.size() < 2) {
        return std::nullopt;
    }
    QString code = trimText(parts[1]);
    if (code.isEmpty()) {
        return std::nullopt;
    }
    return code;
}

} // namespace GroupNameParser

std::optional<qint32> GroupNameInfo::pickFormId(const QList<StudyForm> &forms) const
{
    if (forms.isEmpty()) {
        return std::nullopt;
    }
    return idOf(forms.contains(form) ? form : forms.first());
}

QList<SpecialtyOption> GroupNameInfo::pickSpecialties(const QList<SpecialtyOption> &options) const
{
    QList<SpecialtyOption> picked;
    for (const SpecialtyOption &option : options) {
        // The match is exact, including case; an option without a code compares unequal and is
        // left out.
        if (GroupNameParser::extractSpecialtyCode(option.displayName) == specialtyCode) {
            picked.append(option);
        }
    }
    return picked;
}

// Covers the same four fields as the defaulted equality, so equal values hash alike.
size_t qHash(const GroupNameInfo &value, size_t seed)
{
    return qHashMulti(seed, value.course, value.form, value.level, value.specialtyCode);
}

QDebug operator<<(QDebug debug, const GroupNameInfo &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
