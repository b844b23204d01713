/*
 * Runs a small HTTP server on a thread of its own and answers from routes read out of JSON
 * manifests. A request enters Server::handleRequest(): paths under /_demo/ go to control(), which
 * reads or changes the log and the faults, while the rest are logged, matched by answer() and
 * written by send(), which alters the answer as the fault asks. Routes, faults and log are shared
 * with the caller's thread under one mutex. start() loads the routes before the thread exists, and
 * release() and stop() do nothing until it has succeeded.
 */
#include "DemoSite.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QEventLoop>
#include <QTimer>
#include <QUrlQuery>

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

namespace vintari::demo {

namespace {

// One manifest entry. An unset form, query or json puts no condition on the request; a set one
// must equal the request's in full, so an empty query object matches only requests without a
// query.
struct Route {
    QString method;
    QString path;
    std::optional<QMap<QString, QString>> form;
    std::optional<QMap<QString, QString>> query;
    std::optional<QJsonValue> json;
    QByteArray body;  // already encoded in `charset`
    int status = 200;
    QByteArray contentType;
};

// The result of a route or control request before a fault alters it.
struct Answer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// A fault may ask for a status outside this list: 418 goes out as "418 Unknown".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Unknown";
    }
}

// Upper case matters, because answer() compares this text with the route's method, which
// loadRoutes() upper-cases.
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

// Values that are not strings become text, so a manifest may say {"gp_id": 42} and still match the
// form field gp_id=42.
QMap<QString, QString> textMap(const QJsonObject &object)
{
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    return map;
}

// Splits at the separators first and decodes each half afterwards, so an encoded separator stays
// in its value: a=1%262 gives a the value 1&2. Only the first = of a pair separates, a name
// without one gets an empty value, and a repeated name keeps its last value.
QMap<QString, QString> decodeForm(const QByteArray &body)
{
    QMap<QString, QString> map;
    if (body.isEmpty())
        return map;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        auto decode = [](QByteArray part) {
            // Must precede the percent-decoding; otherwise a literal plus, sent as %2B, would
            // become a space as well.
            part.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
        };
        if (eq < 0)
            map.insert(decode(pair), QString());
        else
            map.insert(decode(pair.left(eq)), decode(pair.mid(eq + 1)));
    }
    return map;
}

// UTF-8 passes through untouched; other charsets go through QString. A name Qt has no encoder for
// throws, which makes start() fail before anything is served.
QByteArray encodeBody(const QByteArray &utf8, const QString &charset)
{
    if (charset.isEmpty() || charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
        return utf8;
    QStringEncoder encoder(charset.toLatin1().constData());
    if (!encoder.isValid())
        throw std::runtime_error("demo site: unknown charset " + charset.toStdString());
    return encoder.encode(QString::fromUtf8(utf8));
}

// Header names become object keys, so of a repeated header only the last value is shown. Body
// bytes that are not valid UTF-8 come out as replacement characters.
QJsonObject requestJson(const RecordedRequest &request)
{
    QJsonObject headers;
    for (const auto &[name, value] : request.headers)
        headers.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return QJsonObject{
        {QStringLiteral("method"), request.method},
        {QStringLiteral("path"), request.path},
        {QStringLiteral("query"), request.query},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), QString::fromUtf8(request.body)},
        {QStringLiteral("time"), request.time.toString(Qt::ISODateWithMs)},
    };
}

// Missing keys fall back to values that leave the answer unchanged. The held flag is not read, so
// a fault posted over HTTP is never a held one.
Fault faultFromJson(const QJsonObject &object)
{
    Fault fault;
    fault.prefix = object.value(QStringLiteral("prefix")).toString();
    fault.status = object.value(QStringLiteral("status")).toInt();
    fault.delayMs = object.value(QStringLiteral("delayMs")).toInt();
    // The default has to be -1, since toInt()'s own 0 would mean a body cut to nothing.
    fault.cutAfter = object.value(QStringLiteral("cutAfter")).toInt(-1);
    fault.trickleMs = object.value(QStringLiteral("trickleMs")).toInt();
    fault.noReason = object.value(QStringLiteral("noReason")).toBool();
    // Tells an absent body, which keeps the route's, from an empty string, which replaces it with
    // zero bytes.
    if (object.contains(QStringLiteral("body")))
        fault.body = object.value(QStringLiteral("body")).toString().toUtf8();
    return fault;
}

} // namespace

