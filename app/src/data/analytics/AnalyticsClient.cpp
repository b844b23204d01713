/*
 * Collects events in a bounded queue and posts them as JSON arrays from a background loop. Callers
 * on any thread add to the queue under the mutex; the loop wakes on a signal or after the flush
 * interval, takes one batch out and sends it. Failures are flattened into text, either kept by the
 * caller as a crash record and queued again later, or dropped when sending goes wrong. Bug reports
 * skip the queue and go straight to the sending step. Cancellation is the one failure passed on
 * while sending, since it is what ends the loop.
 */
#include "data/analytics/AnalyticsClient.h"

#include "data/network/VeltApi.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <QChar>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vintari {

namespace {

using platform::json::Json;

// The type's name as the source spells it ("vintari::VeltNetworkException").
QString typeName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free
    // rather than delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

// What a report says of one failure: its type, its message (absent when empty) and its cause, the
// nested failure of std::nested_exception or the failure a site exception carries.
struct FailureFacts {
    QString type = QStringLiteral("Unknown");
    std::optional<QString> message;
    std::exception_ptr cause;

    [[nodiscard]] QString description() const
    {
        return message ? type + QStringLiteral(": ") + *message : type;
    }
};

// Reads a failure by throwing it again and catching it by type, the only portable way to look
// inside an exception_ptr. The pointer must not be null. Something thrown that is not a
// std::exception keeps the type "Unknown" and has neither message nor cause.
FailureFacts factsOf(const std::exception_ptr &failure)
{
    FailureFacts facts;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        facts.type = typeName(typeid(error));
        const QString message = QString::fromUtf8(error.what());
        if (!message.isEmpty())
            facts.message = message;
        if (const auto *nested = dynamic_cast<const std::nested_exception *>(&error))
            facts.cause = nested->nested_ptr();
        else if (const auto *site = dynamic_cast<const VeltApiException *>(&error))
            facts.cause = site->cause();
    } catch (...) {
    }
    return facts;
}

// The description line, then one "Caused by:" line per cause; C++ failures carry no frames. The walk
// stops once the text is longer than the report keeps.
QString stackTraceOf(const FailureFacts &failure)
{
    QString text = failure.description();
    // Each pass adds at least the 12 characters of the "Caused by" prefix, so the size check also
    // ends a chain of causes that leads back to itself. The text may overshoot the limit by one
    // entry; errorEvent cuts it.
    for (std::exception_ptr cause = failure.cause; cause && text.size() <= AnalyticsClient::MAX_STACK;) {
        const FailureFacts facts = factsOf(cause);
        text += QStringLiteral("\nCaused by: ") + facts.description();
        cause = facts.cause;
    }
    return text;
}

std::optional<EventExtra> extraOf(const Json &values)
{
    // Null, an empty object and any JSON that is not an object all give no value, so the "extra"
    // key is left out of the posted event.
    if (!values.is_object() || values.empty())
        return std::nullopt;
    return EventExtra{values};
}

bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

AnalyticsClient::AnalyticsClient(platform::HttpClient &httpClient, QString endpoint, QString app,
                                 QString appVersion, QString buildNumber, QString platformName,
                                 QString anonymousId, bool enabled, std::chrono::milliseconds flushInterval,
                                 Clock clock)
    : httpClient_(httpClient), endpoint_(std::move(endpoint)), app_(std::move(app)),
      appVersion_(std::move(appVersion)), buildNumber_(std::move(buildNumber)),
      platform_(std::move(platformName)), anonymousId_(std::move(anonymousId)), flushInterval_(flushInterval),
      clock_(std::move(clock)), enabled_(enabled)
{
    // Started in the constructor's body, when the members the loop uses are already initialized;
    // the loop may run on another thread at once.
    scope_.emplace(platform::backgroundExecutor());
    scope_->launch([this] { return sendLoop(); });
}

AnalyticsClient::~AnalyticsClient()
{
    // Ends the loop (waiting for a pass running on the pool to reach its next suspension) before
    // the members it reads go away.
    scope_.reset();
}

AnalyticsEvent AnalyticsClient::base(const QString &kind, const std::optional<QString> &screen) const
{
    AnalyticsEvent event;
    event.kind = kind;
    event.app = app_;
    event.appVersion = appVersion_;
    event.buildNumber = buildNumber_;
    event.platform = platform_;
    event.anonymousId = anonymousId_;
    event.ts = clock_.nowMillis();
    event.screen = screen;
    return event;
}

void AnalyticsClient::event(const QString &name, const std::optional<QString> &screen, const Json &extra)
{
    if (!enabled())
        return;
    AnalyticsEvent event = base(QStringLiteral("event"), screen);
    event.name = name;
    event.extra = extraOf(extra);
    enqueue(std::move(event));
}

