/*
 * Checks how the application's container builds, shares and publishes its collaborators. The
 * fixture installs a container pointed at the demo site and a temporary sandbox, and each test
 * reads collaborators from it as the application would. Collaborators are built on first read, so
 * the order of calls matters: settings the analytics client depends on have to be stored before
 * analytics() is first called. Events are checked through the site's request log, after the client
 * has been told to post what it holds.
 */
#include "di/AppDependencies.h"

#include "ContainerFixture.h"
#include "analytics/Analytics.h"
#include "data/analytics/AnalyticsClient.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "platform/async/Scope.h"
#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <array>
#include <latch>
#include <thread>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

class AppDependenciesTest : public test::ContainerFixture {};

TEST_F(AppDependenciesTest, ThreadsReadingACollaboratorAtOnceGetOneInstanceBuiltOnItsOwnCollaborators)
{
    std::array<ScheduleRepository *, 4> seen{};
    // The latch holds the four threads until the last has arrived, so their first reads fall
    // together. Without it the first thread could finish building before the others start, and the
    // race would go untested.
    std::latch start(seen.size());
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own element, so the array needs no lock, and it is read after the joins.
        readers.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &container->scheduleRepository();
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    for (ScheduleRepository *repository : seen)
        EXPECT_EQ(repository, &container->scheduleRepository());

    // The repository reads its week through the container's site client on the demo site.
    EXPECT_EQ(container->veltApi().baseUrl(), baseUrl() + u"/tplan/tasks/"_s);
    EXPECT_EQ(container->reserveApi().api(), baseUrl() + u"/api"_s);
    EXPECT_FALSE(runTask(container->scheduleRepository().refreshGroups()).isEmpty());
}

TEST_F(AppDependenciesTest, AnalyticsThatCannotBeBuiltFailsItsReaderAndIsTriedAgainOnTheNextRead)
{
    const QString documents = sandbox.path() + u"/Documents"_s;
    // Building the analytics client needs the Documents folder, so removing it makes the build
    // fail, and putting it back later lets the next read succeed.
    ASSERT_TRUE(QDir(documents).removeRecursively());

    EXPECT_ANY_THROW((void)container->analytics());
    // With no client to be had, track() must swallow the failure and the event is lost. That is
    // why a single menu_open is expected at the end, the later one with a screen and extras.
    track(u"menu_open"_s);
    EXPECT_ANY_THROW((void)container->analytics());

    ASSERT_TRUE(QDir().mkpath(documents));
    // Consent is stored before the read that finally builds the client, since the client takes it
    // once, while being built.
    runTask(container->settingsRepository().setShareAnalytics(true));
    track(u"menu_open"_s, u"Settings"_s, extraOf({{"from", "tab"}}));
    const QString anonymousId = runTask(container->settingsRepository().getOrCreateAnonymousId());

    const platform::json::Json events = postedEvents();
    ASSERT_EQ(events.size(), 1u);
    const platform::json::Json &event = events.at(0);
    EXPECT_EQ(event.at("name"), "menu_open");
    EXPECT_EQ(event.at("screen"), "Settings");
    EXPECT_EQ(event.at("extra"), platform::json::Json::parse(R"({"from": "tab"})"));
    EXPECT_EQ(event.at("app"), "ios");
    EXPECT_EQ(event.at("appVersion"), "1.0.1");
    EXPECT_EQ(event.at("anonymousId"), anonymousId.toStdString());
    EXPECT_TRUE(QString::fromStdString(event.at("platform").get<std::string>()).startsWith(u"iOS "_s));
}

