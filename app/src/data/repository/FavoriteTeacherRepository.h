// The teachers a user marked as favourites, in the order they were added, kept as a stored list.
#pragma once

#include "data/model/ScheduleSubject.h"
#include "data/repository/StoredList.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>

namespace vintari {

class FavoriteTeacherRepository {
public:
    static inline const platform::TextKey &FAV_TEACHERS = keys::favoriteTeachers;

    explicit FavoriteTeacherRepository(platform::PreferencesStore &dataStore);

    // The readable favourites, for every change of the store.
    const platform::Flow<QList<ScheduleSubject::Teacher>> favoritesFlow;

    // Adds the teacher unless a favourite has its key. The list is rewritten either way, so elements of
    // the older form come back in the current one.
    platform::Task<void> addFavorite(ScheduleSubject::Teacher teacher);
    // Removes every favourite with the teacher's key.
    platform::Task<void> removeFavorite(ScheduleSubject::Teacher teacher);

    // What tells two favourites apart: the full-time id ("id:42"), else the extramural key ("ex:..."),
    // never the names.
    [[nodiscard]] static QString favKey(const ScheduleSubject::Teacher &teacher);

private:
    [[nodiscard]] static StoredList<ScheduleSubject::Teacher> read(const platform::Preferences &contents);
    template <class Rule> void update(Rule &&block);

    platform::PreferencesStore &dataStore;
};

} // namespace vintari
