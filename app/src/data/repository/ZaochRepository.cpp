/*
 * Downloads the extramural index, tables and full names as JSON and keeps each after its first
 * success. The index names the keys of each section and tells which sections are stale, so listing
 * keys and collecting lessons both begin with it, and lessons then pull in the tables they need.
 * One mutex guards all three caches. loadAllTeachers joins these teachers with the full-time ones
 * and tolerates failures on the extramural side only.
 */
#include "data/repository/ZaochRepository.h"

#include "data/model/TeacherNames.h"
#include "data/model/TextRules.h"
#include "data/repository/StoredValues.h"
#include "data/repository/TeacherRepository.h"
#include "platform/failures/Failures.h"

#include <algorithm>

namespace vintari {

// base_ is built from origin_, which works because the header declares origin_ first; members are
// initialised in declaration order.
ZaochRepository::ZaochRepository(platform::HttpClient &client, const QString &origin, Clock clock)
    : client_(client), origin_(withoutTrailingSlashes(origin)),
      base_(origin_ + QStringLiteral("/assets/generated/zaoch")), clock_(std::move(clock))
{
}

template <class T> platform::Task<T> ZaochRepository::fetch(QString url)
{
    const platform::HttpResponse response = co_await client_.get(std::move(url));
    // A body that is not the JSON form of T raises here, before the caller stores anything, so a
    // failed answer is never kept.
    co_return repoJson.decode<T>(response.body);
}

platform::Task<ZaochIndex> ZaochRepository::getIndex()
{
    // Held across the download, so a second caller waits and then finds index_ filled. The full
    // names and the table lookups use the same mutex and wait as well.
    const platform::Mutex::Guard guard = co_await mutex_.lock();
    if (!index_)
        index_ = co_await fetch<ZaochIndex>(base_ + QStringLiteral("/index.json"));
    co_return *index_;
}

platform::Task<QMap<QString, QString>> ZaochRepository::getTeacherFullNames()
{
    const platform::Mutex::Guard guard = co_await mutex_.lock();
    if (!fullNames_)
        fullNames_ =
            co_await fetch<QMap<QString, QString>>(origin_ + QStringLiteral("/api/teachers/full-names"));
    co_return *fullNames_;
}

platform::Task<ZaochRepository::Table> ZaochRepository::getTables(QString section, QString period)
{
    // Serves as both cache key and file name: section "17" with period "1" gives "17_1" and the
    // file 17_1.json.
    const QString key = section + u'_' + period;
    {
        // The inner block ends the guard's life before the download starts.
        const platform::Mutex::Guard guard = co_await mutex_.lock();
        const auto known = tables_.constFind(key);
        if (known != tables_.cend())
            co_return *known;
    }
    // Not under the lock: a table is large, and a second fetch of it costs only time.
    Table table = co_await fetch<Table>(base_ + u'/' + key + QStringLiteral(".json"));
    const platform::Mutex::Guard guard = co_await mutex_.lock();
    // If another caller stored the same table meanwhile, this replaces it under the same key and
    // adds no second entry.
    tables_.insert(key, table);
    co_return table;
}

platform::Task<QStringList> ZaochRepository::keysOf(QString section)
{
    // The local copy must outlive info, which points into it.
    const ZaochIndex index = co_await getIndex();
    const auto info = index.sections.constFind(section);
    if (info == index.sections.cend())
        co_return QStringList();
    QList<std::pair<QString, QString>> sortable; // (sort text, key), in first-occurrence order
    // A key may occur in several periods but is listed once: periods [B, A] and [A, C] collect B,
    // A, C before sorting.
    QSet<QString> seen;
    for (const QStringList &periodKeys : info->periods) {
        for (const QString &key : periodKeys) {
            if (!seen.contains(key)) {
                seen.insert(key);
                sortable.append({nameSortText(key), key});
            }
        }
    }
    // Stable, so keys with equal sort text stay in first-occurrence order and the result does not
    // vary between calls.
    std::stable_sort(sortable.begin(), sortable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList keys;
    for (const auto &[sortText, key] : std::as_const(sortable))
        keys.append(key);
    co_return keys;
}

platform::Task<QStringList> ZaochRepository::getGroupKeys()
{
    co_return co_await keysOf(ZAOCH_GROUP_SECTIONS.first());
}

platform::Task<QStringList> ZaochRepository::getTeacherKeys()
{
    co_return co_await keysOf(ZAOCH_TEACHER_SECTIONS.first());
}

platform::Task<QList<ZaochLesson>> ZaochRepository::getLessons(QStringList sections, QString key)
{
    const ZaochIndex index = co_await getIndex();
    // Read once, so that every section is judged against the same day even if midnight passes
    // during the downloads.
    const QDate today = clock_.today();
    QList<ZaochLesson> lessons;
    for (const QString &section : sections) {
        if (index.isStale(section, today))
            continue;
        for (const QString &period : {QStringLiteral("1"), QStringLiteral("2")}) {
            // Tables load one after another, which fixes the order of the lessons: for sections 17
            // and 18 it is 17_1, 17_2, 18_1, 18_2. A failed download ends the whole call, with no
            // partial list.
            const Table table = co_await getTables(section, period);
            const auto rows = table.constFind(key);
            // A key without rows in a table adds nothing; it is not an error.
            if (rows != table.cend())
                lessons.append(parseZaochLessons(*rows, EXAM_SECTIONS.contains(section)));
        }
    }
    co_return lessons;
}

platform::Task<QList<ScheduleSubject::Teacher>> loadAllTeachers(TeacherRepository &teachers,
                                                                ZaochRepository &zaoch)
{
    // Outside any try block, so its failure reaches the caller before an extramural request is
    // made.
    const QList<Teacher> fullTime = co_await teachers.getTeachers();
    QStringList extramural;
    try {
        extramural = co_await zaoch.getTeacherKeys();
    } catch (const platform::Cancelled &) {
        // Cancellation must go on to the caller; the handler below would otherwise swallow it and
        // the work would continue.
        throw;
    } catch (const std::exception &) {
        // The extramural side is a bonus: the full-time teachers are listed without it.
    }
    QMap<QString, QString> fullNames;
    try {
        fullNames = co_await zaoch.getTeacherFullNames();
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // Without full names the site's spelling shows.
    }
    co_return mergeTeachers(fullTime, extramural, fullNames);
}

} // namespace vintari
