/*
 * Keeps the favourite teachers as one list in the preferences store. Reading and editing both go
 * through readFavorite, so entries in the older form are understood on either path. Adding and
 * removing compare teachers by favKey rather than by their full contents, and work on the list
 * handed to them inside the edit.
 */
#include "data/repository/FavoriteTeacherRepository.h"

#include <algorithm>

namespace vintari {

namespace {

// A favourite stored by an earlier version as the site's teacher record, "id" and "name".
std::optional<ScheduleSubject::Teacher> readFavorite(const platform::json::Json &element)
{
    // The current form is tried first and the older one only if that fails. The older record's
    // name fills both name fields, and its id makes favKey give the same key as a current entry
    // with that full-time id.
    if (std::optional<ScheduleSubject::Teacher> teacher =
            repoJson.tryFromJson<ScheduleSubject::Teacher>(element))
        return teacher;
    if (const std::optional<Teacher> site = repoJson.tryFromJson<Teacher>(element))
        return ScheduleSubject::Teacher{
            .displayName = site->name, .fullTimeId = site->id, .fullTimeName = site->name};
    return std::nullopt;
}

} // namespace

FavoriteTeacherRepository::FavoriteTeacherRepository(platform::PreferencesStore &dataStore)
    : favoritesFlow(contentsOf(dataStore).map(
          [](const platform::Preferences &contents) { return read(contents).items; })),
      dataStore(dataStore)
{
}

StoredList<ScheduleSubject::Teacher> FavoriteTeacherRepository::read(const platform::Preferences &contents)
{
    return readStoredList<ScheduleSubject::Teacher>(contents, FAV_TEACHERS, &readFavorite);
}

// The full-time id wins when present. The prefixes keep the two kinds apart: id 42 gives "id:42",
// an extramural key "42" gives "ex:42". A teacher with neither gets the bare "ex:".
QString FavoriteTeacherRepository::favKey(const ScheduleSubject::Teacher &teacher)
{
    if (teacher.fullTimeId)
        return QStringLiteral("id:") + QString::number(*teacher.fullTimeId);
    return QStringLiteral("ex:") + teacher.extramuralKey.value_or(QString());
}

// Runs the rule on the stored favourites and passes its list on as the new value. The result is
// wrapped in a filled optional even when the rule changed nothing.
template <class Rule> void FavoriteTeacherRepository::update(Rule &&block)
{
    editStoredList<ScheduleSubject::Teacher>(
        dataStore, FAV_TEACHERS,
        [&](const QList<ScheduleSubject::Teacher> &favorites) {
            return std::optional<QList<ScheduleSubject::Teacher>>(block(favorites));
        },
        &readFavorite);
}

platform::Task<void> FavoriteTeacherRepository::addFavorite(ScheduleSubject::Teacher teacher)
{
    update([&](QList<ScheduleSubject::Teacher> favorites) {
        const QString key = favKey(teacher);
        const bool known = std::any_of(favorites.cbegin(), favorites.cend(),
                                       [&](const ScheduleSubject::Teacher &f) { return favKey(f) == key; });
        // A teacher already known keeps the stored entry and its place; the new details do not
        // replace it. A new one goes to the end.
        if (!known)
            favorites.append(teacher);
        return favorites;
    });
    co_return;
}

platform::Task<void> FavoriteTeacherRepository::removeFavorite(ScheduleSubject::Teacher teacher)
{
    update([&](QList<ScheduleSubject::Teacher> favorites) {
        const QString key = favKey(teacher);
        // Removes each entry with the same key, so names that differ do not matter; with no match
        // the list stays as it was.
        favorites.removeIf([&](const ScheduleSubject::Teacher &f) { return favKey(f) == key; });
        return favorites;
    });
    co_return;
}

} // namespace vintari
