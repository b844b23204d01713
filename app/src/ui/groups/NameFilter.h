// The search of the name lists (groups and teachers): the query trimmed, a blank one keeping the whole
// list, else the entries whose name the query matches, in list order.
#pragma once

#include "data/model/TeacherNames.h"
#include "data/model/TextRules.h"

#include <QList>
#include <QString>

namespace vintari {

template <class T, class Name> [[nodiscard]] QList<T> filterByName(const QList<T> &entries, const QString &query, Name name)
{
    const QString trimmed = trimText(query);
    if (trimmed.isEmpty())
        return entries;
    QList<T> found;
    for (const T &entry : entries)
        if (searchMatches(name(entry), trimmed))
            found.append(entry);
    return found;
}

} // namespace vintari
