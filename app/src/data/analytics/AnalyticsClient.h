// Anonymous usage events and failure reports, queued in memory and posted in batches to the backend's
// event intake; bug reports are posted at once. Nothing here may interrupt the user: a failed post
// loses its batch, and a disabled client drops what it is given.
#pragma once

#include "data/model/VeltTime.h"
#include "platform/async/Channel.h"
#include "platform/async/Scope.h"
#include "platform/async/Task.h"
#include "platform/json/JsonCodec.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class HttpClient;
}

namespace vintari {

// The caller's extra values of an event: a JSON object whose keys keep the caller's order.
struct EventExtra {
    platform::json::Json object = platform::json::Json::object();

    friend bool operator==(const EventExtra &, const EventExtra &) = default;
};

} // namespace vintari

namespace platform::json {

template <> struct JsonCodec<vintari::EventExtra> {
    static Json write(const vintari::EventExtra &value, Defaults) { return value.object; }
    static vintari::EventExtra read(const Json &json, const Path &path)
    {
        if (!json.is_object())
            failKind(path, json, "an object");
        return {json};
    }
};

} // namespace platform::json

namespace vintari {

// One event as the intake takes it. The first seven members are always written; the others are left
// out while absent.
struct AnalyticsEvent {
    QString kind; // "event" for usage events and bug reports, "error" for failure reports
    QString app;
    QString appVersion;
    QString buildNumber;
    QString platform;
    QString anonymousId;
    qint64 ts = 0; // when the event was made, epoch milliseconds
    std::optional<QString> screen;
    std::optional<QString> name;
    std::optional<QString> errorClass;
    std::optional<QString> errorMessage; // the failure's message, or a bug report's text
    std::optional<QString> stackTrace;   // the failure's causes, or a bug report's details
    std::optional<EventExtra> extra;

    friend bool operator==(const AnalyticsEvent &, const AnalyticsEvent &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        using E = AnalyticsEvent;
        return fields(required("kind", &E::kind), required("app", &E::app),
                      required("appVersion", &E::appVersion), required("buildNumber", &E::buildNumber),
                      required("platform", &E::platform), required("anonymousId", &E::anonymousId),
                      required("ts", &E::ts), defaulted("screen", &E::screen), defaulted("name", &E::name),
                      defaulted("errorClass", &E::errorClass), defaulted("errorMessage", &E::errorMessage),
                      defaulted("stackTrace", &E::stackTrace), defaulted("extra", &E::extra));
    }
};

// Any thread may queue events; the send loop runs on the background pool in the client's own scope
// and ends when the client is destroyed. The HTTP client must outlive this one.
class AnalyticsClient {
public:
    static constexpr qint64 FLUSH_INTERVAL_MS = 30000;
    static constexpr int MAX_QUEUE = 100;
    static constexpr int FLUSH_THRESHOLD = 50;
    static constexpr int MAX_BATCH_SIZE = 50;
    static constexpr int MAX_MSG = 1024;
    static constexpr int MAX_STACK = 4096;
    static constexpr int MAX_CONTACT = 100;
    static constexpr int MAX_ERROR_CLASS = 80;
    static constexpr std::string_view BUG_REPORT_EVENT = "bug_report";

    // `flushInterval` is the longest wait of the send loop between two sends.
    AnalyticsClient(platform::HttpClient &httpClient, QString endpoint, QString app, QString appVersion,
                    QString buildNumber, QString platformName, QString anonymousId, bool enabled,
                    std::chrono::milliseconds flushInterval = std::chrono::milliseconds(FLUSH_INTERVAL_MS),
                    Clock clock = Clock());
    // Cancels the send loop and waits until it no longer runs; a batch in flight is abandoned.
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient &) = delete;
    AnalyticsClient &operator=(const AnalyticsClient &) = delete;

    // Queues a usage event. `extra` is a JSON object of the caller's values; null or empty gives none.
    void event(const QString &name, const std::optional<QString> &screen = std::nullopt,
               const platform::json::Json &extra = nullptr);

    // The JSON text of an error event for the failure, to be stored and sent after the next start;
    // absent while analytics is off. Nothing is queued.
    [[nodiscard]] std::optional<QString> crashRecord(const std::exception_ptr &failure,
                                                     const std::optional<QString> &screen = std::nullopt);

    // Queues an event stored by crashRecord as it stands and wakes the send loop; text that does not
    // decode is dropped.
    void enqueueSaved(const QString &text);

    // Posts the oldest queued events, at most one batch; a batch that is not delivered is lost.
    platform::Task<void> flushNow();

    // Posts the report at once, also while analytics is off; answers whether it was delivered.
    platform::Task<bool> reportBug(QString message, std::optional<QString> details = std::nullopt,
                                   std::optional<QString> screen = std::nullopt,
                                   std::optional<QString> contact = std::nullopt);

    // Stops collecting and drops what waits; a batch already taken is still sent.
    void disable();

    [[nodiscard]] bool enabled() const { return enabled_.load(); }
    void setEnabled(bool enabled) { enabled_.store(enabled); }
    // The installation's id, fixed for the client's life.
    [[nodiscard]] const QString &anonymousId() const { return anonymousId_; }

private:
    [[nodiscard]] AnalyticsEvent base(const QString &kind, const std::optional<QString> &screen) const;
    [[nodiscard]] AnalyticsEvent errorEvent(const std::exception_ptr &failure,
                                            const std::optional<QString> &screen) const;
    void enqueue(AnalyticsEvent event);
    platform::Task<bool> send(std::vector<AnalyticsEvent> batch);
    platform::Task<void> sendLoop();

    platform::HttpClient &httpClient_;
    QString endpoint_;
    QString app_;
    QString appVersion_;
    QString buildNumber_;
    QString platform_;
    QString anonymousId_;
    std::chrono::milliseconds flushInterval_;
    Clock clock_;
    // Held only for the queue operations themselves, never across a request.
    std::mutex mutex_;
    std::deque<AnalyticsEvent> queue_;
    platform::ConflatedChannel<> flushTrigger_;
    std::atomic<bool> enabled_;
    std::optional<platform::Scope> scope_;
};

} // namespace vintari
