/*
 * Checks the state holder behind the menu without any QML, driving it through its public calls and
 * reading back its observable values and the events that reach the test site. Holders are built
 * over the repositories of the fixture's container, so several holders in one test share the same
 * store, analytics client and site. Work begun by a call finishes later, which is why the tests
 * wait on a value or a request count before they compare. Failures are provoked by an overridden
 * diagnostics source, a fault set on the site, or a removed directory.
 */
#include "ui/settings/SettingsViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "../../di/ContainerFixture.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "platform/prefs/PreferencesStore.h"
#include "ui/settings/MenuRules.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Json;
using test::runTask;
using test::waitUntil;

// Nothing stored but what a test puts there; every collaborator from the test's container.
class SettingsViewModelTest : public test::ContainerFixture {
protected:
    // The application has its analytics client long before the menu opens (it reports its start);
    // built here first, so that no test waits inside the client's blocking first read.
    template <class Holder = SettingsViewModel> [[nodiscard]] std::unique_ptr<Holder> menu()
    {
        (void)container->analytics();
        // The template lets a derived holder be built from the same collaborators. The clock
        // stands still at noon on 10 June 2025 in VeltTimeZone(), so today() does not depend on
        // the machine's date.
        return std::make_unique<Holder>(container->settingsRepository(), container->scheduleRepository(),
                                        container->calendarRepository(), container->curriculumRepository(),
                                        Clock::fixed(QDateTime(QDate(2025, 6, 10), QTime(12, 0), VeltTimeZone())
                                                         .toMSecsSinceEpoch()));
    }

    // The posted events of that name, oldest first.
    [[nodiscard]] QList<Json> posted(const std::string &name)
    {
        QList<Json> found;
        for (const Json &event : postedEvents())
            if (event.value("name", "") == name)
                found.append(event);
        return found;
    }

    static void waitForOutcome(SettingsViewModel &holder)
    {
        // No value means the task has not started yet, so it is waited through just like SENDING.
        // An outcome left from an earlier report ends the wait at once; a test that sends again
        // needs resetBugReportState() or a new holder.
        waitUntil([&] {
            const auto state = holder.bugReportState().value();
            return state && *state != SettingsViewModel::BugReportState::SENDING;
        });
    }
};

// A holder whose stored week cannot be read.
class BrokenWeekMenu : public SettingsViewModel {
public:
    using SettingsViewModel::SettingsViewModel;

protected:
    DiagnosticsSources diagnosticsSources() override
    {
        DiagnosticsSources sources = SettingsViewModel::diagnosticsSources();
        // The co_return after the throw is not reached but makes the lambda a coroutine, so the
        // exception is raised inside the task; without it the lambda would throw at the call
        // itself. The other sources stay those of the base class.
        sources.schedule = []() -> platform::Task<std::optional<CachedSchedule>> {
            throw platform::IllegalState("store unreadable");
            co_return std::nullopt;
        };
        return sources;
    }
};

