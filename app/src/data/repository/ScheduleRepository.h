// What the timetable site publishes for full-time groups, fetched through the site-or-backup rule and
// cached in the preferences store so that it shows offline; and the subject the user follows.
#pragma once

#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/VeltTime.h"
#include "data/repository/StoredValues.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QList>

#include <optional>

namespace vintari {

class ReserveApi;
class VeltApi;

// An empty week answered for a group whose good week is cached: the cached week stays.
class EmptyScheduleException : public platform::Failure {
public:
    EmptyScheduleException() : platform::Failure("ВЕЛТ вернул пустое расписание") {}
};

class ScheduleRepository {
public:
    static inline const platform::TextKey &SELECTED_SUBJECT = keys::selectedSubject;
    static inline const platform::Int32Key &SELECTED_GROUP_ID = keys::selectedGroupId;
    static inline const platform::TextKey &SELECTED_GROUP_NAME = keys::selectedGroupName;
    static inline const platform::TextKey &EDUCATION_FORM = keys::educationForm;
    static inline const platform::TextKey &ZAOCH_GROUP = keys::zaochGroup;
    static inline const platform::TextKey &CACHED_SCHEDULE = keys::cachedSchedule;
    static inline const platform::TextKey &CACHED_GROUPS = keys::cachedGroups;
    static inline const platform::Int64Key &CACHED_GROUPS_AT = keys::cachedGroupsAt;
    static inline const platform::TextKey &CACHED_WEEK_TYPE = keys::cachedWeekType;
    static inline const platform::TextKey &CACHED_EXAMS = keys::cachedExams;
    static inline const platform::TextKey &CACHED_WEEK_CALENDAR = keys::cachedWeekCalendar;

    // How long the cached group list is used without asking the network: 12 hours.
    static constexpr qint64 GROUPS_TTL_MILLIS = 43200000;

    // Without a backup client only the site is asked.
    ScheduleRepository(VeltApi &api, platform::PreferencesStore &dataStore, ReserveApi *reserve,
                       Clock clock = Clock());

    // The group's week, fetched now and cached under the requested group. An empty week for the
    // selected group first looks for the group under a new id in a fresh group list; an empty week
    // never replaces a cached week of the same group with days (EmptyScheduleException).
    platform::Task<WeekSchedule> refreshSchedule(qint32 groupId);
    // The group's week; nothing is read or written.
    platform::Task<WeekSchedule> fetchSchedule(qint32 groupId);
    // The cached week of whichever group it belongs to; callers compare the group themselves.
    platform::Task<std::optional<CachedSchedule>> getCachedSchedule();

    platform::Task<std::optional<QList<Group>>> getCachedGroups();
    // Fetches the list and caches it with the time of the fetch, an empty list too.
    platform::Task<QList<Group>> refreshGroups();
    // The cached list while it is younger than GROUPS_TTL_MILLIS and not empty; else a fresh one; when
    // the fetch fails, the cached list of any age if it is not empty.
    platform::Task<QList<Group>> getGroups();

    platform::Task<WeekType> getCachedWeekType();
    // Caches whatever parity is fetched, UNKNOWN too.
    platform::Task<WeekType> refreshWeekType();

    platform::Task<std::optional<CachedExamSchedule>> getCachedExamSchedule();
    // Caches the group's state in place of any other group's.
    platform::Task<ExamScheduleState> refreshExamSchedule(qint32 groupId);
    // The cached exam state for every change of the store, repeats included.
    [[nodiscard]] platform::Flow<std::optional<CachedExamSchedule>> cachedExamScheduleFlow() const;

    platform::Task<std::optional<QList<WeekCalendarEntry>>> getCachedWeekCalendar();
    // Caches the entries unless there are none; answers them either way.
    platform::Task<QList<WeekCalendarEntry>> refreshWeekCalendar();

    // Stores the subject with the copy of a full-time group under the older group keys, and drops the
    // legacy extramural marker, in one transaction.
    platform::Task<void> saveSelectedSubject(ScheduleSubject subject);
    platform::Task<void> saveSelectedGroup(Group group);
    // The followed subject, from "selected_subject" or else the legacy keys; repeats dropped.
    [[nodiscard]] platform::Flow<std::optional<ScheduleSubject>> selectedSubjectFlow() const;
    // The followed subject when it is a full-time group; repeats dropped.
    [[nodiscard]] platform::Flow<std::optional<Group>> selectedGroupFlow() const;

    // What the readers above answer, for one snapshot of the store: a caller that needs several of them
    // reads them all from the same contents, at once.
    [[nodiscard]] static std::optional<Group> selectedGroupOf(const platform::Preferences &contents);
    [[nodiscard]] static std::optional<CachedSchedule> cachedScheduleOf(const platform::Preferences &contents);
    [[nodiscard]] static std::optional<CachedExamSchedule>
    cachedExamScheduleOf(const platform::Preferences &contents);
    [[nodiscard]] static std::optional<QList<WeekCalendarEntry>>
    cachedWeekCalendarOf(const platform::Preferences &contents);
    [[nodiscard]] static WeekType cachedWeekTypeOf(const platform::Preferences &contents);

private:
    [[nodiscard]] static std::optional<ScheduleSubject>
    selectedSubjectOf(const platform::Preferences &contents);
    platform::Task<qint64> groupsCacheAgeMillis();
    [[nodiscard]] std::optional<Group> selectedGroup() const;
    [[nodiscard]] std::optional<Group> cachedGroup(qint32 groupId) const;

    VeltApi &api;
    platform::PreferencesStore &dataStore;
    ReserveApi *reserve;
    Clock clock;
};

} // namespace vintari
