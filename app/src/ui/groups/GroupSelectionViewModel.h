// The state holder of the group and teacher picker: the merged group list, the teacher list loaded on
// the first switch to teachers, both filtered by the search text, and the choice saved as the followed
// subject.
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

class ScheduleRepository;
class TeacherRepository;
class ZaochRepository;

enum class SubjectRole { STUDENT, TEACHER };

// Every operation returns at once; loads run in the holder's scope, saves in the given one.
class GroupSelectionViewModel : public QObject {
    Q_OBJECT
    // 0 for students, 1 for teachers.
    Q_PROPERTY(int role READ roleIndex NOTIFY roleChanged)
    Q_PROPERTY(QString searchQuery READ searchQueryValue NOTIFY searchQueryChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariant error READ errorValue NOTIFY errorChanged)
    Q_PROPERTY(QList<vintari::GroupChoice> filteredGroups READ filteredGroupsValue NOTIFY filteredGroupsChanged)
    Q_PROPERTY(QList<vintari::TeacherSubject> filteredTeachers READ filteredTeachersValue NOTIFY
                   filteredTeachersChanged)
public:
    // Saves run in `saveScope`, which outlives the picker: the shell leaves the picker as soon as a
    // choice is made, and the write must not be cut short with it. Starts loading the groups.
    GroupSelectionViewModel(ScheduleRepository &repository, ZaochRepository &zaochRepository,
                            TeacherRepository &teacherRepository, platform::Scope &saveScope,
                            QObject *parent = nullptr);

    [[nodiscard]] platform::StateFlow<SubjectRole> role() const { return _role.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QString> searchQuery() const { return _searchQuery.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<QString>> error() const { return _error.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<GroupChoice>> filteredGroups() const
    {
        return _filteredGroups.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<QList<ScheduleSubject::Teacher>> filteredTeachers() const
    {
        return _filteredTeachers.asStateFlow();
    }
    [[nodiscard]] const QList<GroupChoice> &allGroups() const { return allGroups_; }
    [[nodiscard]] const QList<ScheduleSubject::Teacher> &allTeachers() const { return allTeachers_; }
    [[nodiscard]] bool teachersLoaded() const { return teachersLoaded_; }

    // Another role clears the search text; the first switch to teachers loads them.
    void setRole(SubjectRole role);
    // The same for views: 0 for students, 1 for teachers.
    Q_INVOKABLE void setRoleIndex(int role) { setRole(role == 1 ? SubjectRole::TEACHER : SubjectRole::STUDENT); }
    Q_INVOKABLE void onSearchQueryChanged(const QString &query);
    Q_INVOKABLE void selectGroup(const vintari::GroupChoice &choice);
    Q_INVOKABLE void selectTeacher(const vintari::TeacherSubject &teacher);
    // Loads the list of the role shown again.
    Q_INVOKABLE void retry();
    void loadGroups();

signals:
    void roleChanged();
    void searchQueryChanged();
    void isLoadingChanged();
    void errorChanged();
    void filteredGroupsChanged();
    void filteredTeachersChanged();

private:
    void loadTeachers();
    void applyFilter();
    // Runs the load with the shared loading flag and error; `load` ends with the filter applied.
    void launchLoad(std::function<platform::Task<void>()> load);
    void save(ScheduleSubject subject);
    void setError(std::optional<QString> error);
    void setLoading(bool loading);

    [[nodiscard]] int roleIndex() const { return _role.value() == SubjectRole::TEACHER ? 1 : 0; }
    [[nodiscard]] QString searchQueryValue() const { return _searchQuery.value(); }
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] QVariant errorValue() const;
    [[nodiscard]] QList<GroupChoice> filteredGroupsValue() const { return _filteredGroups.value(); }
    [[nodiscard]] QList<ScheduleSubject::Teacher> filteredTeachersValue() const
    {
        return _filteredTeachers.value();
    }

    ScheduleRepository &repository;
    ZaochRepository &zaochRepository;
    TeacherRepository &teacherRepository;
    platform::Scope &saveScope;
    platform::MutableStateFlow<SubjectRole> _role{SubjectRole::STUDENT};
    platform::MutableStateFlow<QString> _searchQuery;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<std::optional<QString>> _error;
    platform::MutableStateFlow<QList<GroupChoice>> _filteredGroups;
    platform::MutableStateFlow<QList<ScheduleSubject::Teacher>> _filteredTeachers;
    QList<GroupChoice> allGroups_;
    QList<ScheduleSubject::Teacher> allTeachers_;
    bool teachersLoaded_ = false;
    // Last, so that it ends, and with it every load, before anything those loads use.
    platform::Scope scope_;
};

} // namespace vintari
