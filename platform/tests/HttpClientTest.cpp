#include "platform/http/HttpClient.h"
#include "BuildPaths.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "platform/async/RunBlocking.h"
#include "platform/async/Scope.h"
#include "platform/failures/Failures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace platform {
void PrintTo(const HttpResponse &response, std::ostream *out)
{
    *out << response.status << " \"" << response.reasonPhrase.toStdString() << "\" \""
         << response.body.toStdString() << '"';
}
} // namespace platform

namespace {

// A listening socket on 127.0.0.1 for what the demo site cannot do: answer one connection with fixed
// bytes (a redirect), or never complete a connection at all.
class RawServer {
public:
    RawServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd_, 0) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port_ = ntohs(address.sin_port);
    }
    ~RawServer()
    {
        ::shutdown(fd_, SHUT_RDWR);
        if (answering_.joinable())
            answering_.join();
        for (int fd : fillers_)
            ::close(fd);
        ::close(fd_);
    }

    [[nodiscard]] QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(path));
    }

    // Answers the first request with `answer` and closes the connection.
    void answerOnce(QByteArray answer)
    {
        answering_ = std::thread([this, answer] {
            const int connection = ::accept(fd_, nullptr, nullptr);
            if (connection < 0)
                return;
            QByteArray request;
            char buffer[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, n);
            }
            ::send(connection, answer.constData(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        });
    }

    // Fills the accept queue, which nobody empties: the kernel then drops every further connection
    // attempt, so that a client's connect never completes.
    void stopAccepting()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port_);
        for (int i = 0; i < 2; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
            fillers_.push_back(fd);
        }
    }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    std::thread answering_;
    std::vector<int> fillers_;
};

// Log lines of the category vintari.http, from whichever thread.
class HttpLog {
public:
    HttpLog() { previous_ = qInstallMessageHandler(&HttpLog::record); }
    ~HttpLog()
    {
        qInstallMessageHandler(previous_);
        const QMutexLocker lock(&mutex_);
        lines_.clear();
    }

    [[nodiscard]] static QStringList lines()
    {
        const QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtInfoMsg && qstrcmp(context.category, "vintari.http") == 0) {
            const QMutexLocker lock(&mutex_);
            lines_.append(message);
        }
    }

    static inline QMutex mutex_;
    static inline QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

class HttpClientTest : public vintari::test::DemoSiteFixture {
protected:
    [[nodiscard]] QString fixtureDir() const override
    {
        return buildPath(VINTARI_SOURCE_DIR, "/platform/tests/fixtures");
    }
    [[nodiscard]] QString url(const char *path) const { return baseUrl() + QLatin1String(path); }

    // The request run to its end on the main thread, as the state holders run theirs.
    static HttpResponse await(Task<HttpResponse> task) { return vintari::test::runTask(std::move(task)); }
    // The same without the tests' safety net, whose own TimeoutFailure would hide a hung request.
    static HttpResponse awaitUnguarded(Task<HttpResponse> task) { return runBlocking(std::move(task)); }

    HttpClient client;
};

TEST_F(HttpClientTest, EveryAnswerIsHandedBackWithItsStatusReasonAndBody)
{
    const QString missingPage =
        QStringLiteral("<html><body>The page you asked for is not here.</body></html>");
    const struct {
        const char *name;
        const char *path;
        vintari::demo::Fault fault;
        HttpResponse expected;
    } cases[] = {
        {"ok", "/http/text", {}, {200, "OK", QStringLiteral("Расписание")}},
        {"windows-1251 page", "/http/cp1251", {}, {200, "OK", QStringLiteral("Расписание занятий: четверг")}},
        {"refusal", "/http/missing", {}, {404, "Not Found", missingPage}},
        {"no phrase", "/http/missing", {.noReason = true}, {404, "Not Found", missingPage}},
        {"no phrase, server error",
         "/http/text",
         {.status = 503, .noReason = true},
         {503, "Service Unavailable", QStringLiteral("Расписание")}},
        {"no phrase, no standard one",
         "/http/text",
         {.status = 499, .noReason = true},
         {499, "", QStringLiteral("Расписание")}},
        {"empty body", "/http/text", {.body = QByteArray()}, {200, "OK", ""}},
        // Qt files these under its protocol and proxy errors, like transport problems. The demo site
        // calls 407 and 418 "Unknown": the server's phrase wins over the standard one.
        {"bad request", "/http/text", {.status = 400}, {400, "Bad Request", QStringLiteral("Расписание")}},
        {"teapot", "/http/text", {.status = 418}, {418, "Unknown", QStringLiteral("Расписание")}},
        {"proxy authentication",
         "/http/text",
         {.status = 407},
         {407, "Unknown", QStringLiteral("Расписание")}},
        {"redirect without a place to go", "/http/text", {.status = 302}, {302, "Found", ""}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        site().clearFaults();
        vintari::demo::Fault fault = row.fault;
        fault.prefix = QLatin1String(row.path);
        site().setFault(fault);
        EXPECT_EQ(await(client.get(url(row.path))), row.expected);
    }
}

TEST_F(HttpClientTest, FormIsPostedInOrderPercentEncodedWithItsContentTypeAndHeaders)
{
    const HttpResponse response = await(client.postForm(
        url("/http/form"),
        {{"tab", "2"}, {"tp_year", "23"}, {QStringLiteral("a b+c&d=é"), QStringLiteral("Иван")}},
        {{"X-Requested-With", "XMLHttpRequest"}}));

    EXPECT_EQ(response, (HttpResponse{200, "OK", "form received"}));
    const auto requests = site().requests("POST", "/http/form");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].body, "tab=2&tp_year=23&a%20b%2Bc%26d%3D%C3%A9=%D0%98%D0%B2%D0%B0%D0%BD");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(requests[0].header("X-Requested-With"), "XMLHttpRequest");
    EXPECT_EQ(requests[0].query, "");
}

