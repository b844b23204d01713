// Teacher keys, the merged teacher and group lists, and the name search of the pickers. Teacher names
// come in several spellings (initials with or without dots, full names, a department in parentheses);
// the key makes them meet.
#pragma once

#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace vintari {

// The text by which name lists are sorted: lower case with "ё" read as "е". Sort texts compare code
// unit by code unit, so digits and Latin letters come before Cyrillic.
[[nodiscard]] QString nameSortText(QStringView name);

// The surname, "|" and up to two initials, all lower case with "ё" read as "е" ("иванов|пс"); the
// department in parentheses does not count.
[[nodiscard]] QString normalizeTeacherKey(QStringView name);

// The name without its parenthesised department, trimmed; the whole name trimmed when nothing stands
// before the parenthesis.
[[nodiscard]] QString stripKafedra(QStringView name);

// The first teacher whose display name has the same key as the name.
[[nodiscard]] std::optional<ScheduleSubject::Teacher>
findTeacher(const QList<ScheduleSubject::Teacher> &teachers, QStringView name);

// One teacher per key: the full-time teachers (shown under their full name when the map from key to
// full name has one), joined by the extramural names of the same key, which then show their own
// spelling; sorted by display name.
[[nodiscard]] QList<ScheduleSubject::Teacher> mergeTeachers(const QList<Teacher> &fullTime,
                                                            const QStringList &extramural,
                                                            const QMap<QString, QString> &fullNames);

// The full-time groups and the extramural names that are not exactly a full-time group's name, sorted
// by name.
[[nodiscard]] QList<GroupChoice> mergeGroupChoices(const QList<Group> &fullTime,
                                                   const QStringList &extramural);

// Whether a list entry matches the typed query: as a substring of the compacted texts, or word by word
// from the start where a typed word may also match an initial; a query typed on the Latin keyboard
// layout is tried as the Cyrillic letters of the same keys as well.
[[nodiscard]] bool searchMatches(QStringView text, QStringView query);

// The words of a text for the word-by-word search: lower case, "ё" read as "е", split at white space
// and full stops.
[[nodiscard]] QStringList words(QStringView text);

} // namespace vintari