// The first match wins when a header is repeated. An empty result can also mean a header that was
// sent with no value.
QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// State shared between the caller's thread and the server's thread.
struct DemoSite::Impl {
    // Guards routes, faults and log. It is not recursive, so nobody may hold it while calling
    // faultFor(), answer() or control(), which lock it themselves.
    mutable QMutex mutex;
    QList<Route> routes;
    QList<Fault> faults;
    QList<RecordedRequest> log;
    // 0 while the site is not listening.
    quint16 port = 0;
    // A std::thread, not a QThread: join() also waits for the thread's own clean-up, which must not
    // race the process's exit when a test ends right after stopping the site.
    std::thread thread;
    // Points at a local variable of the thread function, so it is reset once the thread has been
    // joined.
    QEventLoop *loop = nullptr;
    // The answers of held faults, until release(); touched on the site's thread only.
    QList<std::function<void()>> heldAnswers;

    void loadRoutes(const QString &fixtureDir);
    std::optional<Fault> faultFor(const QString &path) const;
    Answer answer(const QHttpServerRequest &request, const RecordedRequest &recorded);
    Answer control(const QHttpServerRequest &request, const QString &path);
    void send(QTcpSocket *socket, const Answer &answer, const std::optional<Fault> &fault);
};

namespace {

// Hands the requests Qt has parsed to the site state. It borrows that state, which outlives it
// because the thread is joined before Impl is destroyed.
class Server final : public QAbstractHttpServer {
public:
    explicit Server(DemoSite::Impl *site) : site_(site) {}

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    // Empty because handleRequest() returns true on every path and leaves nothing over.
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    DemoSite::Impl *site_;
};

} // namespace

// Collects the routes in a local list and swaps them in at the end, so an exception halfway leaves
// the former routes in place.
void DemoSite::Impl::loadRoutes(const QString &fixtureDir)
{
    const QDir dir(fixtureDir);
    if (!dir.exists())
        throw std::runtime_error("demo site: no fixture folder " + fixtureDir.toStdString());
    QList<Route> loaded;
    // Sorted by name because answer() takes the first match: an entry in a.routes.json beats an
    // equal one in b.routes.json.
    const auto manifests = dir.entryList({QStringLiteral("*.routes.json")}, QDir::Files, QDir::Name);
    for (const QString &name : manifests) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("demo site: cannot read " + name.toStdString());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (!document.isArray())
            throw std::runtime_error("demo site: " + name.toStdString() + " is not a JSON array: "
                                     + error.errorString().toStdString());
        for (const QJsonValue &value : document.array()) {
            const QJsonObject entry = value.toObject();
            Route route;
            route.method = entry.value(QStringLiteral("method")).toString(QStringLiteral("GET")).toUpper();
            route.path = entry.value(QStringLiteral("path")).toString();
            if (entry.contains(QStringLiteral("form")))
                route.form = textMap(entry.value(QStringLiteral("form")).toObject());
            if (entry.contains(QStringLiteral("query")))
                route.query = textMap(entry.value(QStringLiteral("query")).toObject());
            if (entry.contains(QStringLiteral("json")))
                route.json = entry.value(QStringLiteral("json"));
            route.status = entry.value(QStringLiteral("status")).toInt(200);
            const QString charset = entry.value(QStringLiteral("charset")).toString(QStringLiteral("utf-8"));
            route.contentType = entry.value(QStringLiteral("contentType")).toString(QStringLiteral("text/html")).toUtf8()
                + "; charset=" + charset.toUtf8();
            QByteArray utf8;
            // A file, looked up relative to the fixture folder, takes precedence over an inline
            // body. It is read here and not per request, so a missing one stops the start and
            // later edits need a restart.
            if (entry.contains(QStringLiteral("file"))) {
                QFile body(dir.filePath(entry.value(QStringLiteral("file")).toString()));
                if (!body.open(QIODevice::ReadOnly))
                    throw std::runtime_error("demo site: " + name.toStdString() + " names a missing file "
                                             + body.fileName().toStdString());
                utf8 = body.readAll();
            } else {
                utf8 = entry.value(QStringLiteral("body")).toString().toUtf8();
            }
            route.body = encodeBody(utf8, charset);
            loaded.append(std::move(route));
        }
    }
    // Taken only for the swap; the reading above needs no lock.
    QMutexLocker lock(&mutex);
    routes = std::move(loaded);
}