TEST_F(HttpClientTest, QueryParametersAreAddedAsUtf8QueryComponents)
{
    await(client.get(url("/http/text?x=1"),
                     {{"name", QStringLiteral("Иванов И.И. a+b&c=d")}, {"levelId", "2"}}));

    const auto requests = site().requests("GET", "/http/text");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].query,
              "x=1&name=%D0%98%D0%B2%D0%B0%D0%BD%D0%BE%D0%B2%20%D0%98.%D0%98.%20a%2Bb%26c%3Dd&levelId=2");
}

TEST_F(HttpClientTest, PostsWithoutBodyAndWithJson)
{
    EXPECT_EQ(await(client.post(url("/http/empty"), {{"X-Requested-With", "XMLHttpRequest"}})).status, 200);
    EXPECT_EQ(await(client.postJson(url("/http/json"), R"({"levelId":2,"name":"Ия"})")).body,
              R"({"ok":true})");

    const auto empty = site().requests("POST", "/http/empty");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0].body, "");
    EXPECT_EQ(empty[0].header("Content-Length"), "0");
    EXPECT_EQ(empty[0].header("X-Requested-With"), "XMLHttpRequest");
    const auto json = site().requests("POST", "/http/json");
    ASSERT_EQ(json.size(), 1);
    EXPECT_EQ(json[0].body, R"({"levelId":2,"name":"Ия"})");
    EXPECT_EQ(json[0].header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, RedirectIsFollowed)
{
    RawServer redirector;
    redirector.answerOnce("HTTP/1.1 302 Found\r\nLocation: " + url("/http/text").toUtf8() +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");

    EXPECT_EQ(await(client.get(redirector.url("/moved"))),
              (HttpResponse{200, "OK", QStringLiteral("Расписание")}));
}

TEST_F(HttpClientTest, TransportProblemsFailAsTransportFailures)
{
    site().setFault({.prefix = "/http/missing", .cutAfter = 10});
    try {
        await(client.get(url("/http/missing")));
        ADD_FAILURE() << "a refusal whose body is cut off is not an answer";
    } catch (const TimeoutFailure &failure) {
        ADD_FAILURE() << "not a time-out: " << failure.what();
    } catch (const TransportFailure &) {
    }

    QString refusedUrl;
    {
        const RawServer closed;
        refusedUrl = closed.url("/");
    }
    EXPECT_THROW(await(client.get(refusedUrl)), TransportFailure);
    EXPECT_THROW(await(client.get("/http/text")), IllegalArgument);
    EXPECT_THROW(await(client.get("ftp://127.0.0.1/file")), IllegalArgument);
}

TEST_F(HttpClientTest, BodiesOfTheStatusesARequestSkipsAreNotRead)
{
    const auto refusals = [](int status) { return status < 200 || status > 299; };
    site().setFault({.prefix = "/http/missing", .cutAfter = 10});
    EXPECT_EQ(await(client.send({.url = url("/http/missing"), .skipsBody = refusals})),
              (HttpResponse{404, "Not Found", QString()}));
    EXPECT_EQ(await(client.send({.url = url("/http/text"), .skipsBody = refusals})),
              (HttpResponse{200, "OK", QStringLiteral("Расписание")}));

    // A followed redirect is no refusal: its target answers.
    RawServer redirector;
    redirector.answerOnce("HTTP/1.1 302 Found\r\nLocation: " + url("/http/text").toUtf8() +
                          "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nMoved");
    EXPECT_EQ(await(client.send({.url = redirector.url("/moved"), .skipsBody = refusals})),
              (HttpResponse{200, "OK", QStringLiteral("Расписание")}));
}

TEST_F(HttpClientTest, TrickleMoreOftenThanTheSocketTimeoutSucceeds)
{
    // 61 bytes 50 ms apart: about five socket time-outs in all, with a connect time-out as short,
    // which must stop counting once the request is sent.
    HttpClient patient({.connect = 600ms, .socket = 600ms});
    site().setFault({.prefix = "/http/slow", .trickleMs = 50});

    EXPECT_EQ(await(patient.get(url("/http/slow"))).body,
              "one byte at a time, sixty-four of them, until the last one: !");
}

TEST_F(HttpClientTest, TimeoutsFailAsTimeoutFailures)
{
    HttpClient hasty({.connect = 300ms, .socket = 800ms});
    site().setFault({.prefix = "/http/text", .delayMs = 60000});
    EXPECT_THROW(awaitUnguarded(hasty.get(url("/http/text"))), TimeoutFailure) << "silence after the request";

    RawServer unreachable;
    unreachable.stopAccepting();
    EXPECT_THROW(awaitUnguarded(hasty.get(unreachable.url("/"))), TimeoutFailure)
        << "a connect that never completes";

    EXPECT_EQ(HttpClient().timeouts().connect, 5000ms);
    EXPECT_EQ(HttpClient().timeouts().socket, 8000ms);
}

TEST_F(HttpClientTest, CancellingTheCallerAbortsTheRequestWithCancelled)
{
    site().setFault({.prefix = "/http/text", .delayMs = 60000});
    Scope scope;
    std::exception_ptr failure;
    const Job job = scope.launch([&]() -> Task<void> {
        try {
            co_await client.get(url("/http/text"));
        } catch (...) {
            failure = std::current_exception();
        }
    });
    vintari::test::waitUntil([&] { return !site().requests("GET", "/http/text").isEmpty(); });
    const HttpLog log;

    job.cancel();
    vintari::test::runTask(job.join());
    EXPECT_THROW(std::rethrow_exception(failure), Cancelled);
    // The reply itself ends, aborted, rather than running on unobserved.
    vintari::test::waitUntil([] { return !HttpLog::lines().isEmpty(); });
    EXPECT_TRUE(HttpLog::lines().constFirst().contains(QLatin1String("failed (cancelled)")))
        << HttpLog::lines().constFirst().toStdString();
}

TEST_F(HttpClientTest, ClosingTheClientEndsRequestsInFlight)
{
    auto closing = std::make_unique<HttpClient>();
    site().setFault({.prefix = "/http/text", .delayMs = 60000});
    Scope scope;
    std::exception_ptr failure;
    const Job job = scope.launch([&]() -> Task<void> {
        try {
            co_await closing->get(url("/http/text"));
        } catch (...) {
            failure = std::current_exception();
        }
    });
    vintari::test::waitUntil([&] { return !site().requests("GET", "/http/text").isEmpty(); });

    closing.reset();
    vintari::test::runTask(job.join());
    EXPECT_THROW(std::rethrow_exception(failure), TransportFailure);
}

TEST_F(HttpClientTest, CallerResumesOnItsOwnExecutor)
{
    const struct {
        const char *name;
        Executor &executor;
    } cases[] = {{"main thread", mainExecutor()}, {"background pool", backgroundExecutor()}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const bool resumedThere = runBlocking([&]() -> Task<bool> {
            if (&row.executor == &backgroundExecutor())
                co_await onBackground();
            co_await client.get(url("/http/text"));
            co_return row.executor.isCurrent();
        }());
        EXPECT_TRUE(resumedThere);
    }
}

TEST_F(HttpClientTest, RequestLogHasMethodUrlStatusAndDurationButNoBodies)
{
    const HttpLog log;
    await(client.postForm(url("/http/form"), {{"password", "hunter2"}}));
    site().setFault({.prefix = "/http/missing", .cutAfter = 10});
    EXPECT_THROW(await(client.get(url("/http/missing"))), TransportFailure);

    const QStringList lines = HttpLog::lines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("POST %1 -> 200 OK in ").arg(url("/http/form"))))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("GET %1 -> failed (").arg(url("/http/missing"))))
        << lines[1].toStdString();
    for (const QString &line : lines) {
        EXPECT_TRUE(line.endsWith(QLatin1String(" ms"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("hunter2")) || line.contains(QLatin1String("received")) ||
                     line.contains(QLatin1String("<html>")))
            << line.toStdString();
    }
}

} // namespace
