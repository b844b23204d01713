// The state holder of teacher search: the merged teacher list loaded once, filtered by the search text,
// and the favourite teachers as the store holds them.
#pragma once

#include "data/model/ScheduleSubject.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

class FavoriteTeacherRepository;
class TeacherRepository;
class ZaochRepository;
struct Strings;

class TeacherSearchViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString searchQuery READ searchQueryValue NOTIFY searchQueryChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariant error READ errorValue NOTIFY errorChanged)
    Q_PROPERTY(QList<vintari::TeacherSubject> favorites READ favoritesValue NOTIFY favoritesChanged)
    Q_PROPERTY(QList<vintari::TeacherSubject> filteredTeachers READ filteredTeachersValue NOTIFY
                   filteredTeachersChanged)
public:
    // Starts with the route's query and starts loading.
    TeacherSearchViewModel(TeacherRepository &repository, ZaochRepository &zaochRepository,
                           FavoriteTeacherRepository &favoriteRepository, const QString &initialQuery,
                           QObject *parent = nullptr);

    [[nodiscard]] platform::StateFlow<QList<ScheduleSubject::Teacher>> favorites() const
    {
        return _favorites.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<QString> searchQuery() const { return _searchQuery.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<QString>> error() const { return _error.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<ScheduleSubject::Teacher>> filteredTeachers() const
    {
        return _filteredTeachers.asStateFlow();
    }

    // No guard against a load already running: the screen offers a retry only after a failure.
    Q_INVOKABLE void loadTeachers();
    Q_INVOKABLE void onSearchQueryChanged(const QString &query);

    // What the screen shows below the search field (a TeacherSearchBody).
    Q_INVOKABLE [[nodiscard]] QVariant body(const vintari::Strings &strings) const;

signals:
    void searchQueryChanged();
    void isLoadingChanged();
    void errorChanged();
    void favoritesChanged();
    void filteredTeachersChanged();

private:
    void applyFilter();

    [[nodiscard]] QString searchQueryValue() const { return _searchQuery.value(); }
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] QVariant errorValue() const;
    [[nodiscard]] QList<ScheduleSubject::Teacher> favoritesValue() const { return _favorites.value(); }
    [[nodiscard]] QList<ScheduleSubject::Teacher> filteredTeachersValue() const
    {
        return _filteredTeachers.value();
    }

    TeacherRepository &repository;
    ZaochRepository &zaochRepository;
    platform::MutableStateFlow<QList<ScheduleSubject::Teacher>> _favorites;
    platform::MutableStateFlow<QList<ScheduleSubject::Teacher>> _allTeachers;
    platform::MutableStateFlow<QString> _searchQuery;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<std::optional<QString>> _error;
    platform::MutableStateFlow<QList<ScheduleSubject::Teacher>> _filteredTeachers;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
