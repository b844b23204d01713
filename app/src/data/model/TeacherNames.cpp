/*
 * Matches, merges, sorts and searches the names of teachers and groups that come from full-time
 * and extramural lists. Teachers are compared by a key of surname and initials, which lets
 * differently written forms of one name meet. The merges use these keys or the exact group names
 * and then sort by a lower-case text. The search tries the query as typed and as retyped on the
 * Russian layout.
 */
#include "data/model/TeacherNames.h"

#include "data/model/Rooms.h"
#include "data/model/TextRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vintari {

namespace {

// Names split at these only; other white space (a no-break space) stays inside a piece.
bool isNameSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The non-empty pieces between runs of the characters that `isSeparator` accepts.
template <class Separator> QStringList piecesOf(QStringView text, Separator isSeparator)
{
    QStringList pieces;
    qsizetype start = 0;
    // Runs one step past the last character so that the end closes the final piece; the size test
    // comes first and keeps text[i] in range.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text[i])) {
            if (i > start) {
                pieces.append(text.sliced(start, i - start).toString());
            }
            start = i + 1;
        }
    }
    return pieces;
}

QString withoutYo(QString text)
{
    // Handles only the small letter, so callers lower-case the text first.
    return text.replace(u'ё', u'е');
}

template <class T, class Name> void sortByName(QList<T> &items, Name nameOf)
{
    // Stable, so items with equal sort texts keep the order in which they were merged. Without the
    // change of ё to е, ё would sort after я by its code point.
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        return nameSortText(nameOf(a)) < nameSortText(nameOf(b));
    });
}

} // namespace

QString nameSortText(QStringView name)
{
    return withoutYo(lowerText(name));
}

QString normalizeTeacherKey(QStringView name)
{
    // Takes the text before the parenthesis, then the first piece as surname and up to two
    // initials: "Берёза А.Б. (ЭВМ)" and "Берёза Анна Борисовна" both give "береза|аб".
    const qsizetype parenthesis = name.indexOf(u'(');
    QString head = trimText(parenthesis < 0 ? name : name.left(parenthesis));
    head.replace(u'ё', u'е').replace(u'Ё', u'Е');
    QStringList pieces = piecesOf(head, isNameSeparator);
    pieces.removeIf([](const QString &piece) { return trimText(piece).isEmpty(); });
    // Nothing stands before the parenthesis, so the whole text serves as the key: "(X)" gives
    // "(x)".
    if (pieces.isEmpty()) {
        return lowerText(trimText(name));
    }
    // Whole code points, so that a letter outside the Basic Multilingual Plane counts as one letter.
    QList<char32_t> initials;
    for (qsizetype i = 1; i < pieces.size() && initials.size() < 2; ++i) {
        const QString &piece = pieces[i];
        const bool dotted = piece.contains(u'.');
        for (const char32_t c : piece.toUcs4()) {
            if (!QChar::isLetter(c)) {
                continue;
            }
            initials.append(QChar::toLower(c));
            // A piece with a dot, such as "А.Б.", may supply both initials; a full word supplies
            // only its first letter.
            if (!dotted || initials.size() == 2) {
                break;
            }
        }
    }
    return lowerText(pieces.first()) + u'|' + QString::fromUcs4(initials.constData(), initials.size());
}

QString stripKafedra(QStringView name)
{
    const qsizetype parenthesis = name.indexOf(u'(');
    QString head = trimText(parenthesis < 0 ? name : name.left(parenthesis));
    // A name that is only a parenthesis is kept whole rather than shown as empty.
    return head.isEmpty() ? trimText(name) : head;
}

std::optional<ScheduleSubject::Teacher> findTeacher(const QList<ScheduleSubject::Teacher> &teachers,
                                                    QStringView name)
{
    const QString key = normalizeTeacherKey(name);
    for (const ScheduleSubject::Teacher &teacher : teachers) {
        if (normalizeTeacherKey(teacher.displayName) == key) {
            return teacher;
        }
    }
    return std::nullopt;
}

