/*
 * Checks a notification centre shaped after Apple's UserNotifications API. An added request stays
 * pending until its interval has passed and then moves to the delivered list, and tests poll these
 * two lists through small helpers. Later tests cover authorization and delivery over D-Bus. For
 * the latter, a fixture starts a private message bus and registers a fake desktop service on it,
 * which records what the centre sends.
 */
#include "platform/ios/usernotifications/UNUserNotificationCenter.h"
#include "platform/failures/Failures.h"

#include "AsyncTestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QThreadPool>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

using namespace ios;

namespace {

// The trigger does not repeat, so tests may pass intervals of a few hundredths of a second; a
// repeating one needs at least 60.
UNNotificationRequest request(const QString &identifier, const QString &title, double seconds)
{
    UNMutableNotificationContent content;
    content.title = title;
    content.body = QStringLiteral("09:00-10:30 · 101");
    content.sound = UNNotificationSound::defaultSound();
    return UNNotificationRequest::requestWithIdentifier(
        identifier, content, UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(seconds, false));
}

// Returns a local that the handler fills by reference, so it depends on the centre calling the
// handler before the getter returns. A handler called later would leave the result empty and write
// to a dead variable.
QList<UNNotificationRequest> pendingOf(const UNUserNotificationCenter &center)
{
    QList<UNNotificationRequest> pending;
    center.getPendingNotificationRequestsWithCompletionHandler(
        [&](QList<UNNotificationRequest> requests) { pending = std::move(requests); });
    return pending;
}

// Depends on the handler running within the call, as the helper for pending requests does. Titles
// keep the order in which the centre reports the notifications.
QStringList deliveredTitlesOf(const UNUserNotificationCenter &center)
{
    QStringList titles;
    center.getDeliveredNotificationsWithCompletionHandler([&](const QList<UNNotification> &notifications) {
        for (const UNNotification &notification : notifications)
            titles.append(notification.request.content().title);
    });
    return titles;
}

QStringList titlesOf(const QList<UNNotificationRequest> &requests)
{
    QStringList titles;
    for (const UNNotificationRequest &request : requests)
        titles.append(request.content().title);
    return titles;
}

} // namespace

TEST(UNUserNotificationCenterTest, TriggersRefuseIntervalsThePhoneRefuses)
{
    struct Case {
        double seconds;
        bool repeats;
        bool accepted;
    };
    // An interval must be above zero, and a repeating one must also be at least 60 seconds. The
    // pair 59.9 and 60 pins that limit, and 0.5 shows that it does not apply to a single shot.
    for (const Case &c : {Case{0.5, false, true}, Case{0, false, false}, Case{-1, false, false},
                          Case{59.9, true, false}, Case{60, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.repeats ? " repeating" : ""));
        if (c.accepted)
            EXPECT_EQ(UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(c.seconds, c.repeats)
                          .timeInterval(),
                      c.seconds);
        else
            EXPECT_THROW(
                (void)UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(c.seconds, c.repeats),
                platform::IllegalArgument);
    }
}

TEST(UNUserNotificationCenterTest, ARequestWithAPendingIdentifierReplacesIt)
{
    UNUserNotificationCenter center;
    center.addNotificationRequest(request("1000", "Физика", 3600));
    center.addNotificationRequest(request("1001", "История", 3600));
    center.addNotificationRequest(request("1000", "Химия", 7200));

    const QList<UNNotificationRequest> pending = pendingOf(center);
    ASSERT_EQ(pending.size(), 2);
    // The replaced request still comes first although it is now due at 7200, after the other one
    // at 3600, so the list is not ordered by due time.
    EXPECT_EQ(pending[0].identifier(), "1000");
    EXPECT_EQ(pending[0].content().title, "Химия");
    EXPECT_EQ(pending[0].trigger().timeInterval(), 7200);
    EXPECT_EQ(pending[1].content().title, "История");
}

TEST(UNUserNotificationCenterTest, ARequestFiresAtItsTimeAndLeavesTheLaterOnesPending)
{
    UNUserNotificationCenter center;
    // The later request is added first, so firing in the order of adding would deliver the wrong
    // one.
    center.addNotificationRequest(request("1001", "later", 3600));
    center.addNotificationRequest(request("1000", "soon", 0.05));

    vintari::test::waitUntil([&] { return !deliveredTitlesOf(center).isEmpty(); });
    EXPECT_EQ(deliveredTitlesOf(center), QStringList{"soon"});
    EXPECT_EQ(titlesOf(pendingOf(center)), QStringList{"later"});
}

