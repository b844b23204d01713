// The HTTP client the system's clients share: requests on QNetworkAccessManager, every answer handed
// back whatever its status, transport problems and time-outs raised as failures.
#pragma once

#include "platform/async/Task.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

class QDebug;

namespace platform {

// An answer of the server, whatever its status.
struct HttpResponse {
    int status = 0;
    // The server's phrase, or the standard phrase of the status when the server sent none.
    QString reasonPhrase;
    // The body decoded in the charset the answer declares, or as UTF-8.
    QString body;

    bool operator==(const HttpResponse &) const = default;
};

QDebug operator<<(QDebug debug, const HttpResponse &response);

// Ordered (name, value) pairs: form fields, query parameters.
using HttpFields = QList<QPair<QString, QString>>;
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    // Appended to the query of `url`, each name and value percent-encoded as UTF-8.
    HttpFields query;
    HttpHeaders headers;
    // Sent when set.
    QByteArray contentType;
    // Sent with every method but GET; an empty one as Content-Length: 0.
    QByteArray body;
    // The statuses whose body is not read: such an answer is handed back with an empty body as soon as
    // its status is known, so that a body cut short cannot turn it into a transport failure. Unset:
    // every body is read.
    std::function<bool(int status)> skipsBody;
};

struct HttpTimeouts {
    // From the start of a request until it has been sent; Qt has no connect time-out of its own.
    std::chrono::milliseconds connect{5000};
    // The longest silence while the request is sent or the answer read.
    std::chrono::milliseconds socket{8000};
};

// Every byte of the UTF-8 form of `text` outside A-Z a-z 0-9 - . _ ~ as %XX: a space is %20, "+" is
// %2B. QUrlQuery is no substitute, since it leaves "+" as it is and a server reads that as a space.
[[nodiscard]] QByteArray percentEncode(const QString &text);
// name=value pairs joined by "&" in their order, both sides percent-encoded.
[[nodiscard]] QByteArray encodeForm(const HttpFields &fields);
// The body as text in the charset of the Content-Type value `contentType` (name case-insensitive,
// quotes removed), and as UTF-8 when it names none or one that cannot be decoded.
[[nodiscard]] QString decodeBody(const QByteArray &body, const QByteArray &contentType);
// The standard reason phrase of an HTTP status; empty for a status that has none.
[[nodiscard]] QString standardReasonPhrase(int status);

// One client serves the whole process from any thread: requests are issued on the client's own thread
// and each caller resumes on its own executor. Every answer is handed back whatever its status, and
// redirects are followed; a transport problem raises TransportFailure, a time-out TimeoutFailure, an
// address that is not absolute http(s) IllegalArgument, and cancelling the caller aborts the request
// and raises Cancelled. Each request is logged at info level (category vintari.http) without bodies.
class HttpClient {
public:
    explicit HttpClient(HttpTimeouts timeouts = {});
    // Ends every request still in flight with a TransportFailure.
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    [[nodiscard]] HttpTimeouts timeouts() const { return timeouts_; }

    // Any request; the four below build the usual ones.
    Task<HttpResponse> send(HttpRequest request);

    Task<HttpResponse> get(QString url, HttpFields query = {}, HttpHeaders headers = {});
    // The form as the body, content type "application/x-www-form-urlencoded; charset=UTF-8".
    Task<HttpResponse> postForm(QString url, HttpFields form, HttpHeaders headers = {});
    // An empty body (Content-Length: 0).
    Task<HttpResponse> post(QString url, HttpHeaders headers = {});
    // The JSON text as the body, content type "application/json".
    Task<HttpResponse> postJson(QString url, QByteArray json, HttpHeaders headers = {});

private:
    class Engine;
    struct Call;
    using Outcome = std::variant<HttpResponse, std::exception_ptr>;

    // Sends from the client's thread; `completion` runs there once, with the outcome. Answers the call,
    // whose cancel may come from any thread.
    std::shared_ptr<Call> start(HttpRequest request, std::function<void(Outcome)> completion);
    static void cancel(const std::shared_ptr<Call> &call);

    HttpTimeouts timeouts_;
    std::unique_ptr<Engine> engine_;
};

} // namespace platform
