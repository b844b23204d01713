/*
 * Sends HTTP requests from a thread of the client's own and settles each with either a response or
 * an exception. A request becomes a shared Call that is posted to the engine's thread, where Qt's
 * network manager issues it. The reply's end, a time-out, a cancellation, an unwanted body or the
 * closing of the client then all lead to one method, which picks the outcome, logs it and runs the
 * completion on that thread. An answer with an error status such as 404 is a response, not a
 * failure; failures are for requests without a complete answer. The coroutine methods wrap this
 * callback path for callers that await.
 */
#include "HttpClient.h"

#include "platform/async/Completion.h"
#include "platform/failures/Failures.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <optional>
#include <set>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(httpLog, "vintari.http")

// Why the client ended a call before its reply ended: the reply, let go unfinished, tells nothing of
// it, and Qt 6.4 ends a reply on its own transfer time-out with OperationCanceledError.
enum class AbortReason { None, Cancelled, ConnectTimeout, Closed, BodySkipped };

// Finds the charset parameter of a Content-Type: `text/html; charset="windows-1250"` gives
// windows-1250. Empty when none is named.
QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type itself.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().compare("charset", Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2).trimmed();
        return value;
    }
    return {};
}

// Whether Qt's error only restates the status of a complete answer, which is then handed back. Qt 6.4
// puts most of these in the content (201-299) and server (401-499) ranges, but reports 400 and 418 as
// ProtocolInvalidOperationError, 407 as ProxyAuthenticationRequiredError and a redirect it cannot follow
// (no usable Location) as ProtocolUnknownError. Any other error with a status, such as a connection
// dropped in the middle of a 404's body (RemoteHostClosedError), is a transport problem.
bool restatesStatus(QNetworkReply::NetworkError error, int status)
{
    // These are Qt's error numbers, not HTTP statuses: a 404 arrives as ContentNotFoundError, 203,
    // and a 500 as InternalServerError, 401.
    const int code = error;
    if ((code >= 201 && code <= 299) || (code >= 401 && code <= 499))
        return true;
    // Outside those ranges an error counts as a restated status only beside the very status it
    // stands for.
    switch (error) {
    case QNetworkReply::ProtocolInvalidOperationError:
        return status == 400 || status == 418;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return status == 407;
    case QNetworkReply::ProtocolUnknownError:
        return status >= 300 && status <= 399;
    default:
        return false;
    }
}

// Whether the body falls short of the length the answer declared. Qt 6.4 now and then reports an answer
// whose connection dropped in the middle of the body as complete (seen with a 404). Not checked: a
// compressed body (Qt drops the Content-Length of what it decompresses), answers that have no body (204,
// 304) and redirects, whose body Qt drops.
bool isCutShort(const QNetworkReply &reply, int status, qint64 received)
{
    if (status == 204 || (status >= 300 && status <= 399) || !reply.hasRawHeader("Content-Length") ||
        reply.hasRawHeader("Content-Encoding"))
        return false;
    bool valid = false;
    const qint64 declared = reply.rawHeader("Content-Length").trimmed().toLongLong(&valid);
    // A length that does not parse proves nothing, so the answer is accepted. With 1000 declared,
    // 400 bytes received is cut short; more than declared is not.
    return valid && received < declared;
}

} // namespace

QByteArray percentEncode(const QString &text)
{
    // Qt's default leaves exactly the unreserved characters A-Z a-z 0-9 - . _ ~ and writes upper-case hex.
    return text.toUtf8().toPercentEncoding();
}

// Joins the fields in the order they are iterated: a = "1 2" and an empty b give `a=1%202&b=`. An
// `&` or `=` inside a name or value is encoded, so the bare ones are separators. No fields give an
// empty body.
QByteArray encodeForm(const HttpFields &fields)
{
    QByteArray form;
    for (const auto &[name, value] : fields) {
        if (!form.isEmpty())
            form += '&';
        form += percentEncode(name) + '=' + percentEncode(value);
    }
    return form;
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        // A charset Qt has no decoder for falls through to UTF-8, as does a missing one. Bytes
        // that do not decode become replacement characters instead of raising an error.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8.decode(body);
}

