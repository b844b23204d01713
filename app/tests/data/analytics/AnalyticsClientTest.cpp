// The analytics client against the demo site's event intake: what each kind of event carries, the
// bounded queue, the send loop's batches, lost posts, bug reports and the consent switch.
#include "data/analytics/AnalyticsClient.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "data/network/VeltApi.h"
#include "platform/async/Executor.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace vintari::test {
namespace {

using platform::json::Json;
using namespace std::chrono_literals;

constexpr qint64 now = 1765432100000;
constexpr auto never = std::chrono::hours(24);

// Keeps the background pool's one thread busy, so that no pool task (the send loop's passes among
// them) runs until release.
class PoolHold {
public:
    PoolHold() : savedMaxThreads_(platform::backgroundPool().maxThreadCount())
    {
        platform::backgroundPool().setMaxThreadCount(1);
        platform::backgroundPool().start([this] {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    ~PoolHold()
    {
        release();
        platform::backgroundPool().waitForDone();
        platform::backgroundPool().setMaxThreadCount(savedMaxThreads_);
    }

    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    int savedMaxThreads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
};

// A failure that names its cause the standard way.
class WrappedFailure : public platform::Failure, public std::nested_exception {
public:
    using platform::Failure::Failure;
};

class AClassWhoseQualifiedNameIsLongerThanTheReportKeepsForTheNameOfAFailureType : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AnalyticsClientTest : public DemoSiteFixture {
protected:
    AnalyticsClient &makeClient(bool enabled = true, std::chrono::milliseconds interval = never,
                                const QString &endpoint = {})
    {
        client_ = std::make_unique<AnalyticsClient>(
            http_, endpoint.isEmpty() ? baseUrl() + QStringLiteral("/api/_events") : endpoint,
            QStringLiteral("ios"), QStringLiteral("1.0.1"), QStringLiteral("42"), QStringLiteral("iOS 17.4"),
            QStringLiteral("anon-1"), enabled, interval, Clock::fixed(now));
        return *client_;
    }

    // The posted batches, oldest first, each as the JSON array it was.
    QList<Json> batches()
    {
        QList<Json> posted;
        for (const demo::RecordedRequest &request :
             site().requests(QStringLiteral("POST"), QStringLiteral("/api/_events")))
            posted.append(platform::json::parseUtf8(request.body));
        return posted;
    }

    // The "name" of every event of the batch, in order.
    static QStringList names(const Json &batch)
    {
        QStringList found;
        for (const Json &event : batch)
            found.append(QString::fromStdString(event.value("name", std::string("?"))));
        return found;
    }

    static QStringList numbered(int from, int to)
    {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list.append(QStringLiteral("e%1").arg(i));
        return list;
    }

    void queueNumbered(int from, int to)
    {
        for (const QString &name : numbered(from, to))
            client_->event(name);
    }

    // Declared before the client, which must not outlive it.
    platform::HttpClient http_;
    std::unique_ptr<AnalyticsClient> client_;
};

TEST_F(AnalyticsClientTest, writesEveryEventWithTheSevenCommonMembersAndOnlyTheOthersItHas)
{
    AnalyticsClient &client = makeClient();
    client.event(QStringLiteral("app_started"));
    client.event(QStringLiteral("screen_view"), QStringLiteral("Schedule"), Json::object());
    client.event(QStringLiteral("theme_changed"), QStringLiteral("Appearance"),
                 Json{{"to", "DARK"}, {"custom", false}, {"n", 3}});
    runTask(client.flushNow());

    const Json common = {{"kind", "event"},
                         {"app", "ios"},
                         {"appVersion", "1.0.1"},
                         {"buildNumber", "42"},
                         {"platform", "iOS 17.4"},
                         {"anonymousId", "anon-1"},
                         {"ts", now}};
    Json started = common, viewed = common, changed = common;
    started["name"] = "app_started";
    viewed["screen"] = "Schedule";
    viewed["name"] = "screen_view";
    changed["screen"] = "Appearance";
    changed["name"] = "theme_changed";
    changed["extra"] = {{"to", "DARK"}, {"custom", false}, {"n", 3}};
    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0], (Json{started, viewed, changed})) << posted[0].dump(1);
}

TEST_F(AnalyticsClientTest, recordsACrashAsAnErrorEventNamingTheFailureAndItsCauses)
{
    AnalyticsClient &client = makeClient();
    const QString longMessage(2000, u'x');
    const QString emoji = QString::fromUtf8("😀").repeated(600); // two UTF-16 code units each
    auto caught = [](auto &&raise) {
        try {
            raise();
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    const std::exception_ptr nested = caught([] {
        try {
            throw platform::TransportFailure("connection refused");
        } catch (...) {
            throw WrappedFailure("Сайт недоступен");
        }
    });
    struct Case {
        const char *what;
        std::exception_ptr failure;
        Json expected; // errorClass, errorMessage and stackTrace as written
    };
    const QList<Case> cases{
        {"a failure with a message",
         std::make_exception_ptr(platform::IllegalState("Нет данных")),
         {{"errorClass", "platform::IllegalState"},
          {"errorMessage", "Нет данных"},
          {"stackTrace", "platform::IllegalState: Нет данных"}}},
        {"a failure with a cause",
         nested,
         {{"errorClass", "vintari::test::(anonymous namespace)::WrappedFailure"},
          {"errorMessage", "Сайт недоступен"},
          {"stackTrace", "vintari::test::(anonymous namespace)::WrappedFailure: Сайт недоступен\n"
                         "Caused by: platform::TransportFailure: connection refused"}}},
        {"a site failure with its refusal",
         std::make_exception_ptr(VeltNetworkException(std::make_exception_ptr(
             VeltApiException(QStringLiteral("HTTP 503: Service Unavailable"), 503)))),
         {{"errorClass", "vintari::VeltNetworkException"},
          {"errorMessage", "@@velt_network_unavailable@@"},
          {"stackTrace", "vintari::VeltNetworkException: @@velt_network_unavailable@@\n"
                         "Caused by: vintari::VeltApiException: HTTP 503: Service Unavailable"}}},
        {"a failure without a message",
         std::make_exception_ptr(std::runtime_error("")),
         {{"errorClass", "std::runtime_error"}, {"stackTrace", "std::runtime_error"}}},
        {"something that is no std::exception",
         std::make_exception_ptr(42),
         {{"errorClass", "Unknown"}, {"stackTrace", "Unknown"}}},
        {"a long message",
         std::make_exception_ptr(platform::IllegalArgument(longMessage)),
         {{"errorClass", "platform::IllegalArgument"},
          {"errorMessage", longMessage.left(1024).toStdString()},
          {"stackTrace", ("platform::IllegalArgument: " + longMessage).left(4096).toStdString()}}},
        {"a message cut in UTF-16 code units",
         std::make_exception_ptr(platform::IllegalArgument(emoji)),
         {{"errorClass", "platform::IllegalArgument"},
          {"errorMessage", emoji.left(1024).toStdString()},
          {"stackTrace", ("platform::IllegalArgument: " + emoji).toStdString()}}},
        {"a long type name",
         std::make_exception_ptr(
             AClassWhoseQualifiedNameIsLongerThanTheReportKeepsForTheNameOfAFailureType("!")),
         {{"errorClass", "vintari::test::(anonymous namespace)::AClassWhoseQualifiedNameIsLongerThanTheRep"},
          {"errorMessage", "!"},
          {"stackTrace", "vintari::test::(anonymous namespace)::"
                         "AClassWhoseQualifiedNameIsLongerThanTheReportKeepsForTheNameOfAFailureType: !"}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        const std::optional<QString> record = client.crashRecord(row.failure, QStringLiteral("Schedule"));
        ASSERT_TRUE(record);
        Json expected = {{"kind", "error"},     {"app", "ios"},           {"appVersion", "1.0.1"},
                         {"buildNumber", "42"}, {"platform", "iOS 17.4"}, {"anonymousId", "anon-1"},
                         {"ts", now},           {"screen", "Schedule"}};
        expected.update(row.expected);
        EXPECT_EQ(platform::json::parse(*record), expected);
        EXPECT_EQ(platform::json::parse(*record).dump(), expected.dump()) << "members out of order";
    }
    runTask(client.flushNow());
    EXPECT_TRUE(batches().isEmpty()) << "a crash record is not queued";
}

TEST_F(AnalyticsClientTest, sendsASavedCrashRecordAtOnceAsItWasWrittenAndDropsTextThatIsNoEvent)
{
    AnalyticsClient &recorder = makeClient();
    const QString record = *recorder.crashRecord(std::make_exception_ptr(platform::IllegalState("boom")));
    client_.reset();

    AnalyticsClient &client = makeClient();
    client.enqueueSaved(QStringLiteral("{not json"));
    client.enqueueSaved(QStringLiteral(R"({"kind":"error","app":"ios"})"));
    client.enqueueSaved(
        QStringLiteral(R"({"kind":"error","app":"ios","appVersion":"1.0.0","buildNumber":"7",)"
                       R"("platform":"iOS 16","anonymousId":"old","ts":1,"extra":[1]})"));
    client.enqueueSaved(record);
    waitUntil([this] { return !batches().isEmpty(); });

    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0], Json::array({platform::json::parse(record)}));
}

TEST_F(AnalyticsClientTest, keepsTheHundredNewestEventsWhileNothingIsSent)
{
    PoolHold hold;
    AnalyticsClient &client = makeClient();
    queueNumbered(1, 101);
    runTask(client.flushNow());
    runTask(client.flushNow());
    runTask(client.flushNow());

    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_EQ(names(posted[0]), numbered(2, 51));
    EXPECT_EQ(names(posted[1]), numbered(52, 101));
}

TEST_F(AnalyticsClientTest, wakesTheLoopAtTheFiftiethQueuedEvent)
{
    makeClient(true, never);
    queueNumbered(1, 50);
    waitUntil([this] { return !batches().isEmpty(); });
    EXPECT_EQ(names(batches().value(0)), numbered(1, 50));
}

TEST_F(AnalyticsClientTest, sendsOneBatchOfFiftyPerPassAndTheRestAfterTheWait)
{
    PoolHold hold;
    makeClient(true, 50ms);
    queueNumbered(1, 100);
    hold.release();
    waitUntil([this] { return batches().size() >= 2; });

    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_EQ(names(posted[0]), numbered(1, 50));
    EXPECT_EQ(names(posted[1]), numbered(51, 100));
}

TEST_F(AnalyticsClientTest, losesARefusedBatchWithoutAffectingTheNext)
{
    AnalyticsClient &client = makeClient();
    runTask(client.flushNow());
    EXPECT_TRUE(site().requests().isEmpty()) << "nothing queued, nothing posted";

    site().setFault({.prefix = QStringLiteral("/api/_events"), .status = 500});
    queueNumbered(1, 3);
    runTask(client.flushNow());
    site().clearFaults();
    runTask(client.flushNow());
    queueNumbered(4, 4);
    runTask(client.flushNow());

    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_EQ(names(posted[0]), numbered(1, 3));
    EXPECT_EQ(names(posted[1]), numbered(4, 4));
}

TEST_F(AnalyticsClientTest, postsABugReportAtOnceWithItsTextsCut)
{
    AnalyticsClient &client = makeClient(false);
    const QString emoji = QString::fromUtf8("😀").repeated(600);
    const QString details(5000, u'd');
    const QString contact = QStringLiteral("c").repeated(150);
    struct Case {
        const char *what;
        QString message;
        std::optional<QString> details;
        std::optional<QString> contact;
        Json expected; // the members after "name"
    };
    const QList<Case> cases{
        {"a plain report",
         QStringLiteral("Не грузится расписание"),
         std::nullopt,
         std::nullopt,
         {{"errorMessage", "Не грузится расписание"}}},
        {"long texts",
         emoji,
         details,
         contact,
         {{"errorMessage", emoji.left(1024).toStdString()},
          {"stackTrace", details.left(4096).toStdString()},
          {"extra", {{"contact", contact.left(100).toStdString()}}}}},
        {"a blank contact",
         QStringLiteral("m"),
         QStringLiteral("d"),
         QStringLiteral(" \t "),
         {{"errorMessage", "m"}, {"stackTrace", "d"}}},
        {"a contact that is not trimmed",
         QStringLiteral("m"),
         std::nullopt,
         QStringLiteral(" me@example.org "),
         {{"errorMessage", "m"}, {"extra", {{"contact", " me@example.org "}}}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        site().clearRequests();
        EXPECT_TRUE(
            runTask(client.reportBug(row.message, row.details, QStringLiteral("Settings"), row.contact)));
        Json expected = {{"kind", "event"},     {"app", "ios"},           {"appVersion", "1.0.1"},
                         {"buildNumber", "42"}, {"platform", "iOS 17.4"}, {"anonymousId", "anon-1"},
                         {"ts", now},           {"screen", "Settings"},   {"name", "bug_report"}};
        expected.update(row.expected);
        const QList<Json> posted = batches();
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted[0].dump(), Json::array({expected}).dump());
    }
}

TEST_F(AnalyticsClientTest, answersWhetherTheBugReportWasDelivered)
{
    AnalyticsClient &client = makeClient();
    site().setFault({.prefix = QStringLiteral("/api/_events"), .status = 503});
    EXPECT_FALSE(runTask(client.reportBug(QStringLiteral("m"))));
    site().setFault({.prefix = QStringLiteral("/api/_events"), .status = 204});
    EXPECT_TRUE(runTask(client.reportBug(QStringLiteral("m"))));

    AnalyticsClient &unreachable = makeClient(true, never, QStringLiteral("http://127.0.0.1:1/api/_events"));
    EXPECT_FALSE(runTask(unreachable.reportBug(QStringLiteral("m"))));
    AnalyticsClient &malformed = makeClient(true, never, QStringLiteral("not an address"));
    EXPECT_FALSE(runTask(malformed.reportBug(QStringLiteral("m"))));
}

TEST_F(AnalyticsClientTest, collectsNothingWhileDisabledAndAgainOnceEnabled)
{
    AnalyticsClient &client = makeClient();
    const QString record = *client.crashRecord(std::make_exception_ptr(platform::IllegalState("boom")));
    queueNumbered(1, 2);
    client.disable();
    EXPECT_FALSE(client.enabled());

    client.event(QStringLiteral("ignored"));
    client.enqueueSaved(record);
    EXPECT_EQ(client.crashRecord(std::make_exception_ptr(platform::IllegalState("boom"))), std::nullopt);
    runTask(client.flushNow());
    EXPECT_TRUE(batches().isEmpty());

    EXPECT_TRUE(runTask(client.reportBug(QStringLiteral("still sent"))));
    client.setEnabled(true);
    queueNumbered(3, 3);
    runTask(client.flushNow());
    const QList<Json> posted = batches();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_EQ(names(posted[0]), QStringList{QStringLiteral("bug_report")});
    EXPECT_EQ(names(posted[1]), numbered(3, 3));
}

TEST_F(AnalyticsClientTest, destroyingTheClientAbandonsThePostInFlight)
{
    site().setFault({.prefix = QStringLiteral("/api/_events"), .delayMs = 60000});
    makeClient();
    queueNumbered(1, 50);
    waitUntil([this] { return !site().requests().isEmpty(); });
    client_.reset();
    EXPECT_EQ(batches().size(), 1);
}

} // namespace
} // namespace vintari::test