// Building the client puts an anonymous id in the store if there is none, so one can be read back
// here. Consent is copied at that moment: turning it on in the store afterwards leaves this client
// disabled.
TEST_F(AppDependenciesTest, AnalyticsIsBuiltOnTheStoredIdAndConsentReadOnce)
{
    runTask(container->settingsRepository().setShareAnalytics(false));
    AnalyticsClient &client = container->analytics();
    EXPECT_FALSE(client.enabled());
    const std::optional<QString> storedId =
        container->dataStore().snapshot().get(SettingsRepository::ANONYMOUS_ID);
    ASSERT_TRUE(storedId.has_value());
    EXPECT_EQ(client.anonymousId(), *storedId);

    // Later changes of the store reach the client only through setEnabled.
    runTask(container->settingsRepository().setShareAnalytics(true));
    EXPECT_EQ(&container->analytics(), &client);
    EXPECT_FALSE(client.enabled());
    // An event tracked while the client is disabled is dropped, not held back: after
    // setEnabled(true) only "counted" is posted.
    track(u"ignored"_s);
    container->analytics().setEnabled(true);
    track(u"counted"_s);
    const platform::json::Json events = postedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(0).at("name"), "counted");
}

TEST_F(AppDependenciesTest, MakingTheAnalyticsClientHandlesNoOtherEvent)
{
    // Handled inside the client's set-up, a waiting call that asked for the client again would find it
    // half made.
    bool handled = false;
    // A queued call runs when the event loop next turns. If analytics() ran a nested loop while
    // building, the flag would already be set when it returns.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
    (void)container->analytics();
    EXPECT_FALSE(handled);
    // The queued lambda refers to a local variable, so it has to run before the test returns.
    waitUntil([&] { return handled; });
}

TEST_F(AppDependenciesTest, QmlSeesTheNavigatorStateAndTheSiteStatusChange)
{
    // The spies are attached before anything can change, so no notification is missed.
    QSignalSpy availableChanged(container.get(), &AppDependencies::navAvailableChanged);
    QSignalSpy roomsChanged(container.get(), &AppDependencies::navRoomsChanged);
    EXPECT_FALSE(container->property("navAvailable").toBool());
    EXPECT_FALSE(container->property("veltDown").toBool());

    runTask(container->awaitNavAvailability());
    waitUntil([&] { return container->property("navAvailable").toBool(); });
    EXPECT_TRUE(container->navAvailable().value());

    // Invoked by name, as QML would reach it, so the method must stay invokable; the second call
    // goes through C++. A room the navigator does not know is recorded as false instead of being
    // left out, which tells "unknown" from "not asked yet".
    QMetaObject::invokeMethod(container.get(), "requestNavRoom", Q_ARG(QString, u"ауд. 2-207"_s));
    container->requestNavRoom(u"ауд. 9-999"_s);
    waitUntil([&] { return container->property("navRooms").toMap().size() == 2; });
    EXPECT_EQ(container->property("navRooms").toMap(),
              (QVariantMap{{u"ауд. 2-207"_s, true}, {u"ауд. 9-999"_s, false}}));
    waitUntil([&] { return !availableChanged.isEmpty() && !roomsChanged.isEmpty(); });

    // The site is down: the group list comes from the backup and the flag reaches QML.
    QSignalSpy veltDownChanged(container.get(), &AppDependencies::veltDownChanged);
    // Only the site's own paths fail. The backup under /api still answers, so refreshGroups()
    // succeeds and the flag is the one sign that the site is down.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    (void)runTask(container->scheduleRepository().refreshGroups());
    waitUntil([&] { return !veltDownChanged.isEmpty(); });
    EXPECT_TRUE(container->property("veltDown").toBool());
}

TEST_F(AppDependenciesTest, TheInstalledContainerIsTheProcessWideOneUntilItGoes)
{
    EXPECT_EQ(&AppDependencies::instance(), container.get());
    {
        // Destroying an installed container withdraws it but does not bring back the one installed
        // before it. Code that installs a second container for a while must install the first
        // again itself.
        AppDependencies other(AppDependencies::Config::fromBuild());
        AppDependencies::install(&other);
        EXPECT_EQ(&AppDependencies::instance(), &other);
    }
    EXPECT_NE(&AppDependencies::instance(), container.get());
}

} // namespace
} // namespace vintari
