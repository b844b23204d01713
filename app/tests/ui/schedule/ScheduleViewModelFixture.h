// The schedule state holder on real repositories: a store on a temporary file, the demo site for the
// timetable site and the backend, analytics posted to the demo site, and a clock fixed at noon on
// Wednesday 14 October 2026 in Moscow.
#pragma once

#include "AsyncTestSupport.h"
#include "SiteClientsFixture.h"
#include "StoreFixture.h"
#include "data/analytics/AnalyticsClient.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "ui/schedule/ScheduleViewModel.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>

namespace vintari::test {

// Noon of Wednesday 2026-10-14 in Moscow; the demo site's week calendar makes it a numerator week.
constexpr qint64 NOW = 1791968400000;
inline const QDate TODAY(2026, 10, 14);

inline const Group ivt1{.id = 1187, .name = QStringLiteral("1бИВТ1")};
inline const Group ivt2{.id = 1188, .name = QStringLiteral("1бИВТ2")};

inline ScheduleSubject fullTime(const Group &group)
{
    return ScheduleSubject::FullTimeGroup{.id = group.id, .name = group.name};
}

// A week of one day with one lesson, told apart from the demo site's weeks by its subject.
inline WeekSchedule storedWeek(const QString &subject = QStringLiteral("Из памяти"))
{
    return WeekSchedule{.days = {DaySchedule{.dayOfWeek = QStringLiteral("Четверг"),
                                             .lessons = {Lesson{.time = QStringLiteral("10:10-11:40"),
                                                                .subject = subject,
                                                                .room = QStringLiteral("ауд. 1")}}}}};
}

class ScheduleViewModelTest : public SiteClientsFixture {
protected:
    void SetUp() override
    {
        SiteClientsFixture::SetUp();
        platform::PreferencesStore &prefs = *store.store;
        schedules.emplace(*velt, prefs, &*reserve, clock);
        calendars.emplace(*velt, prefs, &*reserve, clock);
        settings.emplace(prefs);
        curricula.emplace(*velt, prefs, &*reserve, clock);
        pins.emplace(prefs, clock);
        notes.emplace(prefs);
        zaoch.emplace(client, baseUrl(), clock);
        teachers.emplace(*velt, &*reserve);
        analytics.emplace(client, baseUrl() + QStringLiteral("/api/_events"), QStringLiteral("ios"),
                          QStringLiteral("1.0.1"), QStringLiteral("1"), QStringLiteral("test"),
                          QStringLiteral("anon"), true, std::chrono::hours(24), clock);
    }

    void TearDown() override
    {
        viewModel.reset();
        SiteClientsFixture::TearDown();
    }

    ScheduleViewModel &start()
    {
        ScheduleEffects effects{
            .refreshWidget = [this] { ++widgetRefreshes; },
            .track = [this](const QString &name, const platform::json::Json &extra) {
                analytics->event(name, std::nullopt, extra);
            }};
        viewModel = std::make_unique<ScheduleViewModel>(*schedules, *calendars, *settings, *curricula, *pins,
                                                        *notes, *zaoch, *teachers, clock, std::move(effects));
        return *viewModel;
    }

    // Starts following the subject as the pickers do, through the store.
    void follow(const ScheduleSubject &subject) { runTask(schedules->saveSelectedSubject(subject)); }

    template <class T> void putJson(const platform::TextKey &key, const T &value)
    {
        store.put(key, repoJson.encode(value));
    }

    void cacheWeek(const Group &group, const WeekSchedule &week, qint64 cachedAt = 5)
    {
        putJson(ScheduleRepository::CACHED_SCHEDULE, CachedSchedule{group, week, cachedAt});
    }

    void cacheExams(qint32 groupId, const ExamScheduleState &state)
    {
        putJson(ScheduleRepository::CACHED_EXAMS, CachedExamSchedule{groupId, state, 5});
    }

    // Lets the state holder's tasks run until the condition holds.
    static void waitFor(const std::function<bool()> &condition) { waitUntil(condition); }
    // Lets the state holder's tasks run for a while, for checks that something did not happen.
    static void settle(std::chrono::milliseconds time = std::chrono::milliseconds(700))
    {
        runTask([](std::chrono::milliseconds wait) -> platform::Task<void> {
            co_await platform::delay(wait);
        }(time));
    }

    [[nodiscard]] qsizetype requestsTo(const QString &path)
    {
        qsizetype count = 0;
        for (const auto &request : site().requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    // Week requests of the group to the site (the form's tab 7) and to the backend.
    [[nodiscard]] qsizetype weekRequests(qint32 groupId)
    {
        qsizetype count = requestsTo(QStringLiteral("/api/groups/%1/schedule").arg(groupId));
        const QString form = QStringLiteral("/tplan/tasks/tableFiller.php");
        for (const auto &request : site().requests(QStringLiteral("POST"), form))
            count += request.body == QStringLiteral("tab=7&gp_id=%1").arg(groupId).toUtf8() ? 1 : 0;
        return count;
    }

    // The "extra" objects of the "auto_setup" events posted so far.
    QList<platform::json::Json> autoSetupEvents()
    {
        runTask(analytics->flushNow());
        QList<platform::json::Json> found;
        for (const auto &request : site().requests(QStringLiteral("POST"), QStringLiteral("/api/_events"))) {
            for (const auto &event : platform::json::parseUtf8(request.body))
                if (event.value("name", std::string()) == "auto_setup")
                    found.append(event.at("extra"));
        }
        return found;
    }

    qint64 now = NOW;
    Clock clock{[this] { return now; }};
    StoreFixture store;
    std::optional<ScheduleRepository> schedules;
    std::optional<CalendarRepository> calendars;
    std::optional<SettingsRepository> settings;
    std::optional<CurriculumRepository> curricula;
    std::optional<PinRepository> pins;
    std::optional<NoteRepository> notes;
    std::optional<ZaochRepository> zaoch;
    std::optional<TeacherRepository> teachers;
    std::optional<AnalyticsClient> analytics;
    std::atomic<int> widgetRefreshes = 0;
    std::unique_ptr<ScheduleViewModel> viewModel;
};

} // namespace vintari::test