void AnalyticsClient::enqueue(AnalyticsEvent event)
{
    std::size_t length = 0;
    {
        const std::lock_guard lock(mutex_);
        // At 100 waiting events the oldest makes room for the new one, so the queue never grows
        // past MAX_QUEUE.
        if (queue_.size() >= MAX_QUEUE)
            queue_.pop_front();
        queue_.push_back(std::move(event));
        length = queue_.size();
    }
    // The length was read under the lock, but the signal is sent after releasing it. From the 50th
    // waiting event on, each further one signals again until a flush brings the queue down.
    if (length >= FLUSH_THRESHOLD)
        flushTrigger_.send({});
}

AnalyticsEvent AnalyticsClient::errorEvent(const std::exception_ptr &failure,
                                           const std::optional<QString> &screen) const
{
    const FailureFacts facts = factsOf(failure);
    AnalyticsEvent event = base(QStringLiteral("error"), screen);
    // The limits count UTF-16 units, not bytes, so the encoded text of a Cyrillic message can be
    // longer than the number suggests.
    event.errorClass = facts.type.left(MAX_ERROR_CLASS);
    if (facts.message)
        event.errorMessage = facts.message->left(MAX_MSG);
    event.stackTrace = stackTraceOf(facts).left(MAX_STACK);
    return event;
}

std::optional<QString> AnalyticsClient::crashRecord(const std::exception_ptr &failure,
                                                    const std::optional<QString> &screen)
{
    if (!enabled())
        return std::nullopt;
    // Absent members are omitted here, which enqueueSaved can read back because those fields are
    // declared as defaulted.
    return platform::json::encode(errorEvent(failure, screen), platform::json::Defaults::Omit);
}

void AnalyticsClient::enqueueSaved(const QString &text)
{
    if (!enabled())
        return;
    AnalyticsEvent event;
    try {
        event = platform::json::decode<AnalyticsEvent>(text);
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const platform::JsonDecodingError &) {
        return;
    }
    enqueue(std::move(event));
    // A saved event is sent without waiting for the threshold or the interval, even when it is
    // alone in the queue.
    flushTrigger_.send({});
}

platform::Task<void> AnalyticsClient::flushNow()
{
    std::vector<AnalyticsEvent> batch;
    {
        const std::lock_guard lock(mutex_);
        // With 70 events waiting, 50 are taken and 20 stay for a later pass. They are moved out
        // and erased under one lock, so no two flushes can take the same event, and the lock is
        // gone before the coroutine suspends.
        const auto count = std::min<std::size_t>(queue_.size(), MAX_BATCH_SIZE);
        batch.assign(std::make_move_iterator(queue_.begin()),
                     std::make_move_iterator(queue_.begin() + count));
        queue_.erase(queue_.begin(), queue_.begin() + count);
    }
    if (batch.empty())
        co_return;
    co_await send(std::move(batch));
}

platform::Task<bool> AnalyticsClient::send(std::vector<AnalyticsEvent> batch)
{
    try {
        Json events = Json::array();
        for (const AnalyticsEvent &event : batch)
            events.push_back(platform::json::toJson(event, platform::json::Defaults::Omit));
        const platform::HttpResponse response =
            co_await httpClient_.postJson(endpoint_, platform::json::dump(events).toUtf8());
        // Only a 2xx answer counts as delivered: 204 gives true, 302 gives false.
        co_return response.status >= 200 && response.status <= 299;
    } catch (const platform::Cancelled &) {
        // Must come before the catch-all, which would turn cancellation into an ordinary false and
        // let the send loop carry on.
        throw;
    } catch (...) {
    }
    co_return false;
}

platform::Task<bool> AnalyticsClient::reportBug(QString message, std::optional<QString> details,
                                                std::optional<QString> screen, std::optional<QString> contact)
{
    AnalyticsEvent report = base(QStringLiteral("event"), screen);
    // The length is passed explicitly because a string_view does not promise a terminating zero.
    report.name = QString::fromUtf8(BUG_REPORT_EVENT.data(), qsizetype(BUG_REPORT_EVENT.size()));
    report.errorMessage = message.left(MAX_MSG);
    if (details)
        report.stackTrace = details->left(MAX_STACK);
    // A contact that is empty or only white space is left out, as isBlank is true for both.
    if (contact && !isBlank(*contact))
        report.extra = EventExtra{Json{{"contact", contact->left(MAX_CONTACT).toStdString()}}};
    std::vector<AnalyticsEvent> batch;
    batch.push_back(std::move(report));
    co_return co_await send(std::move(batch));
}

void AnalyticsClient::disable()
{
    // The flag changes before the queue is cleared; in the other order, an event queued between
    // the two steps would stay.
    enabled_.store(false);
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

platform::Task<void> AnalyticsClient::sendLoop()
{
    for (;;) {
        // A signal and a timeout are treated alike: both lead to a flush, which posts nothing when
        // the queue is empty.
        co_await flushTrigger_.receive(flushInterval_);
        try {
            co_await flushNow();
        } catch (const platform::Cancelled &) {
            throw;
        } catch (...) {
        }
    }
}

} // namespace vintari
