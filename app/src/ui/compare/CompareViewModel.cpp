#include "ui/compare/CompareViewModel.h"

#include "data/repository/ScheduleRepository.h"
#include "ui/StateHolderTasks.h"
#include "ui/compare/CompareRows.h"
#include "ui/components/ParitySwitch.h"
#include "ui/groups/NameFilter.h"

namespace vintari {

CompareViewModel::CompareViewModel(ScheduleRepository &repository, WeekType currentWeekType, QObject *parent)
    : QObject(parent), repository(repository), currentWeekType_(currentWeekType), _weekType(currentWeekType)
{
    launchCatching(scope_, [this] { return loadOwnGroup(); });
}

platform::Task<void> CompareViewModel::loadOwnGroup()
{
    const std::optional<Group> own = co_await repository.selectedGroupFlow().first([](const auto &) { return true; });
    Side &left = sides[0];
    // The user may have picked the left side already.
    const bool untouched = left.generation == 0;
    if (untouched)
        setGroup(left, own);
    const std::uint64_t generation = left.generation;
    QList<Group> groups;
    try {
        groups = co_await repository.getGroups();
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // The picker then lists nothing; there is no retry while the screen lives.
    }
    allGroups_ = std::move(groups);
    applyFilter();
    if (!own || !untouched)
        co_return;
    std::optional<WeekSchedule> week;
    const std::optional<CachedSchedule> cached = co_await repository.getCachedSchedule();
    if (cached && cached->group.id == own->id && !cached->schedule.days.isEmpty()) {
        week = cached->schedule;
    } else {
        try {
            week = co_await repository.refreshSchedule(own->id);
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &) {
        }
    }
    if (left.generation == generation)
        setSchedule(left, std::move(week));
}

void CompareViewModel::selectGroup(int side, const Group &group)
{
    Side &chosen = sideOf(side);
    setGroup(chosen, group);
    writeState(_searchQuery, QString(), [this] { emit searchQueryChanged(); });
    applyFilter();
    setError(std::nullopt);
    const std::uint64_t generation = chosen.generation;
    scope_.launch([this, side, group, generation] { return fetchWeek(side, group, generation); });
}

platform::Task<void> CompareViewModel::fetchWeek(int side, Group group, std::uint64_t generation)
{
    Side &chosen = sideOf(side);
    ++fetches;
    writeState(_isLoading, true, [this] { emit isLoadingChanged(); });
    try {
        WeekSchedule week = co_await repository.fetchSchedule(group.id);
        if (chosen.generation == generation)
            setSchedule(chosen, std::move(week));
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &failure) {
        if (chosen.generation == generation)
            setError(failureMessage(failure).value_or(QString()));
    }
    writeState(_isLoading, --fetches > 0, [this] { emit isLoadingChanged(); });
}

void CompareViewModel::clearSide(int side)
{
    setError(std::nullopt);
    writeState(_searchQuery, QString(), [this] { emit searchQueryChanged(); });
    Side &cleared = sideOf(side);
    setGroup(cleared, std::nullopt);
    setSchedule(cleared, std::nullopt);
    applyFilter();
}

void CompareViewModel::onSearchQueryChanged(const QString &query)
{
    writeState(_searchQuery, query, [this] { emit searchQueryChanged(); });
    applyFilter();
}

void CompareViewModel::setWeekType(WeekType weekType)
{
    writeState(_weekType, weekType, [this] { emit weekTypeChanged(); });
}

void CompareViewModel::setGroup(Side &side, std::optional<Group> group)
{
    ++side.generation;
    writeState(side.group, std::move(group), [this] { emit sidesChanged(); });
    const std::optional<Group> left = sides[0].group.value();
    const std::optional<Group> right = sides[1].group.value();
    writeState(_pickingSide, !left ? 0 : !right ? 1 : -1, [this] { emit sidesChanged(); });
}

void CompareViewModel::setSchedule(Side &side, std::optional<WeekSchedule> schedule)
{
    writeState(side.schedule, std::move(schedule), [this] { emit sidesChanged(); });
}

void CompareViewModel::setError(std::optional<QString> error)
{
    writeState(_error, std::move(error), [this] { emit errorChanged(); });
}

void CompareViewModel::applyFilter()
{
    QList<Group> candidates;
    const std::optional<Group> left = sides[0].group.value();
    const std::optional<Group> right = sides[1].group.value();
    for (const Group &group : allGroups_)
        if (!(left && left->id == group.id) && !(right && right->id == group.id))
            candidates.append(group);
    writeState(_filteredGroups,
               filterByName(candidates, _searchQuery.value(), [](const Group &group) { return group.name; }),
               [this] { emit filteredGroupsChanged(); });
}

QVariant CompareViewModel::errorValue() const
{
    return variantOf(_error.value());
}

QVariant CompareViewModel::leftGroupValue() const
{
    return variantOf(sides[0].group.value());
}

QVariant CompareViewModel::rightGroupValue() const
{
    return variantOf(sides[1].group.value());
}

QVariant CompareViewModel::weekSwitch(const Strings &strings) const
{
    return QVariant::fromValue(paritySwitch(currentWeekType_, _weekType.value(), strings));
}

QVariant CompareViewModel::days(const Strings &strings) const
{
    return QVariant::fromValue(
        compareDays(sides[0].schedule.value(), sides[1].schedule.value(), _weekType.value(), strings));
}

} // namespace vintari