TEST_F(SettingsViewModelTest, AReportWithNothingStoredCarriesTheFifteenLinesInOrder)
{
    const auto holder = menu();
    holder->sendBugReport(u"Week is empty"_s, true, u"me@example.org"_s);
    EXPECT_EQ(holder->bugReportState().value(), std::nullopt) << "the report starts as a task";
    waitForOutcome(*holder);
    EXPECT_EQ(holder->bugReportState().value(), SettingsViewModel::BugReportState::SENT);

    const QList<Json> reports = posted("bug_report");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].at("errorMessage"), "Week is empty");
    EXPECT_EQ(reports[0].at("screen"), "Settings");
    EXPECT_EQ(reports[0].at("extra").at("contact"), "me@example.org");
    const QStringList lines = QString::fromStdString(reports[0].at("stackTrace").get<std::string>()).split(u'\n');
    // The diagnostics travel as lines in stackTrace. Only the part before the first equals sign is
    // the key, so notifications=first=false/30 gap=false/10 gives notifications.
    QStringList keys;
    for (const QString &line : lines)
        keys.append(line.section(u'=', 0, 0));
    EXPECT_EQ(keys, (QStringList{u"app"_s, u"platform"_s, u"device"_s, u"net"_s, u"lang"_s, u"theme"_s,
                                 u"analytics"_s, u"notifications"_s, u"subject"_s, u"schedule"_s, u"weekType"_s,
                                 u"weekCalendar"_s, u"calendar"_s, u"curriculum"_s, u"autoSetupGroup"_s}));
    // The app, platform and device lines are left out of the exact comparison, which starts at net
    // and covers the other twelve.
    EXPECT_EQ(lines.mid(3), (QStringList{u"net=unknown"_s, u"lang=ru"_s, u"theme=DARK"_s, u"analytics=true"_s,
                                         u"notifications=first=false/30 gap=false/10"_s, u"subject=none"_s,
                                         u"schedule=none"_s, u"weekType=UNKNOWN"_s, u"weekCalendar=0"_s,
                                         u"calendar=none"_s, u"curriculum=none"_s, u"autoSetupGroup=none"_s}));
    EXPECT_TRUE(lines[0].startsWith(u"app=1.0.1 ("_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"platform=iOS "_s)) << lines[1].toStdString();
}

// An unreadable source drops the whole diagnostics block, not just its own line, yet the report
// still ends as SENT. An empty contact and one of a single space both leave extra out.
TEST_F(SettingsViewModelTest, WithoutDiagnosticsOrWithAnUnreadableWeekTheReportStillGoesOut)
{
    const auto plain = menu();
    plain->sendBugReport(u"one"_s, false, u""_s);
    waitForOutcome(*plain);
    const auto broken = menu<BrokenWeekMenu>();
    broken->sendBugReport(u"two"_s, true, u" "_s);
    waitForOutcome(*broken);
    EXPECT_EQ(broken->bugReportState().value(), SettingsViewModel::BugReportState::SENT);

    const QList<Json> reports = posted("bug_report");
    ASSERT_EQ(reports.size(), 2);
    for (const Json &report : reports) {
        EXPECT_FALSE(report.contains("stackTrace")) << report.dump();
        EXPECT_FALSE(report.contains("extra")) << report.dump();
    }
}

TEST_F(SettingsViewModelTest, TwoReportsAtOnceBothGoOutAndARefusedOneEndsFailed)
{
    const auto holder = menu();
    holder->sendBugReport(u"first"_s, true, u""_s);
    holder->sendBugReport(u"second"_s, false, u""_s);
    // Each report goes out in a request of its own, so two are awaited; one finished outcome would
    // not show that both left.
    waitUntil([&] { return site().requests(u"POST"_s, u"/api/_events"_s).size() == 2; });
    waitForOutcome(*holder);
    EXPECT_EQ(holder->bugReportState().value(), SettingsViewModel::BugReportState::SENT);
    holder->resetBugReportState();
    EXPECT_EQ(holder->bugReportState().value(), std::nullopt);

    // A holder of its own: the second report's own outcome may still land on the first holder.
    site().setFault({.prefix = u"/api/_events"_s, .cutAfter = 0});
    const auto refused = menu();
    refused->sendBugReport(u"third"_s, false, u""_s);
    waitForOutcome(*refused);
    EXPECT_EQ(refused->bugReportState().value(), SettingsViewModel::BugReportState::FAILED);
}

