/*
 * Turns the state of teacher search into the body its screen draws, keeping no state between
 * calls. Loading wins over everything else, then an error without favourites takes the whole body,
 * and otherwise the rows are appended in the order they appear.
 */
#include "ui/teacher/TeacherSearchRows.h"

#include "data/model/RecordSupport.h"
#include "data/model/TextRules.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/components/ListKeys.h"
#include "ui/strings/Strings.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

TeacherSearchBody teacherSearchBody(bool isLoading, const std::optional<QString> &error,
                                    const QList<ScheduleSubject::Teacher> &favorites, const QString &searchQuery,
                                    const QList<ScheduleSubject::Teacher> &filteredTeachers, const Strings &strings)
{
    TeacherSearchBody body;
    if (isLoading) {
        body.loading = true;
        return body;
    }
    if (error)
        body.errorText = strings.resolveErrorText(*error);
    // The stored favourites decide this, not the visible ones: with an error, two favourites and a
    // typed query, the favourites block is hidden but the error still comes as an inline row.
    if (error && favorites.isEmpty()) {
        body.fullError = true;
        return body;
    }
    if (error)
        body.rows.append({u"error"_s, {}, {}});
    // Favourite keys and display names share one set, so that no two rows can meet.
    QSet<QString> keys;
    if (!favorites.isEmpty() && trimText(searchQuery).isEmpty()) {
        body.rows.append({u"header"_s, {}, {}});
        for (const ScheduleSubject::Teacher &favorite : favorites)
            body.rows.append(
                {u"favorite"_s, uniqueKey(keys, u"fav_"_s + FavoriteTeacherRepository::favKey(favorite)), favorite});
        body.rows.append({u"spacer"_s, {}, {}});
    }
    // Looks at the teachers alone, so the hint can also follow a favourites block; with an error,
    // the inline error row stands in for it.
    if (filteredTeachers.isEmpty() && !error)
        body.rows.append({u"empty"_s, {}, {}});
    for (const ScheduleSubject::Teacher &teacher : filteredTeachers)
        body.rows.append({u"teacher"_s, uniqueKey(keys, teacher.displayName), teacher});
    return body;
}

QDebug operator<<(QDebug debug, const TeacherSearchRow &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const TeacherSearchBody &value)
{
    return debugRecord(std::move(debug), value);
}

} // namespace vintari
