// The demo site serves its manifests, injects faults and records what it was asked.
#include "DemoSiteFixture.h"
#include "BuildPaths.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>

namespace vintari::demo {
namespace {

// What a test needs from a finished request. The status is 0 when no status line arrived.
struct Reply {
    int status = 0;
    QByteArray reason;
    QByteArray contentType;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

class DemoSiteTest : public test::DemoSiteFixture {
protected:
    QString fixtureDir() const override { return buildPath(VINTARI_SOURCE_DIR, "/tools/demo-site/tests/fixtures"); }

    // Blocks the test in a local event loop until the reply finishes. The site answers from its
    // own thread, so waiting here does not hold it up.
    Reply send(const QByteArray &method, const QString &path, const QByteArray &body = {},
               const QByteArray &contentType = "application/x-www-form-urlencoded")
    {
        QNetworkRequest request(QUrl(baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply *reply = manager_.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Ends the wait after 10 seconds so that an unanswered request fails the checks and does
        // not hang the run. The timer is tied to the loop and goes away with it.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(),
                     reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll(),
                     reply->error()};
        reply->deleteLater();
        return result;
    }

    QNetworkAccessManager manager_;
};

// Decodes the bytes as windows-1251 to find the word, then checks that its UTF-8 form is absent,
// which proves that the body was re-encoded and not just labelled.
TEST_F(DemoSiteTest, ServesAFixtureInItsDeclaredCharset)
{
    const Reply reply = send("GET", QStringLiteral("/page"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "text/html; charset=windows-1251");
    QStringDecoder decoder("windows-1251");
    EXPECT_TRUE(QString(decoder.decode(reply.body)).contains(QStringLiteral("Расписание")));
    EXPECT_FALSE(reply.body.contains("Расписание"));  // not UTF-8 on the wire
}

// Covers full equality of the conditions: fields may come in another order, but a different value
// or the extra x=1 gives 404.
TEST_F(DemoSiteTest, MatchesFormPostsQueriesAndJsonBodies)
{
    EXPECT_EQ(send("POST", QStringLiteral("/form"), "gp_id=43&tab=7").body, "group 43");
    EXPECT_EQ(send("POST", QStringLiteral("/form"), "tab=7&gp_id=42").body, "group 42");
    EXPECT_EQ(send("POST", QStringLiteral("/form"), "tab=7&gp_id=44").status, 404);
    EXPECT_EQ(send("POST", QStringLiteral("/form"), "tab=7&gp_id=42&x=1").status, 404);
    // The query decodes to "ауд 1", so this also checks that percent-encoded UTF-8 and %20 are
    // decoded before the comparison.
    EXPECT_EQ(send("GET", QStringLiteral("/search?q=%D0%B0%D1%83%D0%B4%201")).body, "found");
    // The keys come in a different order than in the next request; JSON objects compare equal
    // regardless of that.
    EXPECT_EQ(send("POST", QStringLiteral("/json"), R"({"b":[2],"a":1})", "application/json").body, "matched");
    EXPECT_EQ(send("POST", QStringLiteral("/json"), R"({"a":2,"b":[2]})", "application/json").status, 404);
}

TEST_F(DemoSiteTest, AnswersNotFoundForUnknownPathsAndMethods)
{
    EXPECT_EQ(send("GET", QStringLiteral("/nowhere")).status, 404);
    // The path exists for GET, so the 404 comes from the method alone.
    EXPECT_EQ(send("POST", QStringLiteral("/page")).status, 404);
}

// The prefix /pa covers /page but not /long, and clearing it brings the route's own status back.
TEST_F(DemoSiteTest, FaultReplacesTheStatusForItsPrefixOnly)
{
    site().setFault({.prefix = QStringLiteral("/pa"), .status = 503});
    const Reply faulty = send("GET", QStringLiteral("/page"));
    EXPECT_EQ(faulty.status, 503);
    EXPECT_EQ(faulty.reason, "Service Unavailable");
    EXPECT_EQ(send("GET", QStringLiteral("/long")).status, 200);
    site().clearFault(QStringLiteral("/pa"));
    EXPECT_EQ(send("GET", QStringLiteral("/page")).status, 200);
}

TEST_F(DemoSiteTest, FaultDelaysTheAnswer)
{
    site().setFault({.prefix = QStringLiteral("/long"), .delayMs = 300});
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(send("GET", QStringLiteral("/long")).status, 200);
    // The limit lies 50 ms below the delay to leave room for timer inaccuracy.
    EXPECT_GE(timer.elapsed(), 250);
}

// Content-Length still announces the whole body, so the client reports a closed connection when
// only 5 bytes arrive.
TEST_F(DemoSiteTest, FaultCutsTheBodyAndDropsTheConnection)
{
    site().setFault({.prefix = QStringLiteral("/long"), .cutAfter = 5});
    const Reply reply = send("GET", QStringLiteral("/long"));
    EXPECT_EQ(reply.error, QNetworkReply::RemoteHostClosedError);
}

// Combines three fault fields in one answer. The length is taken from the replacement body, so the
// client reads "gone" as a complete reply.
TEST_F(DemoSiteTest, FaultSendsAStatusLineWithoutReasonAndAReplacementBody)
{
    site().setFault({.prefix = QStringLiteral("/long"), .status = 404, .noReason = true, .body = QByteArray("gone")});
    const Reply reply = send("GET", QStringLiteral("/long"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_TRUE(reply.reason.isEmpty());
    EXPECT_EQ(reply.body, "gone");
}

TEST_F(DemoSiteTest, RecordsEveryRequestWithItsBodyAndHeaders)
{
    QNetworkRequest request(QUrl(baseUrl() + QStringLiteral("/form?x=1")));
    request.setRawHeader("X-Requested-With", "XMLHttpRequest");
    send("POST", QStringLiteral("/form?x=1"), "tab=7&gp_id=42");

    // Found under /form although the URL had a query, because path and query are recorded
    // separately.
    const auto recorded = site().requests(QStringLiteral("POST"), QStringLiteral("/form"));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].body, "tab=7&gp_id=42");
    EXPECT_EQ(recorded[0].query, QStringLiteral("x=1"));
    // Lower case on purpose: the lookup must not depend on how the client spelled the name.
    EXPECT_EQ(recorded[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(recorded[0].time.isValid());
}

// Goes through the control paths only, the way a separate process would set faults and read the
// log.
TEST_F(DemoSiteTest, FaultsAndTheLogAreReachableOverHttp)
{
    EXPECT_EQ(send("POST", QStringLiteral("/_demo/faults"), R"({"prefix":"/page","status":503})", "application/json").status,
              200);
    EXPECT_EQ(send("GET", QStringLiteral("/page")).status, 503);
    // Without a prefix in the query this removes every fault.
    EXPECT_EQ(send("DELETE", QStringLiteral("/_demo/faults")).status, 204);
    EXPECT_EQ(send("GET", QStringLiteral("/page")).status, 200);

    const Reply log = send("GET", QStringLiteral("/_demo/requests"));
    const QJsonArray entries = QJsonDocument::fromJson(log.body).array();
    // Both requests for /page count, including the one answered with 503, since logging comes
    // before the fault is applied.
    ASSERT_EQ(entries.size(), 2);  // the control requests themselves are not recorded
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/page"));
}

// Starts a site of its own on a free port with the project's fixtures. A manifest that does not
// parse or names a missing file makes start() throw and so fails the test, whichever route it
// belongs to.
TEST(DemoSiteManifests, ProjectFixturesLoadAndAnswerTheEventsRoute)
{
    DemoSite site;
    site.start(0, test::demoFixtureDir());
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(site.baseUrl() + QStringLiteral("/api/_events")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = manager.post(request, QByteArray("[]"));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete reply;
}

} // namespace
} // namespace vintari::demo