// Stands in when an answer brings no phrase of its own, as over HTTP/2, which has none. A status
// not listed gives an empty string, which log() leaves out.
QString standardReasonPhrase(int status)
{
    switch (status) {
    case 100:
        return QStringLiteral("Continue");
    case 101:
        return QStringLiteral("Switching Protocols");
    case 102:
        return QStringLiteral("Processing");
    case 103:
        return QStringLiteral("Early Hints");
    case 200:
        return QStringLiteral("OK");
    case 201:
        return QStringLiteral("Created");
    case 202:
        return QStringLiteral("Accepted");
    case 203:
        return QStringLiteral("Non-Authoritative Information");
    case 204:
        return QStringLiteral("No Content");
    case 205:
        return QStringLiteral("Reset Content");
    case 206:
        return QStringLiteral("Partial Content");
    case 207:
        return QStringLiteral("Multi-Status");
    case 208:
        return QStringLiteral("Already Reported");
    case 226:
        return QStringLiteral("IM Used");
    case 300:
        return QStringLiteral("Multiple Choices");
    case 301:
        return QStringLiteral("Moved Permanently");
    case 302:
        return QStringLiteral("Found");
    case 303:
        return QStringLiteral("See Other");
    case 304:
        return QStringLiteral("Not Modified");
    case 305:
        return QStringLiteral("Use Proxy");
    case 307:
        return QStringLiteral("Temporary Redirect");
    case 308:
        return QStringLiteral("Permanent Redirect");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 402:
        return QStringLiteral("Payment Required");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 406:
        return QStringLiteral("Not Acceptable");
    case 407:
        return QStringLiteral("Proxy Authentication Required");
    case 408:
        return QStringLiteral("Request Timeout");
    case 409:
        return QStringLiteral("Conflict");
    case 410:
        return QStringLiteral("Gone");
    case 411:
        return QStringLiteral("Length Required");
    case 412:
        return QStringLiteral("Precondition Failed");
    case 413:
        return QStringLiteral("Content Too Large");
    case 414:
        return QStringLiteral("URI Too Long");
    case 415:
        return QStringLiteral("Unsupported Media Type");
    case 416:
        return QStringLiteral("Range Not Satisfiable");
    case 417:
        return QStringLiteral("Expectation Failed");
    case 421:
        return QStringLiteral("Misdirected Request");
    case 422:
        return QStringLiteral("Unprocessable Content");
    case 423:
        return QStringLiteral("Locked");
    case 424:
        return QStringLiteral("Failed Dependency");
    case 425:
        return QStringLiteral("Too Early");
    case 426:
        return QStringLiteral("Upgrade Required");
    case 428:
        return QStringLiteral("Precondition Required");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 431:
        return QStringLiteral("Request Header Fields Too Large");
    case 451:
        return QStringLiteral("Unavailable For Legal Reasons");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 501:
        return QStringLiteral("Not Implemented");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    case 505:
        return QStringLiteral("HTTP Version Not Supported");
    case 506:
        return QStringLiteral("Variant Also Negotiates");
    case 507:
        return QStringLiteral("Insufficient Storage");
    case 508:
        return QStringLiteral("Loop Detected");
    case 510:
        return QStringLiteral("Not Extended");
    case 511:
        return QStringLiteral("Network Authentication Required");
    default:
        return {};
    }
}

QDebug operator<<(QDebug debug, const HttpResponse &response)
{
    // Restores the caller's spacing, which nospace() below changes.
    const QDebugStateSaver saver(debug);
    // Never the body itself: answers end up in logs.
    debug.nospace() << "HttpResponse(" << response.status << ' ' << response.reasonPhrase << ", "
                    << response.body.size() << " characters)";
    return debug;
}

