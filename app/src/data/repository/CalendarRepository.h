// The academic calendar of a study programme, kept in the preferences store to work offline, with the
// options of the parameter picker and the search that finds a full-time group's calendar by its name.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/VeltTime.h"
#include "data/repository/StoredValues.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vintari {

class ReserveApi;
class VeltApi;

// The search's two requests: the options of a level (by its site id), and the calendar of a selection.
using CalendarSelectorsSource = std::function<platform::Task<CalendarSelectors>(qint32 levelId)>;
using CalendarSource = std::function<platform::Task<std::optional<AcademicCalendar>>(CalendarSelection)>;

// The selection that gave a calendar for the group, trying the first two years offered and, in each,
// every specialty of the group's code, for the group's form and course (else the first offered); none
// when the name does not decode or nothing was found. A failure of `selectors` reaches the caller.
platform::Task<std::optional<CalendarSelection>>
findGroupCalendar(QString groupName, CalendarSelectorsSource selectors, CalendarSource load);

// Each fetch comes from the site or, as the site-or-backup rule decides, from the backend. There is
// no lock: two loads at once each store what they find, and the later write stays.
class CalendarRepository {
public:
    static inline const platform::TextKey &CACHED_CALENDAR = keys::cachedCalendar;

    // Without a backup client only the site is asked.
    CalendarRepository(VeltApi &api, platform::PreferencesStore &dataStore, ReserveApi *reserve,
                       Clock clock = Clock());
    CalendarRepository(const CalendarRepository &) = delete;
    CalendarRepository &operator=(const CalendarRepository &) = delete;

    platform::Task<QList<EducationLevel>> getEducationLevels();
    platform::Task<CalendarSelectors> getSelectors(qint32 levelId);
    // A calendar found is stored with the selection and the time before it is answered; none found
    // leaves the stored calendar as it is.
    platform::Task<std::optional<AcademicCalendar>> loadCalendar(CalendarSelection selection);
    platform::Task<void> clearCache();
    // Loads the stored selection again; none, without a request, when nothing readable is stored.
    platform::Task<std::optional<AcademicCalendar>> refreshCachedCalendar();
    // Finds and stores the group's calendar; a load that fails counts as no calendar for its
    // combination, while a failure of the options request ends the search.
    platform::Task<bool> tryAutoSetup(QString groupName);

    // The stored calendar after every change of the store, whatever changed; none when absent or
    // unreadable. Each collector follows the store on its own.
    [[nodiscard]] platform::Flow<std::optional<CachedCalendar>> cachedCalendarFlow() const;
    // Its value for one snapshot of the store.
    [[nodiscard]] static std::optional<CachedCalendar> cachedCalendarOf(const platform::Preferences &contents);

private:
    platform::Task<QList<EducationLevel>> siteLevels();
    platform::Task<CalendarSelectors> siteSelectors(qint32 levelId);
    platform::Task<std::optional<AcademicCalendar>> siteCalendar(CalendarSelection selection);

    VeltApi &api;
    platform::PreferencesStore &dataStore;
    ReserveApi *reserve;
    Clock clock;
};

} // namespace vintari
