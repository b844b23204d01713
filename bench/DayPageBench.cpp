// What one page of the schedule's day pager costs in C++ when it is drawn: the page's form from the
// state holder's values and the rows of a full teaching day. The target is at most 0.1 ms, so that paging
// never waits for it.
#include "WeekFixtures.h"
#include "data/model/VeltTime.h"
#include "ui/schedule/DayListModel.h"
#include "ui/schedule/PageBuilder.h"
#include "ui/strings/Strings.h"

#include <benchmark/benchmark.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

const QDate MONDAY(2025, 10, 13);

PageInputs fullDay()
{
    const QDate date = MONDAY;
    return PageInputs{
        .today = date,
        .currentTime = QDateTime(date, QTime(11, 0), VeltTimeZone()),
        .navAvailable = true,
        .selectedSubject = ScheduleSubject::FullTimeGroup{7, u"1бИВТ1"_s},
        .schedule = bench::fullWeek(6),
        .weekType = WeekType::NUMERATOR,
        .calendar = bench::yearCalendar(),
        .lessonNotes = {LessonNote{.subject = u"Математический анализ"_s,
                                   .dayOfWeek = 1,
                                   .text = u"Контрольная"_s,
                                   .owner = u"g:7"_s}},
        .dayEvents = {DayEvent{.id = 1,
                               .owner = u"g:7"_s,
                               .date = date.toString(Qt::ISODate),
                               .time = u"12:00"_s,
                               .text = u"Консультация"_s,
                               .room = u"Г-301"_s}},
    };
}

void pageAndDayListOfAFullDay(benchmark::State &state)
{
    PageBuilder builder(fullDay());
    const Strings strings = stringsRu();
    const QMap<QString, bool> navRooms{{u"Г-301"_s, true}};
    for (auto _ : state) {
        const PageSpec spec = builder.page(MONDAY, strings);
        benchmark::DoNotOptimize(dayPageContent(spec.dayPage, strings, navRooms));
    }
}

} // namespace

BENCHMARK(pageAndDayListOfAFullDay)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