TEST_F(SettingsViewModelTest, TurningTheConsentOffReportsItOnceThenNothingIsQueuedUntilItIsOnAgain)
{
    const auto holder = menu();
    holder->setShareAnalytics(false);
    // The client has to be off before the ignored event is queued, or that event could still go
    // out and fail the loop below.
    waitUntil([&] { return !container->analytics().enabled(); });
    waitUntil([&] { return !holder->shareAnalytics().value(); });
    container->analytics().event(u"ignored"_s);
    holder->setShareAnalytics(true);
    waitUntil([&] { return holder->shareAnalytics().value(); });
    waitUntil([&] { return site().requests(u"POST"_s, u"/api/_events"_s).size() == 2; });

    QList<Json> changes;
    for (const Json &event : postedEvents()) {
        EXPECT_NE(event.value("name", ""), "ignored");
        changes.append(event);
    }
    // The loop takes in every posted event, not just those of one name, so two means nothing else
    // was sent. The report of turning off is among them, so it was queued before the client
    // stopped.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].at("name"), "share_analytics_changed");
    EXPECT_EQ(changes[0].at("screen"), "Settings");
    EXPECT_EQ(changes[0].at("extra"), Json({{"enabled", false}}));
    EXPECT_EQ(changes[1].at("extra"), Json({{"enabled", true}}));
    EXPECT_TRUE(container->analytics().enabled());
}

TEST_F(SettingsViewModelTest, AFailedConsentWriteEndsItsTaskBeforeTheClientHearsOfIt)
{
    const auto holder = menu();
    waitUntil([&] { return holder->shareAnalytics().value(); });
    ASSERT_TRUE(container->analytics().enabled());
    // With the directory gone both writes below fail, which the checks at the end see as values
    // that have not moved.
    ASSERT_TRUE(QDir(sandbox.path() + u"/Documents"_s).removeRecursively());
    holder->setShareAnalytics(false);
    holder->setNotificationSettings(NotificationSettings{true, 45});
    // A failed write changes no value that could be awaited, so the tasks get a fixed 100 ms to
    // end.
    runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(100)); }());
    EXPECT_TRUE(container->analytics().enabled());
    EXPECT_TRUE(holder->shareAnalytics().value());
    EXPECT_EQ(holder->notificationSettings().value(), NotificationSettings{});
}

TEST_F(SettingsViewModelTest, TheMenuShowsTheStoredExamStateOfAnyGroupAndFollowsTheStore)
{
    const CachedExamSchedule stored{77, ExamScheduleState::NotYet{QDate(2025, 7, 1)}, 1};
    container->dataStore().edit([&](platform::MutablePreferences &contents) {
        contents.set(ScheduleRepository::CACHED_EXAMS, platform::json::encode(stored, platform::json::Defaults::Omit));
    });
    const auto holder = menu();
    // The texts come from the strings handed to menu(), so English is expected here although the
    // language with nothing stored is ru.
    const Strings strings = stringsEn();
    waitUntil([&] { return holder->examState().value().has_value(); });
    EXPECT_EQ(holder->examState().value(), stored.state);

    holder->setNotificationSettings(NotificationSettings{true, 45, false, 10});
    waitUntil([&] { return holder->notificationSettings().value().firstLessonMinutes == 45; });
    runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::ExtramuralGroup{u"ЗЭ-21"_s}));
    waitUntil([&] { return holder->selectedSubject().value().has_value(); });
    runTask(container->settingsRepository().setCenterAction(CenterAction::COMPARE));
    waitUntil([&] { return holder->settings().value().centerAction == CenterAction::COMPARE; });

    // The texts are put together from what the holder has at the moment of the call, so each
    // change above is awaited before this line.
    const MenuTexts texts = holder->menu(strings, holder->today()).value<MenuTexts>();
    EXPECT_EQ(texts.examSubtitle, QString(strings.examsAvailableFromShort).replace(u"{date}"_s, u"01.07.2025"_s));
    EXPECT_EQ(texts.subjectName, u"ЗЭ-21"_s);
    EXPECT_EQ(texts.themeLabel, strings.themeDark);
    EXPECT_EQ(texts.calendarSubtitle, strings.academicCalendarNotConfigured);
    EXPECT_EQ(texts.center.icon, Drawables::ms_compare_arrows());
    EXPECT_EQ(texts.center.title, strings.compareTitle);
    EXPECT_EQ(holder->today(), QDate(2025, 6, 10));
}

} // namespace
} // namespace vintari