TEST(UNUserNotificationCenterTest, RemovedRequestsNeverFireAndDeliveredOnesStay)
{
    UNUserNotificationCenter center;
    center.addNotificationRequest(request("1000", "first", 0.01));
    vintari::test::waitUntil([&] { return !deliveredTitlesOf(center).isEmpty(); });

    center.addNotificationRequest(request("1001", "removed", 0.05));
    center.removeAllPendingNotificationRequests();
    EXPECT_TRUE(pendingOf(center).isEmpty());
    // Due after the removed request would have been (0.1 against 0.05 seconds), so by the time
    // this one is delivered, a removal that had not worked should have shown up as an extra title.
    center.addNotificationRequest(request("1002", "kept", 0.1));
    vintari::test::waitUntil([&] { return deliveredTitlesOf(center).size() == 2; });

    EXPECT_EQ(deliveredTitlesOf(center), (QStringList{"first", "kept"}));
    EXPECT_TRUE(pendingOf(center).isEmpty());
}

TEST(UNUserNotificationCenterTest, RequestsAddedFromManyThreadsAllFire)
{
    UNUserNotificationCenter center;
    constexpr int threads = 8;
    constexpr int perThread = 50;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int t = 0; t < threads; ++t) {
        pool.start([&center, t] {
            // Identifiers run from 0 to 399 without overlap: thread 2 takes 100 to 149, for
            // example. A repeated one would replace a pending request and the total would fall
            // short of 400.
            for (int i = 0; i < perThread; ++i)
                center.addNotificationRequest(request(QString::number(t * perThread + i), "r", 0.01));
        });
    }
    pool.waitForDone();

    vintari::test::waitUntil([&] { return deliveredTitlesOf(center).size() == threads * perThread; });
    // The count alone could hide one request delivered twice and another lost. Collecting
    // identifiers in a set rules that out, since 400 distinct ones are needed.
    QSet<QString> identifiers;
    center.getDeliveredNotificationsWithCompletionHandler([&](const QList<UNNotification> &notifications) {
        for (const UNNotification &notification : notifications)
            identifiers.insert(notification.request.identifier());
    });
    EXPECT_EQ(identifiers.size(), threads * perThread);
    EXPECT_TRUE(pendingOf(center).isEmpty());
}

TEST(UNUserNotificationCenterTest, AnUndeterminedAnswerIsGrantedAndADenialDropsLaterRequests)
{
    UNUserNotificationCenter center;
    const unsigned all = UNAuthorizationOptionAlert | UNAuthorizationOptionSound | UNAuthorizationOptionBadge;
    // Starts empty, so a handler that was never called would not pass for either answer.
    std::optional<bool> granted;
    center.requestAuthorizationWithOptions(all, [&](bool answer, const std::optional<NSError> &error) {
        granted = answer;
        EXPECT_FALSE(error);
    });
    EXPECT_EQ(granted, true);
    EXPECT_EQ(center.authorizationStatus(), UNAuthorizationStatus::Authorized);
    center.addNotificationRequest(request("1000", "kept", 3600));

    // A denial affects only requests added afterwards. The one already pending stays in the list,
    // and the later add is dropped without an exception.
    center.setAuthorizationStatus(UNAuthorizationStatus::Denied);
    center.requestAuthorizationWithOptions(UNAuthorizationOptionAlert,
                                           [&](bool answer, const std::optional<NSError> &) { granted = answer; });
    EXPECT_EQ(granted, false);
    center.addNotificationRequest(request("1001", "dropped", 3600));

    // The three flags of the first call combine to 7. The second call is recorded too, although
    // its answer was a refusal.
    EXPECT_EQ(center.requestedAuthorizationOptions(), (QList<unsigned>{7u, UNAuthorizationOptionAlert}));
    EXPECT_EQ(titlesOf(pendingOf(center)), QStringList{"kept"});
}

TEST(UNUserNotificationCenterTest, WithoutABusAFiredRequestIsOnlyRecorded)
{
    // No socket exists at this address, so the bus connection cannot succeed. The request must
    // still fire and be listed as delivered.
    UNUserNotificationCenter center(QStringLiteral("unix:path=/nonexistent/vintari-test-bus"));
    center.addNotificationRequest(request("1000", "Физика", 0.01));
    vintari::test::waitUntil([&] { return !deliveredTitlesOf(center).isEmpty(); });
    EXPECT_EQ(deliveredTitlesOf(center), QStringList{"Физика"});
}

