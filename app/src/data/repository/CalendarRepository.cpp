/*
 * Fetches the academic calendar and its picker options, and keeps the last calendar found under
 * one key of the preferences store. Each public fetch builds two requests, one for the backup
 * client and one for the site, and siteOrBackup runs them. loadCalendar is the one place that
 * writes a calendar, so refreshing and the automatic set-up both store through it. The flow and
 * the refresh read the same key back, and clearCache removes it.
 */
#include "data/repository/CalendarRepository.h"

#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/parser/CalendarParser.h"
#include "data/parser/GroupNameParser.h"
#include "data/repository/SiteOrBackup.h"

#include <algorithm>

namespace vintari {

// The two requests come in as functions, so the search itself needs no repository. Parameters are
// taken by value because the coroutine goes on using them after it has been suspended. Loads run
// one after another and stop at the first hit: with two years and three specialties there are at
// most six.
platform::Task<std::optional<CalendarSelection>>
findGroupCalendar(QString groupName, CalendarSelectorsSource selectors, CalendarSource load)
{
    const std::optional<GroupNameInfo> info = GroupNameParser::parse(groupName);
    if (!info)
        co_return std::nullopt;
    const qint32 levelId = idOf(info->level);
    const CalendarSelectors offered = co_await selectors(levelId);
    if (offered.years.isEmpty())
        co_return std::nullopt;
    const std::optional<qint32> formId = info->pickFormId(offered.forms);
    if (!formId)
        co_return std::nullopt;
    const QList<SpecialtyOption> specialties = info->pickSpecialties(offered.specialties);
    if (specialties.isEmpty() || offered.courses.isEmpty())
        co_return std::nullopt;
    // With courses 1, 2 and 3 offered, a group of course 2 gets 2 and a group of course 5 gets 1.
    // The emptiness check above is what allows constFirst here.
    const qint32 courseNo =
        offered.courses.contains(info->course) ? info->course : offered.courses.constFirst();

    // The minimum keeps the count within the list, as first() must not be asked for more entries
    // than there are.
    for (const AcademicYearOption &year : offered.years.first(std::min<qsizetype>(offered.years.size(), 2))) {
        for (const SpecialtyOption &specialty : specialties) {
            const CalendarSelection selection{levelId, year.id, *formId, specialty.id, courseNo};
            // The calendar only proves that the combination works; the selection is what is
            // returned.
            if (co_await load(selection))
                co_return selection;
        }
    }
    co_return std::nullopt;
}

// The API and the store are held by reference, so both must outlive the repository.
CalendarRepository::CalendarRepository(VeltApi &api, platform::PreferencesStore &dataStore,
                                       ReserveApi *reserve, Clock clock)
    : api(api), dataStore(dataStore), reserve(reserve), clock(std::move(clock))
{
}

platform::Task<QList<EducationLevel>> CalendarRepository::getEducationLevels()
{
    const auto backup = [](ReserveApi &reserve) {
        return reserve.levels(QStringLiteral("/calendar/levels"));
    };
    // The lambda captures this, so the repository must stay alive until the task has finished.
    const auto site = [this] { return siteLevels(); };
    co_return co_await siteOrBackup<QList<EducationLevel>>(reserve, backup, site);
}

platform::Task<QList<EducationLevel>> CalendarRepository::siteLevels()
{
    const QString page = co_await api.getCalendarLevelsHtml();
    co_return CalendarParser::parseEducationLevels(page);
}

platform::Task<CalendarSelectors> CalendarRepository::siteSelectors(qint32 levelId)
{
    const QString page = co_await api.getCalendarSelectorsHtml(levelId);
    co_return CalendarParser::parseSelectors(page);
}

platform::Task<CalendarSelectors> CalendarRepository::getSelectors(qint32 levelId)
{
    const auto backup = [levelId](ReserveApi &reserve) { return reserve.calendarSelectors(levelId); };
    const auto site = [this, levelId] { return siteSelectors(levelId); };
    co_return co_await siteOrBackup<CalendarSelectors>(reserve, backup, site);
}

platform::Task<std::optional<AcademicCalendar>> CalendarRepository::siteCalendar(CalendarSelection selection)
{
    const QString page = co_await api.getCalendarHtml(selection.levelId, selection.yearId, selection.formId,
                                                      selection.specialtyId, selection.courseNo);
    co_return CalendarParser::parseCalendar(page);
}

platform::Task<std::optional<AcademicCalendar>> CalendarRepository::loadCalendar(CalendarSelection selection)
{
    // Both lambdas hold their own copy of the selection, so either request asks for the same
    // calendar.
    const auto backup = [selection](ReserveApi &reserve) { return reserve.calendar(selection); };
    const auto site = [this, selection] { return siteCalendar(selection); };
    std::optional<AcademicCalendar> calendar =
        co_await siteOrBackup<std::optional<AcademicCalendar>>(reserve, backup, site);
    if (!calendar)
        co_return std::nullopt;
    // The time is taken once the answer has arrived, not when the request was made.
    const CachedCalendar cached{selection, *calendar, clock.nowMillis()};
    dataStore.edit([&](platform::MutablePreferences &contents) {
        contents.set(CACHED_CALENDAR, repoJson.encode(cached));
    });
    co_return calendar;
}

platform::Task<void> CalendarRepository::clearCache()
{
    dataStore.edit([](platform::MutablePreferences &contents) { contents.remove(CACHED_CALENDAR); });
    co_return;
}

platform::Task<std::optional<AcademicCalendar>> CalendarRepository::refreshCachedCalendar()
{
    const std::optional<CachedCalendar> stored =
        readStoredJson<CachedCalendar>(dataStore.snapshot(), CACHED_CALENDAR);
    if (!stored)
        co_return std::nullopt;
    // Going through loadCalendar means a calendar found replaces the stored one with a new time,
    // and an empty answer leaves it in place.
    co_return co_await loadCalendar(stored->selection);
}

platform::Task<bool> CalendarRepository::tryAutoSetup(QString groupName)
{
    const CalendarSelectorsSource selectors = [this](qint32 levelId) { return getSelectors(levelId); };
    const CalendarSource load = [this](CalendarSelection selection) {
        return noneOnFailure(loadCalendar(selection));
    };
    const std::optional<CalendarSelection> found = co_await findGroupCalendar(groupName, selectors, load);
    // Nothing is saved here: loadCalendar has already stored the calendar during the search.
    co_return found.has_value();
}

platform::Flow<std::optional<CachedCalendar>> CalendarRepository::cachedCalendarFlow() const
{
    return contentsOf(dataStore).map(&CalendarRepository::cachedCalendarOf);
}

std::optional<CachedCalendar> CalendarRepository::cachedCalendarOf(const platform::Preferences &contents)
{
    return readStoredJson<CachedCalendar>(contents, CACHED_CALENDAR);
}

} // namespace vintari