// Returns a copy, since the list may change as soon as the lock is gone.
std::optional<Fault> DemoSite::Impl::faultFor(const QString &path) const
{
    QMutexLocker lock(&mutex);
    std::optional<Fault> best;
    for (const Fault &fault : faults) {
        // With faults for /a and /a/b, the path /a/b/c gets the second one whatever their order.
        // An empty prefix matches every path and loses to any other match.
        if (path.startsWith(fault.prefix) && (!best || fault.prefix.size() > best->prefix.size()))
            best = fault;
    }
    return best;
}

// Paths are compared exactly, and a known path with another method ends in the 404 at the bottom.
Answer DemoSite::Impl::control(const QHttpServerRequest &request, const QString &path)
{
    const QByteArray json = "application/json; charset=utf-8";
    if (path == QLatin1String("/_demo/requests") && request.method() == QHttpServerRequest::Method::Get) {
        QJsonArray array;
        QMutexLocker lock(&mutex);
        for (const RecordedRequest &recorded : log)
            array.append(requestJson(recorded));
        return {200, json, QJsonDocument(array).toJson(QJsonDocument::Compact)};
    }
    if (path == QLatin1String("/_demo/requests") && request.method() == QHttpServerRequest::Method::Delete) {
        QMutexLocker lock(&mutex);
        log.clear();
        return {204, json, {}};
    }
    if (path == QLatin1String("/_demo/faults") && request.method() == QHttpServerRequest::Method::Post) {
        const QJsonDocument document = QJsonDocument::fromJson(request.body());
        // Without a string prefix the fault could not be told from one meant for every path, so
        // the request is refused and the list stays as it was. An explicit empty prefix is
        // accepted.
        if (!document.isObject() || !document.object().value(QStringLiteral("prefix")).isString())
            return {400, json, R"({"error":"expected a JSON object with a \"prefix\""})"};
        const Fault fault = faultFromJson(document.object());
        QMutexLocker lock(&mutex);
        // Keeps at most one fault per prefix, as setFault() does.
        faults.removeIf([&](const Fault &f) { return f.prefix == fault.prefix; });
        faults.append(fault);
        return {200, json, "{}"};
    }
    if (path == QLatin1String("/_demo/faults") && request.method() == QHttpServerRequest::Method::Delete) {
        const QString prefix = request.query().queryItemValue(QStringLiteral("prefix"), QUrl::FullyDecoded);
        QMutexLocker lock(&mutex);
        // No prefix in the query means all faults, unlike clearFault(), where an empty prefix
        // removes only the fault stored under the empty prefix.
        if (prefix.isEmpty())
            faults.clear();
        else
            faults.removeIf([&](const Fault &f) { return f.prefix == prefix; });
        return {204, json, {}};
    }
    return {404, "text/plain; charset=utf-8", "Not Found"};
}

