// The state holder of the comparison of two full-time groups: the group on each side and its week, the
// picker's list without the chosen groups, and the parity whose lessons show.
#pragma once

#include "data/model/Schedule.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>

namespace vintari {

class ScheduleRepository;
struct Strings;

// Sides: 0 is the left one, any other number the right one.
class CompareViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(vintari::WeekType weekType READ weekTypeValue NOTIFY weekTypeChanged)
    Q_PROPERTY(vintari::WeekType currentWeekType READ currentWeekType CONSTANT)
    Q_PROPERTY(QString searchQuery READ searchQueryValue NOTIFY searchQueryChanged)
    Q_PROPERTY(QList<vintari::Group> filteredGroups READ filteredGroupsValue NOTIFY filteredGroupsChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariant error READ errorValue NOTIFY errorChanged)
    Q_PROPERTY(QVariant leftGroup READ leftGroupValue NOTIFY sidesChanged)
    Q_PROPERTY(QVariant rightGroup READ rightGroupValue NOTIFY sidesChanged)
    Q_PROPERTY(int pickingSide READ pickingSideValue NOTIFY sidesChanged)
public:
    // Starts reading the own group with its week, and the group list.
    CompareViewModel(ScheduleRepository &repository, WeekType currentWeekType, QObject *parent = nullptr);

    [[nodiscard]] WeekType currentWeekType() const { return currentWeekType_; }
    [[nodiscard]] platform::StateFlow<WeekType> weekType() const { return _weekType.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QString> searchQuery() const { return _searchQuery.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<Group>> filteredGroups() const { return _filteredGroups.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    // Empty text for a failure that had no message.
    [[nodiscard]] platform::StateFlow<std::optional<QString>> error() const { return _error.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<Group>> leftGroup() const { return sides[0].group.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<Group>> rightGroup() const { return sides[1].group.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<WeekSchedule>> leftSchedule() const
    {
        return sides[0].schedule.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<std::optional<WeekSchedule>> rightSchedule() const
    {
        return sides[1].schedule.asStateFlow();
    }
    // 0 while the left side is empty, 1 while only the right one is, -1 when both are chosen.
    [[nodiscard]] platform::StateFlow<qint32> pickingSide() const { return _pickingSide.asStateFlow(); }

    Q_INVOKABLE void selectGroup(int side, const vintari::Group &group);
    Q_INVOKABLE void clearSide(int side);
    Q_INVOKABLE void onSearchQueryChanged(const QString &query);
    Q_INVOKABLE void setWeekType(vintari::WeekType weekType);

    // The week switch (a ParitySwitch) and the day cards (a list of CompareDay) for the screen.
    Q_INVOKABLE [[nodiscard]] QVariant weekSwitch(const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] QVariant days(const vintari::Strings &strings) const;

signals:
    void weekTypeChanged();
    void searchQueryChanged();
    void filteredGroupsChanged();
    void isLoadingChanged();
    void errorChanged();
    // A side's group or week changed.
    void sidesChanged();

private:
    struct Side {
        platform::MutableStateFlow<std::optional<Group>> group;
        platform::MutableStateFlow<std::optional<WeekSchedule>> schedule;
        // Counts the changes of the side's group, so that a week fetched for a group no longer there is
        // dropped.
        std::uint64_t generation = 0;
    };

    platform::Task<void> loadOwnGroup();
    // The week goes to the side only while the side still holds the group of that generation.
    platform::Task<void> fetchWeek(int side, Group group, std::uint64_t generation);
    [[nodiscard]] Side &sideOf(int side) { return sides[side == 0 ? 0 : 1]; }
    void setGroup(Side &side, std::optional<Group> group);
    void setSchedule(Side &side, std::optional<WeekSchedule> schedule);
    void setError(std::optional<QString> error);
    void applyFilter();

    [[nodiscard]] WeekType weekTypeValue() const { return _weekType.value(); }
    [[nodiscard]] QString searchQueryValue() const { return _searchQuery.value(); }
    [[nodiscard]] QList<Group> filteredGroupsValue() const { return _filteredGroups.value(); }
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] QVariant errorValue() const;
    [[nodiscard]] QVariant leftGroupValue() const;
    [[nodiscard]] QVariant rightGroupValue() const;
    [[nodiscard]] int pickingSideValue() const { return _pickingSide.value(); }

    ScheduleRepository &repository;
    WeekType currentWeekType_;
    platform::MutableStateFlow<WeekType> _weekType;
    platform::MutableStateFlow<QString> _searchQuery;
    platform::MutableStateFlow<QList<Group>> _filteredGroups;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<std::optional<QString>> _error;
    std::array<Side, 2> sides;
    platform::MutableStateFlow<qint32> _pickingSide{0};
    QList<Group> allGroups_;
    // Fetches still running; the flag shows while any does.
    int fetches = 0;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
