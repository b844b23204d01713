/*
 * Schedules notifications inside the process and shows them through the desktop's notification
 * service over D-Bus. A request goes into a mutex-guarded pending list, and a single-shot timer on
 * the application's thread waits for the earliest deadline; when it fires, due entries move to the
 * delivered list and are sent. The mutex is not recursive, so arm() and the completion handlers
 * run only after it is released, and a handler may call back into the centre.
 */
#include "UNUserNotificationCenter.h"

#include "platform/failures/Failures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace ios {

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// About thirty years: far enough for any reminder, small enough for the deadline's nanoseconds.
constexpr double longestInterval = 1e9;

void notify(QDBusConnection bus, const UNMutableNotificationContent &content, bool bodyIsMarkup)
{
    QVariantMap hints;
    if (content.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage message = QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                                          notificationsService, QStringLiteral("Notify"));
    // The argument types must match Notify's signature, hence uint and qint32: 0 replaces no
    // earlier notification and -1 leaves the expiry to the service. Only the body is escaped, so
    // that "a < b" is not taken for the start of a tag.
    message << QCoreApplication::applicationName() << uint(0) << QString() << content.title
            << (bodyIsMarkup ? content.body.toHtmlEscaped() : content.body) << QStringList() << hints
            << qint32(-1);
    bus.send(message);
}

} // namespace

UNNotificationSound UNNotificationSound::defaultSound()
{
    return UNNotificationSound(QStringLiteral("default"));
}

UNTimeIntervalNotificationTrigger
UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(double timeInterval, bool repeats)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(timeInterval > 0))
        throw platform::IllegalArgument("time interval must be greater than 0");
    if (repeats && timeInterval < 60)
        throw platform::IllegalArgument("time interval must be at least 60 if repeating");
    return UNTimeIntervalNotificationTrigger(timeInterval, repeats);
}

UNNotificationRequest UNNotificationRequest::requestWithIdentifier(QString identifier,
                                                                   UNMutableNotificationContent content,
                                                                   UNTimeIntervalNotificationTrigger trigger)
{
    return UNNotificationRequest(std::move(identifier), std::move(content), trigger);
}

struct UNUserNotificationCenter::State {
    struct Pending {
        UNNotificationRequest request;
        QDeadlineTimer deadline;
    };

    QString busAddress;
    QString connectionName;
    // Both live on the main thread; the host is the context of everything that runs there.
    QObject *host = nullptr;
    QTimer *timer = nullptr;

    // Guards the members below it. Those above are set in the constructor and only read
    // afterwards, so they need no lock.
    mutable QMutex mutex;
    QList<Pending> pending;
    QList<UNNotification> delivered;
    UNAuthorizationStatus authorization = UNAuthorizationStatus::NotDetermined;
    QList<unsigned> requestedOptions;

    static void armOnMain(const std::shared_ptr<State> &state)
    {
        // Runs at once when the caller is on the host's thread and is queued otherwise. As arm()
        // locks the mutex, the caller must have released it. The weak pointer covers a queued call
        // that outlives the state.
        QMetaObject::invokeMethod(state->host, [weak = std::weak_ptr<State>(state)] {
            if (const auto alive = weak.lock())
                alive->arm();
        });
    }

    // Main thread: the timer waits for the earliest deadline, or stops when nothing is pending.
    void arm()
    {
        std::optional<qint64> next;
        {
            QMutexLocker lock(&mutex);
            for (const Pending &entry : std::as_const(pending))
                next = std::min(next.value_or(LLONG_MAX), entry.deadline.remainingTime());
        }
        // An overdue entry gives 0 and fires as soon as the event loop turns. The timer takes an
        // int, at most 2147483647 ms or about 24.8 days: for a reminder in 30 days it wakes early,
        // fireDue() finds nothing expired, and arm() waits for the rest.
        if (next)
            timer->start(int(std::clamp<qint64>(*next, 0, INT_MAX)));
        else
            timer->stop();
    }