// Tries the routes in loading order and returns the first whose conditions all hold, or a 404.
// Form and JSON bodies are parsed when a route first needs them and then reused for the routes
// after it.
Answer DemoSite::Impl::answer(const QHttpServerRequest &request, const RecordedRequest &recorded)
{
    QMap<QString, QString> query;
    for (const auto &[key, value] : request.query().queryItems(QUrl::FullyDecoded))
        query.insert(key, value);
    std::optional<QMap<QString, QString>> form;
    std::optional<QJsonValue> json;

    QMutexLocker lock(&mutex);
    for (const Route &route : routes) {
        if (route.method != recorded.method || route.path != recorded.path)
            continue;
        if (route.query && *route.query != query)
            continue;
        if (route.form) {
            if (!form)
                form = decodeForm(recorded.body);
            // Whole maps are compared: the order of the fields does not matter, but one field too
            // many rules the route out.
            if (*route.form != *form)
                continue;
        }
        if (route.json) {
            if (!json) {
                const QJsonDocument document = QJsonDocument::fromJson(recorded.body);
                // A body that is neither object nor array becomes Undefined. No route equals that,
                // because route.json is set only from a key that is present.
                json = document.isObject() ? QJsonValue(document.object())
                     : document.isArray()  ? QJsonValue(document.array())
                                           : QJsonValue(QJsonValue::Undefined);
            }
            if (*route.json != *json)
                continue;
        }
        return {route.status, route.contentType, route.body};
    }
    return {404, "text/plain; charset=utf-8", "Not Found"};
}

// Writes the response by hand, since a fault may need one that is deliberately malformed or
// incomplete. The held flag is ignored here, so release() can send while the held fault is still
// set.
void DemoSite::Impl::send(QTcpSocket *socket, const Answer &answer, const std::optional<Fault> &fault)
{
    const int status = fault && fault->status ? fault->status : answer.status;
    const QByteArray body = fault && fault->body ? *fault->body : answer.body;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status);
    // The space after the status code stays even without a reason phrase.
    head += fault && fault->noReason ? QByteArray(" ") : " " + reasonPhrase(status);
    // The length is that of the full body, not of the part sent. With 10 bytes and cutAfter 5 the
    // client is promised 10, gets 5 and sees the connection close early.
    head += "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n";

    // cutAfter 0 sends the head alone; a value beyond the body's size sends everything.
    const QByteArray sent = fault && fault->cutAfter >= 0 ? body.left(fault->cutAfter) : body;
    const int trickleMs = fault ? fault->trickleMs : 0;
    const int delayMs = fault ? fault->delayMs : 0;
    // Becomes null when the socket is destroyed, which can happen while a delay or a trickle is
    // still running.
    QPointer<QTcpSocket> guard(socket);

    auto finish = [guard]() {
        if (guard) {
            guard->flush();
            guard->disconnectFromHost();
        }
    };
    auto writeAll = [guard, head, sent, trickleMs, finish]() {
        if (!guard)
            return;
        guard->write(head);
        if (trickleMs <= 0 || sent.isEmpty()) {
            guard->write(sent);
            finish();
            return;
        }
        // Owned by the socket, so a client that goes away takes the timer with it.
        auto *timer = new QTimer(guard);
        // Shared because the lambda's own captures are const, while the position must advance from
        // tick to tick.
        auto position = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, guard, [guard, timer, sent, position, finish]() {
            guard->write(sent.mid(*position, 1));
            guard->flush();
            // Three bytes at 10 ms leave at about 10, 20 and 30 ms, and the connection closes
            // right after the third.
            if (++*position >= sent.size()) {
                timer->stop();
                finish();
            }
        });
        timer->start(trickleMs);
    };
    if (delayMs > 0)
        QTimer::singleShot(delayMs, socket, writeAll);
    else
        writeAll();
}

// Logs first and answers afterwards, so a request shows up in the log even when it is held,
// delayed or cut.
bool Server::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    if (path.startsWith(QLatin1String("/_demo/"))) {
        // Control requests skip both the log and the faults; even a fault with an empty prefix
        // cannot block the request that clears it.
        site_->send(socket, site_->control(request, path), std::nullopt);
        return true;
    }
    RecordedRequest recorded{methodName(request.method()), path, request.url().query(QUrl::FullyEncoded),
                             request.headers(), request.body(), QDateTime::currentDateTimeUtc()};
    {
        // The block ends the lock before faultFor() and answer() take the same mutex.
        QMutexLocker lock(&site_->mutex);
        site_->log.append(recorded);
    }
    const std::optional<Fault> fault = site_->faultFor(path);
    if (fault && fault->held) {
        // Answered on release(), as the fault then in force for the path says.
        site_->heldAnswers.append([site = site_, guard = QPointer<QTcpSocket>(socket), path,
                                   answer = site_->answer(request, recorded)]() {
            if (guard)
                site->send(guard, answer, site->faultFor(path));
        });
        return true;
    }
    site_->send(socket, site_->answer(request, recorded), fault);
    return true;
}

