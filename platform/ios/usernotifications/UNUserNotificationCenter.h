// The phone's local-notification centre as the application calls it, on the desktop: pending
// time-interval requests that fire while the program runs and show through the desktop's notifications.
#pragma once

#include "platform/ios/foundation/NSError.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ios {

// What the application may do with its notifications, as bits that are asked for together.
enum UNAuthorizationOptions : unsigned {
    UNAuthorizationOptionNone = 0,
    UNAuthorizationOptionBadge = 1,
    UNAuthorizationOptionSound = 2,
    UNAuthorizationOptionAlert = 4,
};

enum class UNAuthorizationStatus { NotDetermined, Denied, Authorized };

class UNNotificationSound {
public:
    [[nodiscard]] static UNNotificationSound defaultSound();

    [[nodiscard]] QString name() const { return name_; }

    friend bool operator==(const UNNotificationSound &, const UNNotificationSound &) = default;

private:
    explicit UNNotificationSound(QString name) : name_(std::move(name)) {}

    QString name_;
};

// What a notification shows. A request keeps its own copy, so later changes do not reach it.
struct UNMutableNotificationContent {
    QString title;
    QString body;
    std::optional<UNNotificationSound> sound;

    friend bool operator==(const UNMutableNotificationContent &,
                           const UNMutableNotificationContent &) = default;
};

// Fires once, `timeInterval` seconds after its request was added. As on the phone, the interval must
// be positive, and at least 60 seconds for a repeating trigger (IllegalArgument otherwise). The
// desktop centre fires a repeating trigger once: the application asks for none.
class UNTimeIntervalNotificationTrigger {
public:
    [[nodiscard]] static UNTimeIntervalNotificationTrigger triggerWithTimeInterval(double timeInterval,
                                                                                   bool repeats);

    [[nodiscard]] double timeInterval() const { return timeInterval_; }
    [[nodiscard]] bool repeats() const { return repeats_; }

    friend bool operator==(const UNTimeIntervalNotificationTrigger &,
                           const UNTimeIntervalNotificationTrigger &) = default;

private:
    UNTimeIntervalNotificationTrigger(double timeInterval, bool repeats)
        : timeInterval_(timeInterval), repeats_(repeats)
    {
    }

    double timeInterval_ = 0;
    bool repeats_ = false;
};

class UNNotificationRequest {
public:
    [[nodiscard]] static UNNotificationRequest
    requestWithIdentifier(QString identifier, UNMutableNotificationContent content,
                          UNTimeIntervalNotificationTrigger trigger);

    [[nodiscard]] QString identifier() const { return identifier_; }
    [[nodiscard]] const UNMutableNotificationContent &content() const { return content_; }
    [[nodiscard]] const UNTimeIntervalNotificationTrigger &trigger() const { return trigger_; }

    friend bool operator==(const UNNotificationRequest &, const UNNotificationRequest &) = default;

private:
    UNNotificationRequest(QString identifier, UNMutableNotificationContent content,
                          UNTimeIntervalNotificationTrigger trigger)
        : identifier_(std::move(identifier)), content_(std::move(content)), trigger_(trigger)
    {
    }

    QString identifier_;
    UNMutableNotificationContent content_;
    UNTimeIntervalNotificationTrigger trigger_;
};

// A request that has fired, with the moment it did.
struct UNNotification {
    QDateTime date;
    UNNotificationRequest request;
};

// Every method may be called from any thread. The timers live on the application's main thread, so
// requests fire only while its event loop runs. A request that fires is shown through the freedesktop
// notification service when a session bus is there (only firing touches D-Bus); without one it is
// only recorded among the delivered notifications.
class UNUserNotificationCenter {
public:
    // The centre of the process, which shows on the session bus.
    [[nodiscard]] static UNUserNotificationCenter &currentNotificationCenter();

    // A centre of its own that shows on the bus at `busAddress` (empty: the session bus, when the
    // environment names one). Destroy it on the main thread.
    explicit UNUserNotificationCenter(QString busAddress = {});
    ~UNUserNotificationCenter();
    UNUserNotificationCenter(const UNUserNotificationCenter &) = delete;
    UNUserNotificationCenter &operator=(const UNUserNotificationCenter &) = delete;

    // Asks the user once: while the answer is not determined, the desktop user grants it. The handler
    // runs at once, on the calling thread, with whether notifications are allowed and no error.
    void requestAuthorizationWithOptions(
        unsigned options, const std::function<void(bool granted, const std::optional<NSError> &error)>
                              &completionHandler);
    [[nodiscard]] UNAuthorizationStatus authorizationStatus() const;
    // What the user chose in the system's settings; a test sets Denied to play a refusal.
    void setAuthorizationStatus(UNAuthorizationStatus status);
    // The options of every authorisation request, oldest first.
    [[nodiscard]] QList<unsigned> requestedAuthorizationOptions() const;

    // Replaces a pending request with the same identifier, its time counted afresh. Once the user has
    // denied notifications, requests are dropped without a word, as the phone does.
    void addNotificationRequest(UNNotificationRequest request);
    // Delivered notifications stay.
    void removeAllPendingNotificationRequests();

    // The handlers run at once, on the calling thread; pending requests in the order of their first
    // addition.
    void getPendingNotificationRequestsWithCompletionHandler(
        const std::function<void(QList<UNNotificationRequest>)> &completionHandler) const;
    void getDeliveredNotificationsWithCompletionHandler(
        const std::function<void(QList<UNNotification>)> &completionHandler) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace ios
