/*
 * Loads the merged teacher list, keeps it whole in _allTeachers and publishes the part that
 * matches the query. Both a finished load and a changed query end in applyFilter, so the visible
 * list follows whichever came last. Favourites arrive separately through a followed flow, and body
 * combines all of it into rows.
 */
#include "ui/teacher/TeacherSearchViewModel.h"

#include "data/repository/FavoriteTeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "ui/StateHolderTasks.h"
#include "ui/groups/NameFilter.h"
#include "ui/teacher/TeacherSearchRows.h"

namespace vintari {

TeacherSearchViewModel::TeacherSearchViewModel(TeacherRepository &repository, ZaochRepository &zaochRepository,
                                               FavoriteTeacherRepository &favoriteRepository,
                                               const QString &initialQuery, QObject *parent)
    : QObject(parent), repository(repository), zaochRepository(zaochRepository), _searchQuery(initialQuery)
{
    followIn(scope_, favoriteRepository.favoritesFlow, _favorites, [this] { emit favoritesChanged(); });
    loadTeachers();
}

void TeacherSearchViewModel::loadTeachers()
{
    scope_.launch([this]() -> platform::Task<void> {
        writeState(_isLoading, true, [this] { emit isLoadingChanged(); });
        writeState(_error, std::optional<QString>(), [this] { emit errorChanged(); });
        try {
            // Written without a signal, since the full list is not exposed; applyFilter has to
            // follow to make it visible. If the load throws, both lists keep their earlier
            // content.
            _allTeachers.setValue(co_await loadAllTeachers(repository, zaochRepository));
            applyFilter();
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &failure) {
            writeState(_error, failureMessage(failure), [this] { emit errorChanged(); });
        }
        writeState(_isLoading, false, [this] { emit isLoadingChanged(); });
    });
}

void TeacherSearchViewModel::onSearchQueryChanged(const QString &query)
{
    writeState(_searchQuery, query, [this] { emit searchQueryChanged(); });
    // Works on the list in memory without a new request. A query typed during the first load
    // filters an empty list, and the load applies it again when it finishes.
    applyFilter();
}

void TeacherSearchViewModel::applyFilter()
{
    writeState(_filteredTeachers,
               filterByName(_allTeachers.value(), _searchQuery.value(),
                            [](const ScheduleSubject::Teacher &teacher) { return teacher.displayName; }),
               [this] { emit filteredTeachersChanged(); });
}

QVariant TeacherSearchViewModel::errorValue() const
{
    return variantOf(_error.value());
}

QVariant TeacherSearchViewModel::body(const Strings &strings) const
{
    return QVariant::fromValue(teacherSearchBody(_isLoading.value(), _error.value(), _favorites.value(),
                                                 _searchQuery.value(), _filteredTeachers.value(), strings));
}

} // namespace vintari