DemoSite::DemoSite() : d(std::make_unique<Impl>()) {}

// Destroying a std::thread that is still joinable would end the process, so the thread is joined
// first.
DemoSite::~DemoSite()
{
    stop();
}

// Blocks until the new thread reports the port it got, with 0 standing for failure. Manifest
// errors surface before a thread is created.
quint16 DemoSite::start(quint16 port, const QString &fixtureDir)
{
    if (d->thread.joinable())
        throw std::runtime_error("demo site: already started");
    d->loadRoutes(fixtureDir);
    std::promise<quint16> listening;
    auto bound = listening.get_future();
    d->thread = std::thread([this, port, &listening] {
        QEventLoop loop;
        // Created on this thread so that its sockets and events belong to the loop below.
        auto server = std::make_unique<Server>(d.get());
        const quint16 boundPort = server->listen(QHostAddress::LocalHost, port);
        // Set before the promise is fulfilled, so the caller finds a valid pointer once start()
        // returns.
        d->loop = &loop;
        listening.set_value(boundPort);
        if (boundPort != 0)
            loop.exec();
        server.reset();
        // The loop has ended, so objects left to deleteLater() have to be deleted here before the
        // thread finishes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    d->port = bound.get();
    // The thread skips its loop in this case and ends by itself. Joining it makes a later start()
    // possible.
    if (d->port == 0) {
        d->thread.join();
        d->loop = nullptr;
        throw std::runtime_error("demo site: cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    return d->port;
}

// Harmless when the site is not running. Faults and the log survive a stop, while the next start()
// replaces the routes.
void DemoSite::stop()
{
    if (!d->thread.joinable())
        return;
    // Queued so that quit() runs on the site's thread, inside exec(). A direct call just before
    // exec() began would be lost.
    QMetaObject::invokeMethod(d->loop, &QEventLoop::quit, Qt::QueuedConnection);
    d->thread.join();
    d->loop = nullptr;
    d->port = 0;
}

quint16 DemoSite::port() const
{
    return d->port;
}

QString DemoSite::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port);
}

// Replaces an earlier fault with the same prefix as a whole; fields are not merged.
void DemoSite::setFault(const Fault &fault)
{
    QMutexLocker lock(&d->mutex);
    d->faults.removeIf([&](const Fault &f) { return f.prefix == fault.prefix; });
    d->faults.append(fault);
}

void DemoSite::clearFault(const QString &prefix)
{
    QMutexLocker lock(&d->mutex);
    d->faults.removeIf([&](const Fault &f) { return f.prefix == prefix; });
}

void DemoSite::clearFaults()
{
    QMutexLocker lock(&d->mutex);
    d->faults.clear();
}

// Queued to the site's thread, because the held answers and their sockets belong there. It returns
// before the answers are sent.
void DemoSite::release()
{
    if (!d->thread.joinable())
        return;
    QMetaObject::invokeMethod(d->loop, [impl = d.get()] {
        // The list is emptied before the answers run, so each is sent once.
        const auto held = std::exchange(impl->heldAnswers, {});
        for (const auto &answer : held)
            answer();
    }, Qt::QueuedConnection);
}

// Returns a copy, which later requests do not change.
QList<RecordedRequest> DemoSite::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->log;
}

// The path is compared without its query, and the method in upper case as methodName() spells it.
QList<RecordedRequest> DemoSite::requests(const QString &method, const QString &path) const
{
    QList<RecordedRequest> matching;
    QMutexLocker lock(&d->mutex);
    for (const RecordedRequest &request : d->log) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

void DemoSite::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->log.clear();
}

} // namespace vintari::demo
