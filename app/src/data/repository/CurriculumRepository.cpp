/*
 * Fetches the curriculum of one course and semester with its picker options, and keeps the last
 * one found under one key of the preferences store. Each public fetch gives siteOrBackup a backup
 * request and a site request to run. loadCurriculum does the storing, for a direct load, a refresh
 * and the automatic set-up alike. The set-up first derives the wanted semester from the clock,
 * then lets findGroupCurriculum try combinations until one yields a plan.
 */
#include "data/repository/CurriculumRepository.h"

#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/parser/CalendarParser.h"
#include "data/parser/CurriculumParser.h"
#include "data/parser/GroupNameParser.h"
#include "data/repository/SiteOrBackup.h"

#include <algorithm>

namespace vintari {

namespace {

// Picks by falling preference. With course 2 autumn, course 2 spring and course 3 autumn offered
// in that order, course 2 in spring gets the second option, course 3 in spring gets course 3
// autumn, and course 5 gets the first option. Only an empty list gives none.
std::optional<CourseSemesterOption> pickCourse(const QList<CourseSemesterOption> &options, qint32 course,
                                               bool autumn)
{
    // Returns a copy of the first match in page order, so the result does not depend on the list
    // staying alive.
    const auto first = [&](auto matches) -> std::optional<CourseSemesterOption> {
        const auto found = std::find_if(options.cbegin(), options.cend(), matches);
        if (found == options.cend())
            return std::nullopt;
        return *found;
    };
    if (auto exact =
            first([&](const CourseSemesterOption &o) { return o.course == course && o.isAutumn == autumn; }))
        return exact;
    if (auto sameCourse = first([&](const CourseSemesterOption &o) { return o.course == course; }))
        return sameCourse;
    if (options.isEmpty())
        return std::nullopt;
    return options.constFirst();
}

} // namespace

bool autumnSemesterWanted(QDate today)
{
    // January is the one month below 2, and August to December are those above 7. An invalid date
    // has month 0 in Qt and so counts as autumn.
    return today.month() < 2 || today.month() > 7;
}

// Decodes the name, asks once for the options of its level, then loads combinations one at a time
// until a plan comes back. Each missing piece (years, form, specialty, course) ends the search
// before any plan is requested. Parameters are taken by value because the coroutine uses them
// after suspending.
platform::Task<std::optional<CurriculumSelection>> findGroupCurriculum(QString groupName, bool autumn,
                                                                       CurriculumSelectorsSource selectors,
                                                                       CurriculumSource load)
{
    const std::optional<GroupNameInfo> info = GroupNameParser::parse(groupName);
    if (!info)
        co_return std::nullopt;
    const qint32 levelId = idOf(info->level);
    const CurriculumSelectors offered = co_await selectors(levelId);
    if (offered.years.isEmpty())
        co_return std::nullopt;
    const std::optional<qint32> formId = info->pickFormId(offered.forms);
    if (!formId)
        co_return std::nullopt;
    const QList<SpecialtyOption> specialties = info->pickSpecialties(offered.specialties);
    if (specialties.isEmpty())
        co_return std::nullopt;
    // The course option is fixed once before the loop, so both years are tried with the same
    // option, taken from the one list offered for the level.
    const std::optional<CourseSemesterOption> course = pickCourse(offered.courses, info->course, autumn);
    if (!course)
        co_return std::nullopt;

    // Years are the outer loop: the specialties are all tried in the first year before the second
    // is touched. The minimum keeps first() within a list of one year.
    for (const AcademicYearOption &year : offered.years.first(std::min<qsizetype>(offered.years.size(), 2))) {
        for (const SpecialtyOption &specialty : specialties) {
            const CurriculumSelection selection{levelId,      year.id,    *formId,
                                                specialty.id, course->id, course->displayName};
            if (co_await load(selection))
                co_return selection;
        }
    }
    co_return std::nullopt;
}

// The API and the store are held by reference, so both must outlive the repository.
CurriculumRepository::CurriculumRepository(VeltApi &api, platform::PreferencesStore &dataStore,
                                           ReserveApi *reserve, Clock clock)
    : api(api), dataStore(dataStore), reserve(reserve), clock(std::move(clock))
{
}

platform::Task<QList<EducationLevel>> CurriculumRepository::siteLevels()
{
    const QString page = co_await api.getCurriculumLevelsHtml();
    // Levels are read by the calendar's parser, so a change to that parser affects both
    // repositories.
    co_return CalendarParser::parseEducationLevels(page);
}

platform::Task<QList<EducationLevel>> CurriculumRepository::getEducationLevels()
{
    const auto backup = [](ReserveApi &reserve) {
        return reserve.levels(QStringLiteral("/curriculum/levels"));
    };
    const auto site = [this] { return siteLevels(); };
    co_return co_await siteOrBackup<QList<EducationLevel>>(reserve, backup, site);
}

platform::Task<CurriculumSelectors> CurriculumRepository::siteSelectors(qint32 levelId)
{
    const QString page = co_await api.getCurriculumSelectorsHtml(levelId);
    co_return CurriculumParser::parseSelectors(page);
}

platform::Task<CurriculumSelectors> CurriculumRepository::getSelectors(qint32 levelId)
{
    const auto backup = [levelId](ReserveApi &reserve) { return reserve.curriculumSelectors(levelId); };
    // The captured this requires the repository to stay alive until the task has finished; the
    // level is copied.
    const auto site = [this, levelId] { return siteSelectors(levelId); };
    co_return co_await siteOrBackup<CurriculumSelectors>(reserve, backup, site);
}

platform::Task<std::optional<Curriculum>> CurriculumRepository::siteCurriculum(CurriculumSelection selection)
{
    const QString page =
        co_await api.getCurriculumHtml(selection.levelId, selection.yearId, selection.formId,
                                       selection.specialtyId, selection.crsNo, selection.crsSem);
    co_return CurriculumParser::parseCurriculum(page);
}

platform::Task<std::optional<Curriculum>> CurriculumRepository::loadCurriculum(CurriculumSelection selection)
{
    const auto backup = [selection](ReserveApi &reserve) { return reserve.curriculum(selection); };
    const auto site = [this, selection] { return siteCurriculum(selection); };
    std::optional<Curriculum> curriculum =
        co_await siteOrBackup<std::optional<Curriculum>>(reserve, backup, site);
    // Leaving before the edit keeps the stored plan when the answer holds none.
    if (!curriculum)
        co_return std::nullopt;
    // The selection is stored beside the plan because refreshCachedCurriculum needs it to repeat
    // the request. The time is that of the answer's arrival.
    const CachedCurriculum cached{selection, *curriculum, clock.nowMillis()};
    dataStore.edit([&](platform::MutablePreferences &contents) {
        contents.set(CACHED_CURRICULUM, repoJson.encode(cached));
    });
    co_return curriculum;
}

platform::Task<void> CurriculumRepository::clearCache()
{
    dataStore.edit([](platform::MutablePreferences &contents) { contents.remove(CACHED_CURRICULUM); });
    co_return;
}

platform::Task<std::optional<Curriculum>> CurriculumRepository::refreshCachedCurriculum()
{
    // Reads one snapshot of the store; the selection in it is then loaded like a fresh one, so a
    // plan found overwrites the stored one.
    const std::optional<CachedCurriculum> stored =
        readStoredJson<CachedCurriculum>(dataStore.snapshot(), CACHED_CURRICULUM);
    if (!stored)
        co_return std::nullopt;
    co_return co_await loadCurriculum(stored->selection);
}

platform::Task<bool> CurriculumRepository::tryAutoSetup(QString groupName)
{
    // The semester is settled before the first request, so a search running past midnight keeps to
    // one semester.
    const bool autumn = autumnSemesterWanted(clock.today());
    const CurriculumSelectorsSource selectors = [this](qint32 levelId) { return getSelectors(levelId); };
    const CurriculumSource load = [this](CurriculumSelection selection) {
        // Turning a failed load into none lets the search go on to the next combination. The
        // selectors above have no such wrapper.
        return noneOnFailure(loadCurriculum(selection));
    };
    const std::optional<CurriculumSelection> found =
        co_await findGroupCurriculum(groupName, autumn, selectors, load);
    // The plan itself was stored by loadCurriculum during the search, so only success is reported.
    co_return found.has_value();
}

platform::Flow<std::optional<CachedCurriculum>> CurriculumRepository::cachedCurriculumFlow() const
{
    return contentsOf(dataStore).map([](const platform::Preferences &contents) {
        return readStoredJson<CachedCurriculum>(contents, CACHED_CURRICULUM);
    });
}

} // namespace vintari
