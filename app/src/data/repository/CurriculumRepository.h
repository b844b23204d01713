// The curriculum (working plan) of one course and semester, kept in the preferences store to work
// offline, with the picker's options and the search for a group's plan of the current semester.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Curriculum.h"
#include "data/model/VeltTime.h"
#include "data/repository/StoredValues.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vintari {

class ReserveApi;
class VeltApi;

// The search's two requests: the options of a level (by its site id), and the plan of a selection.
using CurriculumSelectorsSource = std::function<platform::Task<CurriculumSelectors>(qint32 levelId)>;
using CurriculumSource = std::function<platform::Task<std::optional<Curriculum>>(CurriculumSelection)>;

// Whether the plan wanted on the university's date `today` is the autumn semester's: from August to
// January; from February to July it is the spring semester's.
[[nodiscard]] bool autumnSemesterWanted(QDate today);

// The selection that gave a plan for the group, trying the first two years offered and, in each, every
// specialty of the group's code, for the group's form (else the first offered) and one course option:
// the group's course in the wanted semester, else in the other one, else the first option offered.
// None when the name does not decode or nothing was found. A failure of `selectors` reaches the caller.
platform::Task<std::optional<CurriculumSelection>> findGroupCurriculum(QString groupName, bool autumn,
                                                                       CurriculumSelectorsSource selectors,
                                                                       CurriculumSource load);

// Each fetch comes from the site or, as the site-or-backup rule decides, from the backend. There is
// no lock: two loads at once each store what they find, and the later write stays.
class CurriculumRepository {
public:
    static inline const platform::TextKey &CACHED_CURRICULUM = keys::cachedCurriculum;

    // Without a backup client only the site is asked. The clock's date at the university picks the
    // semester of the automatic set-up.
    CurriculumRepository(VeltApi &api, platform::PreferencesStore &dataStore, ReserveApi *reserve,
                         Clock clock = Clock());
    CurriculumRepository(const CurriculumRepository &) = delete;
    CurriculumRepository &operator=(const CurriculumRepository &) = delete;

    platform::Task<QList<EducationLevel>> getEducationLevels();
    platform::Task<CurriculumSelectors> getSelectors(qint32 levelId);
    // A plan found is stored with the selection and the time before it is answered; none found leaves
    // the stored plan as it is.
    platform::Task<std::optional<Curriculum>> loadCurriculum(CurriculumSelection selection);
    platform::Task<void> clearCache();
    // Loads the stored selection again; none, without a request, when nothing readable is stored.
    platform::Task<std::optional<Curriculum>> refreshCachedCurriculum();
    // Finds and stores the group's plan for the current semester; a load that fails counts as no plan
    // for its combination, while a failure of the options request ends the search.
    platform::Task<bool> tryAutoSetup(QString groupName);

    // The stored plan after every change of the store, whatever changed; none when absent or
    // unreadable. Each collector follows the store on its own.
    [[nodiscard]] platform::Flow<std::optional<CachedCurriculum>> cachedCurriculumFlow() const;

private:
    platform::Task<QList<EducationLevel>> siteLevels();
    platform::Task<CurriculumSelectors> siteSelectors(qint32 levelId);
    platform::Task<std::optional<Curriculum>> siteCurriculum(CurriculumSelection selection);

    VeltApi &api;
    platform::PreferencesStore &dataStore;
    ReserveApi *reserve;
    Clock clock;
};

} // namespace vintari