    // Main thread.
    void fireDue()
    {
        // Due requests are copied out and shown once the lock is released, so no D-Bus work
        // happens under the mutex. An entry counts as delivered even when show() finds no bus.
        QList<UNNotificationRequest> due;
        {
            QMutexLocker lock(&mutex);
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (auto it = pending.begin(); it != pending.end();) {
                if (it->deadline.hasExpired()) {
                    delivered.append(UNNotification{now, it->request});
                    due.append(it->request);
                    it = pending.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const UNNotificationRequest &request : std::as_const(due))
            show(request.content());
        // Needed even when nothing was due, because the single-shot timer has stopped.
        arm();
    }

    std::optional<QDBusConnection> bus() const
    {
        if (!busAddress.isEmpty())
            return QDBusConnection::connectToBus(busAddress, connectionName);
        // Without an address in the environment the D-Bus library would try to launch a bus.
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            return std::nullopt;
        return QDBusConnection::sessionBus();
    }

    // Main thread. The body is sent as markup only to a service that reads markup, so that a "&" or
    // a "<" of a lesson's text shows as it is written.
    void show(const UNMutableNotificationContent &content) const
    {
        const std::optional<QDBusConnection> connection = bus();
        if (!connection || !connection->isConnected())
            return;
        const QDBusMessage question = QDBusMessage::createMethodCall(
            notificationsService, notificationsPath, notificationsService, QStringLiteral("GetCapabilities"));
        auto *watcher = new QDBusPendingCallWatcher(connection->asyncCall(question), host);
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, host, [bus = *connection, content, watcher] {
                watcher->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *watcher;
                // An error, such as no notification service on the bus, ends here: nothing is
                // shown, though the entry stays in the delivered list.
                if (capabilities.isError())
                    return;
                notify(bus, content, capabilities.value().contains(QStringLiteral("body-markup")));
            });
    }
};

UNUserNotificationCenter &UNUserNotificationCenter::currentNotificationCenter()
{
    // Never destroyed: the background pool may still call it while the process ends.
    static UNUserNotificationCenter *const center = new UNUserNotificationCenter;
    return *center;
}

UNUserNotificationCenter::UNUserNotificationCenter(QString busAddress) : state_(std::make_shared<State>())
{
    state_->busAddress = std::move(busAddress);
    // Built from the State's address in hexadecimal, so that centres living side by side do not
    // share a connection.
    state_->connectionName = QStringLiteral("vintari-notifications-%1").arg(quintptr(state_.get()), 0, 16);
    state_->host = new QObject;
    state_->timer = new QTimer(state_->host);
    state_->timer->setSingleShot(true);
    state_->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(state_->timer, &QTimer::timeout, state_->host, [weak = std::weak_ptr<State>(state_)] {
        if (const auto state = weak.lock())
            state->fireDue();
    });
    // The timer is the host's child and moves with it, so both work on the application's thread
    // even if the centre was first used on another. Without an application they stay on the
    // creating thread.
    if (const QCoreApplication *application = QCoreApplication::instance())
        state_->host->moveToThread(application->thread());
}

UNUserNotificationCenter::~UNUserNotificationCenter()
{
    // The host may be deleted directly only on its own thread; from elsewhere the deletion is left
    // to that thread's event loop.
    if (QThread::currentThread() == state_->host->thread())
        delete state_->host;
    else
        state_->host->deleteLater();
    // Only the named connection is this centre's to close; the session bus is shared by the whole
    // process.
    if (!state_->busAddress.isEmpty())
        QDBusConnection::disconnectFromBus(state_->connectionName);
}

void UNUserNotificationCenter::requestAuthorizationWithOptions(
    unsigned options,
    const std::function<void(bool granted, const std::optional<NSError> &error)> &completionHandler)
{
    bool granted = false;
    {
        QMutexLocker lock(&state_->mutex);
        state_->requestedOptions.append(options);
        // Only an undecided status becomes Authorized; an earlier Denied stays and is reported as
        // not granted.
        if (state_->authorization == UNAuthorizationStatus::NotDetermined)
            state_->authorization = UNAuthorizationStatus::Authorized;
        granted = state_->authorization == UNAuthorizationStatus::Authorized;
    }
    if (completionHandler)
        completionHandler(granted, std::nullopt);
}

UNAuthorizationStatus UNUserNotificationCenter::authorizationStatus() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->authorization;
}

void UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus status)
{
    QMutexLocker lock(&state_->mutex);
    state_->authorization = status;
}

QList<unsigned> UNUserNotificationCenter::requestedAuthorizationOptions() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->requestedOptions;
}

void UNUserNotificationCenter::addNotificationRequest(UNNotificationRequest request)
{
    // Capped so that the nanoseconds fit 64 bits: 1e9 s gives 1e18, below the limit of about
    // 9.2e18. An infinite interval passes the trigger's check and ends at the cap too.
    const double seconds = std::min(request.trigger().timeInterval(), longestInterval);
    const QDeadlineTimer deadline(std::chrono::nanoseconds(std::llround(seconds * 1e9)), Qt::PreciseTimer);
    {
        QMutexLocker lock(&state_->mutex);
        // A denied request is dropped without a word to the caller; a status not yet determined
        // does not stop it.
        if (state_->authorization == UNAuthorizationStatus::Denied)
            return;
        // A request with a known identifier takes the earlier one's place, deadline included: "a"
        // added for 10 s and again 8 s later for 10 s is due at 18 s.
        const auto same =
            std::find_if(state_->pending.begin(), state_->pending.end(), [&](const State::Pending &p) {
                return p.request.identifier() == request.identifier();
            });
        if (same != state_->pending.end())
            *same = State::Pending{std::move(request), deadline};
        else
            state_->pending.append(State::Pending{std::move(request), deadline});
    }
    State::armOnMain(state_);
}

void UNUserNotificationCenter::removeAllPendingNotificationRequests()
{
    {
        QMutexLocker lock(&state_->mutex);
        state_->pending.clear();
    }
    State::armOnMain(state_);
}

void UNUserNotificationCenter::getPendingNotificationRequestsWithCompletionHandler(
    const std::function<void(QList<UNNotificationRequest>)> &completionHandler) const
{
    QList<UNNotificationRequest> requests;
    {
        QMutexLocker lock(&state_->mutex);
        for (const State::Pending &entry : std::as_const(state_->pending))
            requests.append(entry.request);
    }
    // The handler must be set, since calling an empty std::function throws. It gets a copy, so it
    // may add or remove requests while going through the list.
    completionHandler(std::move(requests));
}

void UNUserNotificationCenter::getDeliveredNotificationsWithCompletionHandler(
    const std::function<void(QList<UNNotification>)> &completionHandler) const
{
    QList<UNNotification> notifications;
    {
        QMutexLocker lock(&state_->mutex);
        notifications = state_->delivered;
    }
    completionHandler(std::move(notifications));
}

} // namespace ios
