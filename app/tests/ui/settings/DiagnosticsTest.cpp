/*
 * Checks the diagnostics text that is put together from a set of sources, some plain values and
 * some asynchronous reads. One helper supplies a complete set of sources; the tests run the
 * collecting task to its end and look at the lines or at the exception. Failures are not treated
 * alike: a failing read of the auto-setup group becomes "none", while a failing week type ends the
 * whole text.
 */
#include "ui/settings/Diagnostics.h"

#include "../../data/model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "platform/failures/Failures.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

// The schedule reader keeps its week inside the lambda object, so the sources have to outlive the
// task that reads them.
DiagnosticsSources storedSources()
{
    CachedSchedule week;
    week.group = {42, u"ИВТ-21"_s};
    // Only the number of days is reported, hence "days=6" from six empty ones; the three default
    // calendar entries below likewise give "weekCalendar=3".
    week.schedule.days.resize(6);
    week.cachedAt = 1750000000123;
    return DiagnosticsSources{
        .platform = u""_s,
        .device = u""_s,
        .settings = {ThemeMode::CUSTOM, AppLanguage::AR},
        .analyticsEnabled = false,
        .notifications = {true, 45, false, 5},
        .subject = []() -> platform::Task<std::optional<ScheduleSubject>> {
            co_return ScheduleSubject::FullTimeGroup{42, u"ИВТ-21"_s};
        },
        .schedule = [week]() -> platform::Task<std::optional<CachedSchedule>> { co_return week; },
        .weekType = []() -> platform::Task<WeekType> { co_return WeekType::DENOMINATOR; },
        .weekCalendar = []() -> platform::Task<std::optional<QList<WeekCalendarEntry>>> {
            co_return QList<WeekCalendarEntry>(3);
        },
        .calendar = std::nullopt,
        .curriculum = std::nullopt,
        .autoSetupGroup = []() -> platform::Task<std::optional<QString>> {
            throw platform::IllegalState("unreadable");
            // Never reached, but a co_return makes the lambda a coroutine: the exception then
            // travels through the task instead of leaving the call itself.
            co_return std::nullopt;
        },
    };
}

TEST(DiagnosticsTest, EmptyValuesDropTheirLinesAndAFailingAutoSetupReadReadsAsNone)
{
    const QStringList lines = runTask(collectDiagnostics(storedSources())).split(u'\n');
    // The first line is skipped and not checked. The empty platform and device would otherwise
    // have lines of their own among these.
    EXPECT_EQ(lines.mid(1), (QStringList{u"net=unknown"_s, u"lang=ar"_s, u"theme=CUSTOM"_s, u"analytics=false"_s,
                                         u"notifications=first=true/45 gap=false/5"_s, u"subject=group ИВТ-21 (42)"_s,
                                         u"schedule=group=42 days=6 cachedAt=1750000000123"_s,
                                         u"weekType=DENOMINATOR"_s, u"weekCalendar=3"_s, u"calendar=none"_s,
                                         u"curriculum=none"_s, u"autoSetupGroup=none"_s}));
}

TEST(DiagnosticsTest, AFailingStoredWeekReadEndsTheText)
{
    DiagnosticsSources sources = storedSources();
    // Replaces one reader and leaves the others working, so the exception can only come from here.
    sources.weekType = []() -> platform::Task<WeekType> {
        throw platform::IllegalState("unreadable");
        co_return WeekType::UNKNOWN;
    };
    EXPECT_THROW(runTask(collectDiagnostics(sources)), platform::IllegalState);
}

} // namespace
} // namespace vintari
