/*
 * Runs the picker in two stages: a load fills the complete group or teacher list, and applyFilter
 * then derives the filtered lists from those and the search text. Both loads go through
 * launchLoad, so they share one loading flag and one error. Typing only filters again, while a
 * switch to teachers also loads them if that has not yet succeeded. A choice leaves through save,
 * which works in the scope given by the caller.
 */
#include "ui/groups/GroupSelectionViewModel.h"

#include "data/model/TeacherNames.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "ui/StateHolderTasks.h"
#include "ui/groups/NameFilter.h"

#include <QLoggingCategory>

namespace vintari {

namespace {

Q_LOGGING_CATEGORY(lcGroups, "vintari.groups")

QString groupName(const GroupChoice &choice)
{
    return choice.name;
}

QString teacherName(const ScheduleSubject::Teacher &teacher)
{
    return teacher.displayName;
}

} // namespace

GroupSelectionViewModel::GroupSelectionViewModel(ScheduleRepository &repository, ZaochRepository &zaochRepository,
                                                 TeacherRepository &teacherRepository, platform::Scope &saveScope,
                                                 QObject *parent)
    : QObject(parent), repository(repository), zaochRepository(zaochRepository),
      teacherRepository(teacherRepository), saveScope(saveScope)
{
    loadGroups();
}

void GroupSelectionViewModel::launchLoad(std::function<platform::Task<void>()> load)
{
    // A coroutine lambda's captures live in the closure, not in the coroutine frame, so the
    // closure has to exist until the task ends.
    scope_.launch([this, load = std::move(load)]() -> platform::Task<void> {
        setLoading(true);
        setError(std::nullopt);
        try {
            co_await load();
        } catch (const platform::Cancelled &) {
            // Cancellation passes through before the general handler can turn it into an error
            // message; it also skips setLoading(false) below.
            throw;
        } catch (const std::exception &failure) {
            setError(failureMessage(failure));
        }
        setLoading(false);
    });
}

void GroupSelectionViewModel::loadGroups()
{
    launchLoad([this]() -> platform::Task<void> {
        // A failure here is not caught locally: it reaches launchLoad and becomes the error, and
        // allGroups_ keeps its earlier content.
        const QList<Group> fullTime = co_await repository.getGroups();
        QStringList extramural;
        try {
            extramural = co_await zaochRepository.getGroupKeys();
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &) {
            // Without the extramural index the full-time groups are listed alone.
        }
        allGroups_ = mergeGroupChoices(fullTime, extramural);
        applyFilter();
    });
}

void GroupSelectionViewModel::loadTeachers()
{
    launchLoad([this]() -> platform::Task<void> {
        allTeachers_ = co_await loadAllTeachers(teacherRepository, zaochRepository);
        // Set only after the load succeeded, so after a failure the next switch to teachers tries
        // again.
        teachersLoaded_ = true;
        applyFilter();
    });
}

void GroupSelectionViewModel::applyFilter()
{
    const QString query = _searchQuery.value();
    // Both lists are filtered whatever the role, so a load that finishes after a role switch still
    // leaves its list up to date.
    writeState(_filteredGroups, filterByName(allGroups_, query, groupName), [this] { emit filteredGroupsChanged(); });
    writeState(_filteredTeachers, filterByName(allTeachers_, query, teacherName),
               [this] { emit filteredTeachersChanged(); });
}

void GroupSelectionViewModel::setRole(SubjectRole role)
{
    // Choosing the current role again must not clear the search text.
    if (role == _role.value())
        return;
    writeState(_role, role, [this] { emit roleChanged(); });
    // Cleared before applyFilter, which reads the query from this state.
    writeState(_searchQuery, QString(), [this] { emit searchQueryChanged(); });
    applyFilter();
    if (role == SubjectRole::TEACHER && !teachersLoaded_)
        loadTeachers();
}

void GroupSelectionViewModel::onSearchQueryChanged(const QString &query)
{
    writeState(_searchQuery, query, [this] { emit searchQueryChanged(); });
    applyFilter();
}

void GroupSelectionViewModel::selectGroup(const GroupChoice &choice)
{
    // The id decides the kind: with one the choice is saved as a full-time group, without one as
    // an extramural group known by name alone.
    if (choice.fullTimeId)
        save(ScheduleSubject::FullTimeGroup{.id = *choice.fullTimeId, .name = choice.name});
    else
        save(ScheduleSubject::ExtramuralGroup{.name = choice.name});
}

void GroupSelectionViewModel::selectTeacher(const ScheduleSubject::Teacher &teacher)
{
    save(teacher);
}

void GroupSelectionViewModel::save(ScheduleSubject subject)
{
    // Captures nothing of the picker, which may be gone before the write lands.
    launchLogged(saveScope, lcGroups(), "Saving the chosen subject",
                 [&repository = repository, subject] { return repository.saveSelectedSubject(subject); });
}

void GroupSelectionViewModel::retry()
{
    if (_role.value() == SubjectRole::STUDENT)
        loadGroups();
    else
        loadTeachers();
}

void GroupSelectionViewModel::setError(std::optional<QString> error)
{
    writeState(_error, std::move(error), [this] { emit errorChanged(); });
}

void GroupSelectionViewModel::setLoading(bool loading)
{
    writeState(_isLoading, loading, [this] { emit isLoadingChanged(); });
}

QVariant GroupSelectionViewModel::errorValue() const
{
    return variantOf(_error.value());
}

} // namespace vintari
