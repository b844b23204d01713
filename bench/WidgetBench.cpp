// What keeping the widget file up to date costs, in its two parts: the timeline of 14 days over a full
// week (six days of six lessons, an academic calendar, ten exams) and the encoding of that snapshot.
// Together with the file's write the target is at most 1 ms.
#include "WeekFixtures.h"
#include "ui/strings/Strings.h"
#include "widget/WidgetInput.h"
#include "widget/WidgetJson.h"

#include <benchmark/benchmark.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

WidgetInput fullInput()
{
    QList<Exam> exams;
    for (int i = 0; i < 10; ++i) {
        exams.append(Exam{u"Экзамен %1"_s.arg(i + 1), localDateTime(QDate(2026, 1, 12 + i), QTime(9, 0)),
                          u"Г-301"_s, u"Иванов И. И."_s});
    }
    return WidgetInput{
        .schedule = bench::fullWeek(6),
        .calendar = bench::yearCalendar(),
        .exams = exams,
        .weekType =
            [](QDate date) { return date.weekNumber() % 2 ? WeekType::NUMERATOR : WeekType::DENOMINATOR; },
        .strings = stringsRu()};
}

const QDateTime NOW(QDate(2025, 10, 6), QTime(6, 0), VeltTimeZone());

void timelineOfTwoWeeks(benchmark::State &state)
{
    const WidgetInput input = fullInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(input.timeline(NOW, 14));
    }
}

void encodeTheSnapshot(benchmark::State &state)
{
    const WidgetInput input = fullInput();
    const WidgetSnapshot snapshot{u"1бИВТ1"_s,
                                  u"Сейчас"_s,
                                  u"Далее"_s,
                                  u"прошедшие пары"_s,
                                  CustomThemeColors{},
                                  CustomThemeColors{},
                                  input.timeline(NOW, 14)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeWidgetFile(snapshot));
    }
    state.counters["entries"] = static_cast<double>(snapshot.entries.size());
    state.counters["bytes"] = static_cast<double>(encodeWidgetFile(snapshot).size());
}

} // namespace

BENCHMARK(timelineOfTwoWeeks)->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeTheSnapshot)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
