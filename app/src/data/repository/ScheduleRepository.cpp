/*
 * Fetches weeks, groups, week parity, exams and the week calendar, and keeps the latest answer of
 * each kind in the preferences store. Each refresh method builds a backup call and a site call,
 * lets siteOrBackup produce the value, and then writes it in one edit; the cached readers only
 * decode a snapshot and never fetch. refreshSchedule does more: it can follow a group to a new id,
 * which changes the stored selection, and it can refuse to overwrite a good week. The selected
 * subject lives in the same store, under a current key and older group keys that are kept in step.
 */
#include "data/repository/ScheduleRepository.h"

#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/parser/ExamScheduleParser.h"
#include "data/parser/ScheduleParser.h"
#include "data/parser/WeekCalendarParser.h"
#include "data/repository/SiteOrBackup.h"

#include <algorithm>
#include <new>

namespace vintari {

namespace {

// Anything but a full-time group, an extramural group for instance, gives no group, the same
// answer as no subject at all.
std::optional<Group> groupOf(const std::optional<ScheduleSubject> &subject)
{
    if (!subject)
        return std::nullopt;
    if (const auto *group = std::get_if<ScheduleSubject::FullTimeGroup>(&*subject))
        return Group{.id = group->id, .name = group->name};
    return std::nullopt;
}

// The site's side of each fetch: one request and the reader of its page. Coroutines of their own, so
// that what they need lives in their frames and not in a caller's lambda.
platform::Task<WeekSchedule> siteSchedule(VeltApi &api, qint32 groupId)
{
    const QString page = co_await api.getScheduleHtml(groupId);
    co_return ScheduleParser::parseSchedule(page);
}

platform::Task<QList<Group>> siteGroups(VeltApi &api)
{
    const QString page = co_await api.getGroupsHtml();
    co_return ScheduleParser::parseGroups(page);
}

platform::Task<WeekType> siteWeekType(VeltApi &api)
{
    const QString answer = co_await api.getWeekType();
    co_return ScheduleParser::parseWeekType(answer);
}

platform::Task<ExamScheduleState> siteExams(VeltApi &api, qint32 groupId)
{
    const QString page = co_await api.getExamScheduleHtml(groupId);
    co_return ExamScheduleParser::parse(page, false);
}

platform::Task<QList<WeekCalendarEntry>> siteWeekCalendar(VeltApi &api)
{
    const QString page = co_await api.getWeekCalendarHtml();
    co_return WeekCalendarParser::parse(page);
}

} // namespace

ScheduleRepository::ScheduleRepository(VeltApi &api, platform::PreferencesStore &dataStore,
                                       ReserveApi *reserve, Clock clock)
    : api(api), dataStore(dataStore), reserve(reserve), clock(std::move(clock))
{
}

platform::Task<WeekSchedule> ScheduleRepository::fetchSchedule(qint32 groupId)
{
    // Both lambdas are locals of this coroutine, so they live in its frame until the awaited fetch
    // is over. The site lambda captures the client and the id rather than `this`.
    const auto backup = [groupId](ReserveApi &reserve) { return reserve.schedule(groupId); };
    const auto site = [&api = api, groupId] { return siteSchedule(api, groupId); };
    co_return co_await siteOrBackup<WeekSchedule>(reserve, backup, site);
}

std::optional<Group> ScheduleRepository::selectedGroup() const
{
    return selectedGroupOf(dataStore.snapshot());
}

std::optional<Group> ScheduleRepository::selectedGroupOf(const platform::Preferences &contents)
{
    return groupOf(selectedSubjectOf(contents));
}

std::optional<CachedSchedule> ScheduleRepository::cachedScheduleOf(const platform::Preferences &contents)
{
    return readStoredJson<CachedSchedule>(contents, CACHED_SCHEDULE);
}

std::optional<CachedExamSchedule> ScheduleRepository::cachedExamScheduleOf(const platform::Preferences &contents)
{
    return readStoredJson<CachedExamSchedule>(contents, CACHED_EXAMS);
}

std::optional<QList<WeekCalendarEntry>>
ScheduleRepository::cachedWeekCalendarOf(const platform::Preferences &contents)
{
    return readStoredJson<QList<WeekCalendarEntry>>(contents, CACHED_WEEK_CALENDAR);
}

WeekType ScheduleRepository::cachedWeekTypeOf(const platform::Preferences &contents)
{
    // A missing parity reads as UNKNOWN, so callers cannot tell it from an UNKNOWN that was
    // fetched and cached.
    return readStoredEnum<WeekType>(contents, CACHED_WEEK_TYPE).value_or(WeekType::UNKNOWN);
}

std::optional<Group> ScheduleRepository::cachedGroup(qint32 groupId) const
{
    // The list serves here whatever its age, since only the name for a known id is wanted;
    // GROUPS_TTL_MILLIS plays no part.
    const std::optional<QList<Group>> groups =
        readStoredJson<QList<Group>>(dataStore.snapshot(), CACHED_GROUPS);
    if (!groups)
        return std::nullopt;
    const auto found =
        std::find_if(groups->cbegin(), groups->cend(), [&](const Group &g) { return g.id == groupId; });
    if (found == groups->cend())
        return std::nullopt;
    return *found;
}

platform::Task<WeekSchedule> ScheduleRepository::refreshSchedule(qint32 groupId)
{
    // The group to cache under is settled before the first wait, so a selection changed during the
    // fetch cannot put this week under another group. The selection supplies the name if its id
    // matches, else the cached group list does.
    std::optional<Group> requested = selectedGroup();
    if (!requested || requested->id != groupId)
        requested = cachedGroup(groupId);

    WeekSchedule schedule = co_await fetchSchedule(groupId);

    // The site gives a group a new id now and then; an empty week under the old id is the sign.
    const std::optional<Group> selected = selectedGroup();
    // The selection is read again after the wait: the search, which may rewrite the selection,
    // runs only if the user still follows this very group.
    if (schedule.days.isEmpty() && selected && selected->id == groupId) {
        QList<Group> fresh;
        try {
            fresh = co_await refreshGroups();
        } catch (const platform::Cancelled &) {
            // Cancellation has to end the whole refresh; taken for a missing list, it would let
            // the coroutine run on and write to the cache.
            throw;
        } catch (const std::bad_alloc &) {
            // std::bad_alloc is a std::exception, so without its own handler the broad one below
            // would swallow it.
            throw;
        } catch (const std::exception &) {
            // Without a list the group cannot be found again; the guard below decides.
        }
        // The name is the only link between the old id and the new one. With {10, "A"} selected
        // and {25, "A"} in the fresh list, the selection becomes 25 and that week is fetched. If
        // the name still has id 10, or is not found, the empty week goes on to the guard.
        const auto found = std::find_if(fresh.cbegin(), fresh.cend(),
                                        [&](const Group &g) { return g.name == selected->name; });
        if (found != fresh.cend() && found->id != groupId) {
            const Group moved = *found;
            // The new id is saved before its week is fetched, so it stays selected even if that
            // second fetch fails.
            co_await saveSelectedGroup(moved);
            requested = moved;
            schedule = co_await fetchSchedule(moved.id);
        }
    }

    // A group that is neither selected nor in the cached list has no known name, and a cached week
    // needs a whole Group, so the week is answered without being stored.
    if (!requested)
        co_return schedule;
    const CachedSchedule cached{.group = *requested, .schedule = schedule, .cachedAt = clock.nowMillis()};
    // The guard reads the cached week inside the transaction that would replace it.
    dataStore.edit([&](platform::MutablePreferences &contents) {
        if (schedule.days.isEmpty()) {
            const std::optional<CachedSchedule> stored =
                readStoredJson<CachedSchedule>(contents, CACHED_SCHEDULE);
            // All three conditions are needed: an empty week is still stored when nothing is
            // cached, when the cached week belongs to another id, or when that week is empty as
            // well. The throw comes before the set, so the cached week is left as it was.
            if (stored && stored->group.id == cached.group.id && !stored->schedule.days.isEmpty())
                throw EmptyScheduleException();
        }
        contents.set(CACHED_SCHEDULE, repoJson.encode(cached));
    });
    co_return schedule;
}

platform::Task<std::optional<CachedSchedule>> ScheduleRepository::getCachedSchedule()
{
    co_return cachedScheduleOf(dataStore.snapshot());
}

platform::Task<std::optional<QList<Group>>> ScheduleRepository::getCachedGroups()
{
    co_return readStoredJson<QList<Group>>(dataStore.snapshot(), CACHED_GROUPS);
}

platform::Task<QList<Group>> ScheduleRepository::refreshGroups()
{
    const auto backup = [](ReserveApi &reserve) { return reserve.groups(); };
    const auto site = [&api = api] { return siteGroups(api); };
    const QList<Group> groups = co_await siteOrBackup<QList<Group>>(reserve, backup, site);
    // The time is taken after the fetch, so the age counts from the arrival of the list and not
    // from the request. List and time go into one edit, so a reader never pairs a new list with an
    // old time.
    const qint64 now = clock.nowMillis();
    dataStore.edit([&](platform::MutablePreferences &contents) {
        contents.set(CACHED_GROUPS, repoJson.encode(groups));
        contents.set(CACHED_GROUPS_AT, now);
    });
    co_return groups;
}

platform::Task<qint64> ScheduleRepository::groupsCacheAgeMillis()
{
    // Without a stored time the age is the full count of milliseconds since the epoch, far above
    // GROUPS_TTL_MILLIS, so such a list counts as stale.
    const qint64 now = clock.nowMillis();
    co_return now - dataStore.snapshot().get(CACHED_GROUPS_AT).value_or(0);
}

platform::Task<QList<Group>> ScheduleRepository::getGroups()
{
    const std::optional<QList<Group>> cached = co_await getCachedGroups();
    const bool usable = cached && !cached->isEmpty();
    // The age is looked up only for a usable list. The limit itself is already too old: at
    // 43199999 ms the cached list is answered, at 43200000 ms a fetch is made.
    if (usable && co_await groupsCacheAgeMillis() < GROUPS_TTL_MILLIS)
        co_return *cached;
    try {
        co_return co_await refreshGroups();
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        // With no list to fall back on, the caller gets the original error of the fetch.
        if (!usable)
            throw;
    }
    // Reached only after a failed fetch with a usable list, so `cached` is sure to hold a value
    // here.
    co_return *cached;
}

platform::Task<WeekType> ScheduleRepository::getCachedWeekType()
{
    co_return cachedWeekTypeOf(dataStore.snapshot());
}

platform::Task<WeekType> ScheduleRepository::refreshWeekType()
{
    const auto backup = [](ReserveApi &reserve) { return reserve.weekType(); };
    const auto site = [&api = api] { return siteWeekType(api); };
    const WeekType type = co_await siteOrBackup<WeekType>(reserve, backup, site);
    // The parity is stored as the text of enumName, which cachedWeekTypeOf reads back through
    // readStoredEnum.
    dataStore.edit(
        [&](platform::MutablePreferences &contents) { contents.set(CACHED_WEEK_TYPE, enumName(type)); });
    co_return type;
}

platform::Task<std::optional<CachedExamSchedule>> ScheduleRepository::getCachedExamSchedule()
{
    co_return cachedExamScheduleOf(dataStore.snapshot());
}

platform::Task<ExamScheduleState> ScheduleRepository::refreshExamSchedule(qint32 groupId)
{
    const auto backup = [groupId](ReserveApi &reserve) { return reserve.exams(groupId); };
    const auto site = [&api = api, groupId] { return siteExams(api, groupId); };
    const ExamScheduleState state = co_await siteOrBackup<ExamScheduleState>(reserve, backup, site);
    // One key holds the exams of a single group, so the id is stored with the state to let readers
    // check whose it is.
    const CachedExamSchedule cached{.groupId = groupId, .state = state, .cachedAt = clock.nowMillis()};
    dataStore.edit(
        [&](platform::MutablePreferences &contents) { contents.set(CACHED_EXAMS, repoJson.encode(cached)); });
    co_return state;
}

platform::Flow<std::optional<CachedExamSchedule>> ScheduleRepository::cachedExamScheduleFlow() const
{
    return contentsOf(dataStore).map(&ScheduleRepository::cachedExamScheduleOf);
}

platform::Task<std::optional<QList<WeekCalendarEntry>>> ScheduleRepository::getCachedWeekCalendar()
{
    co_return cachedWeekCalendarOf(dataStore.snapshot());
}

platform::Task<QList<WeekCalendarEntry>> ScheduleRepository::refreshWeekCalendar()
{
    const auto backup = [](ReserveApi &reserve) { return reserve.weekCalendar(); };
    const auto site = [&api = api] { return siteWeekCalendar(api); };
    const QList<WeekCalendarEntry> entries =
        co_await siteOrBackup<QList<WeekCalendarEntry>>(reserve, backup, site);
    if (!entries.isEmpty()) {
        dataStore.edit([&](platform::MutablePreferences &contents) {
            contents.set(CACHED_WEEK_CALENDAR, repoJson.encode(entries));
        });
    }
    co_return entries;
}

platform::Task<void> ScheduleRepository::saveSelectedSubject(ScheduleSubject subject)
{
    // All keys change in one edit, so a reader never sees the new subject beside the group keys of
    // the former one.
    dataStore.edit([&](platform::MutablePreferences &contents) {
        contents.set(SELECTED_SUBJECT, repoJson.encode(subject));
        if (const auto *group = std::get_if<ScheduleSubject::FullTimeGroup>(&subject)) {
            contents.set(SELECTED_GROUP_ID, group->id);
            contents.set(SELECTED_GROUP_NAME, group->name);
        } else {
            // Left in place, the former group's keys could be answered by selectedSubjectOf
            // whenever it has to fall back on the older keys.
            contents.remove(SELECTED_GROUP_ID);
            contents.remove(SELECTED_GROUP_NAME);
        }
        // The fallback tests this marker before the group keys, so a leftover "extramural" would
        // win over a full-time group just saved. ZAOCH_GROUP may stay, as it is read only when the
        // marker is set.
        contents.remove(EDUCATION_FORM);
    });
    co_return;
}

platform::Task<void> ScheduleRepository::saveSelectedGroup(Group group)
{
    const ScheduleSubject subject = ScheduleSubject::FullTimeGroup{.id = group.id, .name = group.name};
    co_await saveSelectedSubject(subject);
}

std::optional<ScheduleSubject> ScheduleRepository::selectedSubjectOf(const platform::Preferences &contents)
{
    // The order decides which choice wins: the current key, then the extramural marker with its
    // name, then the older group keys. A marker without a name falls through to the group keys,
    // and those count only when both id and name are there.
    if (std::optional<ScheduleSubject> subject = readStoredJson<ScheduleSubject>(contents, SELECTED_SUBJECT))
        return subject;
    if (contents.get(EDUCATION_FORM) == QStringLiteral("extramural")) {
        if (const std::optional<QString> name = contents.get(ZAOCH_GROUP))
            return ScheduleSubject::ExtramuralGroup{.name = *name};
    }
    const std::optional<qint32> id = contents.get(SELECTED_GROUP_ID);
    const std::optional<QString> name = contents.get(SELECTED_GROUP_NAME);
    if (id && name)
        return ScheduleSubject::FullTimeGroup{.id = *id, .name = *name};
    return std::nullopt;
}

platform::Flow<std::optional<ScheduleSubject>> ScheduleRepository::selectedSubjectFlow() const
{
    // The store reports a change of any key, cache writes included; without the filter each of
    // them would repeat the same subject.
    return contentsOf(dataStore).map(&ScheduleRepository::selectedSubjectOf).distinctUntilChanged();
}

platform::Flow<std::optional<Group>> ScheduleRepository::selectedGroupFlow() const
{
    // The second filter is needed because different subjects can map to the same answer: going
    // from one extramural group to another passes the first filter, yet gives no group both times.
    return selectedSubjectFlow().map(&groupOf).distinctUntilChanged();
}

} // namespace vintari