namespace {

// The desktop's notification service as far as the centre talks to it; it keeps every Notify call.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString appName;
        QString summary;
        QString body;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    QStringList capabilities;
    QList<Call> calls;

public slots:
    QStringList GetCapabilities() { return capabilities; }

    // QtDBus derives the method's D-Bus signature from these parameter types and their order, so
    // the unnamed ones must stay even though the tests do not look at them.
    uint Notify(const QString &appName, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int expireTimeout)
    {
        calls.append(Call{appName, summary, body, hints, expireTimeout});
        // Counted after the append, so the first id is 1; the notification protocol does not allow
        // zero as an id.
        return uint(calls.size());
    }
};

// A message bus of the test's own, so that nothing reaches the desktop of whoever runs the tests.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Skipping inside SetUp also keeps the test body from running, so a machine without the
        // daemon reports a skip instead of a failure.
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        // With --nofork the daemon stays a direct child of this process, so killing that child
        // stops the bus. The address it prints is how clients find it.
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
        ASSERT_TRUE(bus_.waitForStarted());
        // Output may arrive in pieces, so this waits for a complete line. Using half an address
        // would make the connection fail.
        while (!bus_.canReadLine())
            ASSERT_TRUE(bus_.waitForReadyRead(10000)) << "dbus-daemon printed no address";
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();

        QDBusConnection server = QDBusConnection::connectToBus(address_, serverName);
        ASSERT_TRUE(server.isConnected());
        // The object is registered before the service name, so a client that sees the name can
        // already call the object behind it.
        ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service_,
                                          QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void TearDown() override
    {
        // GoogleTest runs this after a skipped or failed SetUp too, when there may be no
        // connection and no running daemon. These calls then have nothing to do.
        QDBusConnection::disconnectFromBus(serverName);
        bus_.kill();
        bus_.waitForFinished();
    }

    // Qt keeps connections under their names, so connecting and disconnecting must use the same
    // one.
    static inline const QString serverName = QStringLiteral("fake-notification-service");
    QProcess bus_;
    QString address_;
    FakeNotificationService service_;
};

} // namespace

TEST_F(PrivateBusTest, AFiredRequestShowsOnTheDesktopWithItsBodyAsTheServiceReadsIt)
{
    struct Case {
        QStringList capabilities;
        QString shownBody;
    };
    // A service that announces body-markup would parse the body as markup, so the centre must
    // escape it: "R&D <1>" becomes "R&amp;D &lt;1&gt;". Without that capability the same escapes
    // would appear literally, so the text has to arrive unchanged.
    for (const Case &c : {Case{{QStringLiteral("body")}, QStringLiteral("R&D <1> · 101")},
                          Case{{QStringLiteral("body"), QStringLiteral("body-markup")},
                               QStringLiteral("R&amp;D &lt;1&gt; · 101")}}) {
        SCOPED_TRACE(c.capabilities.join(' ').toStdString());
        // Set before the centre is created, so it finds this round's capabilities whenever it asks
        // for them.
        service_.capabilities = c.capabilities;
        // Calls from the previous round would end the wait below at once and spoil the check for
        // exactly one call.
        service_.calls.clear();
        UNUserNotificationCenter center(address_);
        UNMutableNotificationContent content;
        content.title = QStringLiteral("Физика");
        content.body = QStringLiteral("R&D <1> · 101");
        content.sound = UNNotificationSound::defaultSound();
        center.addNotificationRequest(UNNotificationRequest::requestWithIdentifier(
            "1000", content, UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(0.01, false)));

        // The fake service lives in this thread, so its slot can only run while the wait lets the
        // thread process events.
        vintari::test::waitUntil([&] { return !service_.calls.isEmpty(); });
        ASSERT_EQ(service_.calls.size(), 1);
        const FakeNotificationService::Call &call = service_.calls.first();
        EXPECT_EQ(call.appName, QCoreApplication::applicationName());
        EXPECT_EQ(call.summary, "Физика");
        EXPECT_EQ(call.body, c.shownBody);
        // The default sound of the content travels as a named sound in the hints.
        EXPECT_EQ(call.hints.value("sound-name").toString(), "message-new-instant");
        // In the notification protocol, -1 leaves the display time to the desktop.
        EXPECT_EQ(call.expireTimeout, -1);
        EXPECT_EQ(deliveredTitlesOf(center), QStringList{"Физика"});
    }
}

#include "UNUserNotificationCenterTest.moc"