// One request from start() to its completion. The queued functions, the engine's active_ set and
// the holder of the cancel handle share it, so it lives until the last of them lets go.
struct HttpClient::Call {
    HttpRequest request;
    // Called once, on the client's thread; complete() moves it out first.
    std::function<void(Outcome)> completion;
    // Not owned; to be used only while the call has not ended, since the engine may be gone
    // afterwards.
    Engine *engine = nullptr;
    // Atomic because cancel() reads it from whatever thread the caller is on.
    std::atomic<bool> ended{false};

    // Touched on the client's thread only.
    QUrl url;
    // Null until Engine::send() has issued the request and again once finish() has taken it;
    // abort(), skipBodyIfAsked() and finish() do nothing when it is null.
    QNetworkReply *reply = nullptr;
    AbortReason abortReason = AbortReason::None;
    // The answer whose body the request skips, once its status is known.
    std::optional<HttpResponse> bodyless;
    // Started when the client's thread takes the call up, so time spent waiting in its queue is
    // not in the logged duration.
    QElapsedTimer clock;
};

// The client's thread with the network access manager on it. Everything but the constructor and the
// destructor runs on that thread.
class HttpClient::Engine {
public:
    explicit Engine(HttpTimeouts timeouts) : timeouts_(timeouts)
    {
        thread_.setObjectName(QStringLiteral("http-client"));
        // Exists to be the receiver of functions posted to the thread. It has no parent, as an
        // object with one cannot be moved to another thread.
        context_ = new QObject;
        context_->moveToThread(&thread_);
        thread_.start();
        // The manager must be created on the thread that uses it. The blocking call makes sure
        // manager_ is set before the constructor returns and a request can be posted.
        QMetaObject::invokeMethod(
            context_, [this] { manager_ = new QNetworkAccessManager(context_); },
            Qt::BlockingQueuedConnection);
    }

