// The state holder of the exam schedule: the stored exams of the followed full-time group, their
// refresh from the site, the group's retakes from the backend, and the exam session of the stored
// academic calendar.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "ui/strings/Strings.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <optional>

namespace vintari {

class CalendarRepository;
class ScheduleRepository;

// At construction it shows what is stored for the followed group and asks the site only when the
// store holds another group's exams (or none while a group is followed). Every operation returns at
// once and runs as a task of its own.
class ExamScheduleViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant session READ sessionValue NOTIFY sessionChanged)
    Q_PROPERTY(QVariant selectedGroup READ selectedGroupValue NOTIFY selectedGroupChanged)
    Q_PROPERTY(QVariant state READ stateValue NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY isLoadingChanged)
    Q_PROPERTY(bool loadFailed READ loadFailedValue NOTIFY loadFailedChanged)
    Q_PROPERTY(QList<vintari::Retake> retakes READ retakesValue NOTIFY retakesChanged)
public:
    // The clock gives "today" to the session and the screen; tests pass a fixed one.
    ExamScheduleViewModel(ScheduleRepository &repository, CalendarRepository &calendarRepository,
                          Clock clock = Clock(), QObject *parent = nullptr);

    // The session of the stored calendar that ends today or later, for the day the calendar was last
    // stored or changed; none without a stored calendar.
    [[nodiscard]] platform::StateFlow<std::optional<DateRange>> session() const { return _session.asStateFlow(); }
    // The followed subject while it is a full-time group.
    [[nodiscard]] platform::StateFlow<std::optional<Group>> selectedGroup() const
    {
        return _selectedGroup.asStateFlow();
    }
    // The stored exams only while they belong to the followed group; a refresh reaches it through the
    // store.
    [[nodiscard]] platform::StateFlow<std::optional<ExamScheduleState>> state() const
    {
        return _state.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    // The last refresh failed; its message is not kept.
    [[nodiscard]] platform::StateFlow<bool> loadFailed() const { return _loadFailed.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<Retake>> retakes() const { return _retakes.asStateFlow(); }
    [[nodiscard]] const Clock &clock() const { return clock_; }

    // Loads the retakes again and asks the site for the followed group's exams; does nothing to the
    // flags while no full-time group is followed. Overlapping refreshes each run to their end.
    Q_INVOKABLE void refresh();

    // What the screen shows under the retakes (an ExamScreenModel), for today by the clock.
    Q_INVOKABLE [[nodiscard]] QVariant screen(const vintari::Strings &strings) const;

signals:
    void sessionChanged();
    void selectedGroupChanged();
    void stateChanged();
    void isLoadingChanged();
    void loadFailedChanged();
    void retakesChanged();

private:
    void loadRetakes();
    platform::Task<void> refreshExams();
    platform::Task<std::optional<Group>> followedGroup() const;
    template <typename T>
    void set(const platform::MutableStateFlow<T> &state, T value, void (ExamScheduleViewModel::*changed)());

    [[nodiscard]] QVariant sessionValue() const { return variantOf(_session.value()); }
    [[nodiscard]] QVariant selectedGroupValue() const { return variantOf(_selectedGroup.value()); }
    [[nodiscard]] QVariant stateValue() const { return caseOf(_state.value()); }
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] bool loadFailedValue() const { return _loadFailed.value(); }
    [[nodiscard]] QList<Retake> retakesValue() const { return _retakes.value(); }

    ScheduleRepository &repository;
    Clock clock_;
    platform::MutableStateFlow<std::optional<DateRange>> _session;
    platform::MutableStateFlow<std::optional<Group>> _selectedGroup;
    platform::MutableStateFlow<std::optional<ExamScheduleState>> _state;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<bool> _loadFailed{false};
    platform::MutableStateFlow<QList<Retake>> _retakes;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