QList<ScheduleSubject::Teacher> mergeTeachers(const QList<Teacher> &fullTime, const QStringList &extramural,
                                              const QMap<QString, QString> &fullNames)
{
    QList<ScheduleSubject::Teacher> merged;
    // Maps a key to an index in merged. The indexes hold because entries are only appended or
    // replaced in place, so sorting has to come last.
    QHash<QString, qsizetype> positions;
    const auto put = [&](const QString &key, ScheduleSubject::Teacher teacher) {
        if (const auto found = positions.constFind(key); found != positions.cend()) {
            merged[*found] = std::move(teacher);
        } else {
            positions.insert(key, merged.size());
            merged.append(std::move(teacher));
        }
    };
    for (const Teacher &teacher : fullTime) {
        const QString key = normalizeTeacherKey(teacher.name);
        // fullNames is looked up by the normalized key and changes only the display name;
        // fullTimeName keeps the site's spelling.
        put(key, {fullNames.value(key, teacher.name), teacher.id, teacher.name, std::nullopt});
    }
    for (const QString &name : extramural) {
        const QString key = normalizeTeacherKey(name);
        ScheduleSubject::Teacher teacher{stripKafedra(name), std::nullopt, std::nullopt, name};
        if (const auto found = positions.constFind(key); found != positions.cend()) {
            // put replaces the whole record, so the full-time identity is copied over first or it
            // would be lost.
            teacher.fullTimeId = merged[*found].fullTimeId;
            teacher.fullTimeName = merged[*found].fullTimeName;
        }
        put(key, std::move(teacher));
    }
    sortByName(merged, [](const ScheduleSubject::Teacher &teacher) { return teacher.displayName; });
    return merged;
}

QList<GroupChoice> mergeGroupChoices(const QList<Group> &fullTime, const QStringList &extramural)
{
    QList<GroupChoice> choices;
    QSet<QString> fullTimeNames;
    for (const Group &group : fullTime) {
        choices.append(GroupChoice{group.name, group.id});
        fullTimeNames.insert(group.name);
    }
    for (const QString &name : extramural) {
        // Group names are compared exactly; the full-time entry wins because it carries the id.
        if (!fullTimeNames.contains(name)) {
            choices.append(GroupChoice{name, std::nullopt});
        }
    }
    sortByName(choices, [](const GroupChoice &choice) { return choice.name; });
    return choices;
}

QStringList words(QStringView text)
{
    return piecesOf(nameSortText(text), [](QChar c) { return isNameSeparator(c) || c == u'.'; });
}

namespace {

// The same keys on the Latin and on the Russian layout; the last key is the grave accent.
constexpr std::u16string_view latinKeys = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr std::u16string_view russianKeys = u"йцукенгшщзхъфывапролджэячсмитьбюё";
// retyped uses an index from one table in the other, so their lengths must agree.
static_assert(latinKeys.size() == 33 && russianKeys.size() == 33);

QString retyped(QStringView query)
{
    QString text = lowerText(query);
    for (QChar &c : text) {
        // Characters outside the Latin table, such as digits and Russian letters, stay as they
        // are: "ghbdtn" becomes "привет".
        if (const auto at = latinKeys.find(c.unicode()); at != std::u16string_view::npos) {
            c = QChar(russianKeys[at]);
        }
    }
    return text;
}

bool matchesWordByWord(QStringView text, QStringView candidate)
{
    const QStringList wanted = words(candidate);
    const QStringList have = words(text);
    // One-word queries are left to the substring test in searchMatches.
    if (wanted.size() < 2 || have.size() < wanted.size()) {
        return false;
    }
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        // A single letter in the text stands for a whole word of the query, so "береза анна" finds
        // "Берёза А.Б.". Words are paired by position, starting at the first.
        const bool initial = have[i].size() == 1 && wanted[i].startsWith(have[i]);
        if (!have[i].startsWith(wanted[i]) && !initial) {
            return false;
        }
    }
    return true;
}

} // namespace

bool searchMatches(QStringView text, QStringView query)
{
    const QString typed = trimText(query);
    // A blank query matches every text, which leaves a list unfiltered.
    if (typed.isEmpty()) {
        return true;
    }
    QStringList candidates{typed};
    if (QString other = retyped(typed); other != typed) {
        candidates.append(std::move(other));
    }
    const QString compactText = normalizeRoom(text);
    for (const QString &candidate : candidates) {
        if (compactText.contains(normalizeRoom(candidate)) || matchesWordByWord(text, candidate)) {
            return true;
        }
    }
    return false;
}

} // namespace vintari
