// What planning a week of reminders costs: a full six-day week of five lessons a day with both
// reminder kinds on, an academic calendar and a week calendar. The target is at most 1 ms a plan.
#include "WeekFixtures.h"
#include "data/notification/NotificationPlanner.h"

#include <benchmark/benchmark.h>

using namespace vintari;

namespace {

void planAFullWeek(benchmark::State &state)
{
    const WeekSchedule week = bench::fullWeek(5);
    const std::optional<AcademicCalendar> calendar = bench::yearCalendar();
    const QList<WeekCalendarEntry> weekCalendar{{1, 9, 7, 9, WeekType::NUMERATOR},
                                                {8, 9, 14, 9, WeekType::DENOMINATOR}};
    const NotificationSettings settings{true, 30, true, 10};
    const QDateTime now(QDate(2025, 10, 6), QTime(6, 0), VeltTimeZone());
    for (auto _ : state) {
        const QList<PlannedNotification> plan = planNotifications(week, WeekType::NUMERATOR, weekCalendar,
                                                                  calendar, settings, now, VeltTimeZone());
        benchmark::DoNotOptimize(plan);
    }
}

} // namespace

BENCHMARK(planAFullWeek)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
