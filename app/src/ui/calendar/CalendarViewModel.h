// The state holder of the academic calendar: the picker of its parameters over the calendar
// repository, the stored calendar as a stream, and its refresh.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/VeltTime.h"
#include "ui/setup/StudySetupViewModel.h"

#include <QVariant>

#include <optional>

namespace vintari {

class CalendarRepository;

class CalendarViewModel : public StudySetupViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariant cachedCalendar READ cachedCalendarValue NOTIFY cachedCalendarChanged)
public:
    // The clock gives the screen its "today"; tests pass a fixed one.
    explicit CalendarViewModel(CalendarRepository &repository, Clock clock = Clock(),
                               QObject *parent = nullptr);

    // None until the store has answered, and while nothing readable is stored.
    [[nodiscard]] platform::StateFlow<std::optional<CachedCalendar>> cachedCalendar() const
    {
        return _cachedCalendar.asStateFlow();
    }
    [[nodiscard]] const Clock &clock() const { return clock_; }

    // Loads the stored selection again; the outcome shows only in `cachedCalendar`, and every
    // failure is dropped.
    Q_INVOKABLE void refreshCachedCalendar();

    // The calendar screen's list for today by the clock (a CalendarList), absent while nothing is
    // stored.
    Q_INVOKABLE [[nodiscard]] QVariant calendarList(const vintari::Strings &strings) const;

signals:
    void cachedCalendarChanged();

private:
    [[nodiscard]] QVariant cachedCalendarValue() const { return variantOf(_cachedCalendar.value()); }

    CalendarRepository &repository;
    Clock clock_;
    platform::MutableStateFlow<std::optional<CachedCalendar>> _cachedCalendar;
};

} // namespace vintari