    ~Engine()
    {
        // Must not run on the client's own thread, for instance from a completion: a blocking call
        // queued to the current thread would wait for itself.
        QMetaObject::invokeMethod(
            context_,
            [this] {
                // abort() leads to finish(), which erases the call from active_, so the loop takes
                // the first one anew each time instead of iterating. The copied pointer keeps the
                // call alive once the set has dropped it.
                while (!active_.empty()) {
                    const std::shared_ptr<Call> call = *active_.begin();
                    abort(call, AbortReason::Closed);
                }
                // Takes the manager, its child, along with the replies the manager still owns; all
                // of them live on this thread and have to be destroyed here.
                delete context_;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        // A QThread must not be destroyed while it is still running.
        thread_.wait();
    }

    [[nodiscard]] QObject *context() const { return context_; }

    void send(const std::shared_ptr<Call> &call)
    {
        call->clock.start();
        // This runs from the event loop with no caller to catch anything, so a bad address is
        // delivered through the completion. Such a call gets no reply, never enters active_ and is
        // not logged.
        try {
            call->url = urlOf(call->request);
        } catch (const IllegalArgument &) {
            complete(*call, std::current_exception());
            return;
        }

        QNetworkRequest request(call->url);
        // Redirects are followed, except from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        // Limits the time without any bytes moving, not the whole duration: a slow but steady
        // download may take longer.
        request.setTransferTimeout(static_cast<int>(timeouts_.socket.count()));
        for (const auto &[name, value] : call->request.headers)
            request.setRawHeader(name, value);
        // Set after the caller's headers, so it replaces a Content-Type given among them.
        if (!call->request.contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, call->request.contentType);

        const HttpRequest &source = call->request;
        // A GET goes out without a body, even if the request has one set.
        QNetworkReply *reply = source.method == "GET"
                                   ? manager_->sendCustomRequest(request, source.method)
                                   : manager_->sendCustomRequest(request, source.method, source.body);
        call->reply = reply;
        active_.insert(call);

        // As a child of the reply the timer is destroyed with it. Should it still fire before
        // that, abort() finds the call ended and does nothing.
        auto *connectTimer = new QTimer(reply);
        connectTimer->setSingleShot(true);
        // The weak pointer lets the timer find the call without keeping it alive.
        QObject::connect(connectTimer, &QTimer::timeout, reply, [this, weak = std::weak_ptr<Call>(call)] {
            if (const auto call = weak.lock())
                abort(call, AbortReason::ConnectTimeout);
        });
        // Once the request is out or headers are in, the connection stands, and from there the
        // transfer time-out does the watching.
        QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, connectTimer, &QTimer::stop);
        if (call->request.skipsBody) {
            QObject::connect(reply, &QNetworkReply::metaDataChanged, context_,
                             [this, weak = std::weak_ptr<Call>(call)] {
                                 if (const auto call = weak.lock())
                                     skipBodyIfAsked(call);
                             });
        }
        // context_ as the receiver makes finish() run on the client's thread. The function holds
        // the call itself, so the call exists for as long as the reply can report its end.
        QObject::connect(reply, &QNetworkReply::finished, context_, [this, call] { finish(call); });
        connectTimer->start(timeouts_.connect);
    }

    void cancel(const std::shared_ptr<Call> &call) { abort(call, AbortReason::Cancelled); }

private:
    // Checks the address and adds the query parameters to it. Strict mode refuses a malformed
    // address where the default would try to repair it.
    static QUrl urlOf(const HttpRequest &request)
    {
        QUrl url(request.url, QUrl::StrictMode);
        if (!url.isValid() ||
            (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
            url.host().isEmpty())
            throw IllegalArgument(QStringLiteral("not an HTTP address: %1").arg(request.url));
        if (!request.query.isEmpty()) {
            // The address's own query is kept and extended: `?a=1` with b = "x y" becomes
            // `?a=1&b=x%20y`. Working on the encoded form keeps a `%26` inside a value from
            // turning into a separator.
            QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
            for (const auto &[name, value] : request.query) {
                if (!query.isEmpty())
                    query += '&';
                query += percentEncode(name) + '=' + percentEncode(value);
            }
            url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
        }
        return url;
    }

    // Ends the call for `reason` and lets its reply go, without QNetworkReply::abort(): Qt files an
    // abort as the reply's error, and the answer's own error may already be on its way from the
    // network thread (a refusal's status, known before its body has arrived); that second error makes
    // Qt warn that the reply reported an error twice. Deleting the reply stops its transfer as well,
    // and drops whatever it still had to report.
    void abort(const std::shared_ptr<Call> &call, AbortReason reason)
    {
        // The first end wins: a cancellation or time-out that comes after it changes nothing.
        if (call->ended || !call->reply)
            return;
        // Set before finish(), which chooses the outcome by it.
        call->abortReason = reason;
        finish(call);
    }

    // Called when the headers of an answer arrive, before its body.
    void skipBodyIfAsked(const std::shared_ptr<Call> &call)
    {
        QNetworkReply *reply = call->reply;
        // metaDataChanged can come more than once for a reply, and an earlier one may already have
        // ended the call.
        if (call->ended || !reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect's headers come first when one is followed; its target's status is the answer.
        const bool followed = status >= 300 && status <= 399 && reply->hasRawHeader("Location");
        // Status 0 means none is known yet. A 3xx without a Location is not followed, so the
        // request is asked about it like any other status.
        if (status == 0 || followed || !call->request.skipsBody(status))
            return;
        // Stored before abort(), because finish() dereferences it for BodySkipped.
        call->bodyless = HttpResponse{status, reasonPhraseOf(*reply, status), QString()};
        abort(call, AbortReason::BodySkipped);
    }

    static QString reasonPhraseOf(const QNetworkReply &reply, int status)
    {
        const QString phrase =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return phrase.isEmpty() ? standardReasonPhrase(status) : phrase;
    }

    // The single end of every call that was issued, reached from the reply's own signal or through
    // abort().
    void finish(const std::shared_ptr<Call> &call)
    {
        QNetworkReply *reply = call->reply;
        if (call->ended || !reply)
            return;
        // Detaching comes first, so that a later signal or abort of the same call finds no reply
        // and returns.
        active_.erase(call);
        call->reply = nullptr;
        // Deferred because this may be running inside a signal of the reply itself; the reply also
        // stays readable for the rest of this method.
        reply->deleteLater();

        const auto error = reply->error();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // User name and password are removed, as this text goes into failure messages. It is the
        // address requested, not the target of a redirect.
        const QString address = call->url.toDisplayString(QUrl::RemoveUserInfo);
        Outcome outcome;
        // A time-out Qt reports from the connection itself, taken only when the client has not
        // ended the call for a reason of its own.
        if (call->abortReason == AbortReason::None && error == QNetworkReply::TimeoutError) {
            outcome = std::make_exception_ptr(TimeoutFailure(reply->errorString()));
        } else if (call->abortReason != AbortReason::None || error == QNetworkReply::OperationCanceledError) {
            // Aborted by the client, whatever Qt says of the reply, or by Qt's own transfer time-out.
            switch (call->abortReason) {
            case AbortReason::Cancelled:
                outcome = std::make_exception_ptr(Cancelled());
                break;
            case AbortReason::ConnectTimeout:
                outcome =
                    std::make_exception_ptr(TimeoutFailure(QStringLiteral("connect time-out (%1 ms): %2")
                                                               .arg(timeouts_.connect.count())
                                                               .arg(address)));
                break;
            case AbortReason::Closed:
                outcome = std::make_exception_ptr(TransportFailure(
                    QStringLiteral("the HTTP client was closed during the request: %1").arg(address)));
                break;
            case AbortReason::BodySkipped:
                // The one abort that is a success: the status and phrase kept earlier, with an
                // empty body.
                outcome = *call->bodyless;
                break;
            case AbortReason::None: // Qt's own transfer time-out
                outcome = std::make_exception_ptr(TimeoutFailure(QStringLiteral("socket time-out (%1 ms): %2")
                                                                     .arg(timeouts_.socket.count())
                                                                     .arg(address)));
                break;
            }
        } else if (status == 0 || (error != QNetworkReply::NoError && !restatesStatus(error, status))) {
            outcome = std::make_exception_ptr(
                TransportFailure(QStringLiteral("%1: %2").arg(reply->errorString(), address)));
        } else if (const QByteArray body = reply->readAll(); isCutShort(*reply, status, body.size())) {
            outcome = std::make_exception_ptr(
                TransportFailure(QStringLiteral("connection closed after %1 bytes of the body: %2")
                                     .arg(body.size())
                                     .arg(address)));
        } else {
            outcome = HttpResponse{status, reasonPhraseOf(*reply, status),
                                   decodeBody(body, reply->rawHeader("Content-Type"))};
        }

        // Logged first, because the outcome is moved into the completion.
        log(*call, outcome);
        complete(*call, std::move(outcome));
    }

    // Method, address, status or failure, and duration; never a body.
    static void log(const Call &call, const Outcome &outcome)
    {
        QString result;
        if (const auto *response = std::get_if<HttpResponse>(&outcome)) {
            result = QString::number(response->status);
            if (!response->reasonPhrase.isEmpty())
                result += u' ' + response->reasonPhrase;
        } else {
            // An exception_ptr can be read only by rethrowing it. Whatever is put into an outcome
            // that gets here must derive from std::exception, or it would escape this handler.
            try {
                std::rethrow_exception(std::get<std::exception_ptr>(outcome));
            } catch (const std::exception &failure) {
                result = QStringLiteral("failed (%1)").arg(messageOf(failure));
            }
        }
        qCInfo(httpLog).noquote() << QString::fromLatin1(call.request.method)
                                  << call.url.toDisplayString(QUrl::RemoveUserInfo) << "->" << result << "in"
                                  << call.clock.elapsed() << "ms";
    }

    static void complete(Call &call, Outcome outcome)
    {
        // Set before the completion runs, so that a cancel() made from inside it does nothing.
        call.ended = true;
        // Moved into a local so that what it captured is released when this returns, even while
        // others still hold the call.
        auto completion = std::move(call.completion);
        completion(std::move(outcome));
    }

    HttpTimeouts timeouts_;
    QThread thread_;
    QObject *context_ = nullptr;
    QNetworkAccessManager *manager_ = nullptr;
    // The calls with a reply under way. Used on the client's thread only, hence no lock; it keeps
    // a call alive even if its starter dropped the handle.
    std::set<std::shared_ptr<Call>> active_;
};

// May be called from any thread. It only posts the request to cancel: Cancelled arrives through
// the completion, unless the answer gets there first.
void HttpClient::cancel(const std::shared_ptr<Call> &call)
{
    if (call->ended)
        return;
    // The engine outlives every call that has not ended.
    QMetaObject::invokeMethod(call->engine->context(), [call] { call->engine->cancel(call); });
}

HttpClient::HttpClient(HttpTimeouts timeouts)
    : timeouts_(timeouts), engine_(std::make_unique<Engine>(timeouts))
{
}

// Defined here because unique_ptr needs the complete Engine to destroy it. Blocks until the calls
// still running have been failed and the thread has ended.
HttpClient::~HttpClient() = default;

// Returns the handle for cancel(). The completion runs on the client's thread and may do so before
// this has returned.
std::shared_ptr<HttpClient::Call> HttpClient::start(HttpRequest request,
                                                    std::function<void(Outcome)> completion)
{
    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    call->completion = std::move(completion);
    call->engine = engine_.get();
    QMetaObject::invokeMethod(engine_->context(), [call] { call->engine->send(call); });
    return call;
}

Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    // Named rather than written inside co_await: GCC 12 destroys such a temporary lambda twice.
    const auto issue = [this, &request](Completion<HttpResponse> done) {
        const auto call = start(std::move(request), [done](Outcome outcome) {
            if (auto *response = std::get_if<HttpResponse>(&outcome))
                done.resolve(std::move(*response));
            else
                done.reject(std::get<std::exception_ptr>(std::move(outcome)));
        });
        // The call may have ended by now; cancel() then returns at once.
        done.onCancel([call] { cancel(call); });
    };
    co_return co_await suspendUntil<HttpResponse>(issue);
}

Task<HttpResponse> HttpClient::get(QString url, HttpFields query, HttpHeaders headers)
{
    // The braces fill HttpRequest by position: method, address, query, headers, then content type
    // and body, left out here.
    return send({"GET", std::move(url), std::move(query), std::move(headers)});
}

// The fields travel in the body; the empty braces in third place leave the address without added
// query parameters.
Task<HttpResponse> HttpClient::postForm(QString url, HttpFields form, HttpHeaders headers)
{
    return send({"POST",
                 std::move(url),
                 {},
                 std::move(headers),
                 "application/x-www-form-urlencoded; charset=UTF-8",
                 encodeForm(form)});
}

// A POST with content type and body left at their defaults; whatever parameters it needs belong in
// the address.
Task<HttpResponse> HttpClient::post(QString url, HttpHeaders headers)
{
    return send({"POST", std::move(url), {}, std::move(headers)});
}

// Takes JSON that is already serialised and sends the bytes as they are, without checking them.
Task<HttpResponse> HttpClient::postJson(QString url, QByteArray json, HttpHeaders headers)
{
    return send({"POST", std::move(url), {}, std::move(headers), "application/json", std::move(json)});
}

} // namespace platform
