/*
 * Checks the client of the timetable site against the demo server: the exact form posts it sends,
 * the text it hands back and the way it sorts failures. A refusal is thrown as VeltApiException
 * with its status, while an outage is thrown as VeltNetworkException that wraps the actual cause.
 * Cancellation belongs to neither and passes through as it is. The choice between the site and the
 * backup builds on this split, so a status that changes sides here changes what the user sees
 * during an outage.
 */
#include "data/network/VeltApi.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "platform/async/Scope.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace vintari {
namespace {

using platform::Task;
using test::runTask;

class VeltApiTest : public test::DemoSiteFixture {
protected:
    platform::HttpClient client;
    std::optional<VeltApi> api;

    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        // Built once the base set-up has run, because it needs the address of the started server.
        api.emplace(client, baseUrl());
    }

    // The failure of the request, or nothing when it answered.
    std::exception_ptr failureOf(Task<QString> request)
    {
        // Catches everything, not just site failures, so a test can inspect an unexpected type as
        // well. The text of a successful answer is dropped.
        try {
            runTask(std::move(request));
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
};

TEST_F(VeltApiTest, postsEveryFormWithItsFieldsInTheTablesOrderAndTheAjaxHeader)
{
    // The fields are checked in the order they are sent, which differs from the order of the
    // arguments: getCalendarHtml(2, 23, 1, 45, 3) takes the level first but sends it last, as
    // kvl_id=2.
    const struct {
        std::function<Task<QString>(VeltApi &)> request;
        const char *path;
        const char *body;
    } cases[] = {
        {[](VeltApi &a) { return a.getGroupsHtml(); }, "/tplan/tasks/task3,7_fastview.php",
         "step_no=1&task_id=7"},
        {[](VeltApi &a) { return a.getScheduleHtml(1187); }, "/tplan/tasks/tableFiller.php",
         "tab=7&gp_id=1187"},
        {[](VeltApi &a) { return a.getExamScheduleHtml(1187); }, "/tplan/tasks/tableFiller.php",
         "tab=3&gp_id=1187"},
        {[](VeltApi &a) { return a.getCalendarLevelsHtml(); }, "/tplan/tasks/task2_uchplan.php",
         "step_no=1&task_id=2"},
        {[](VeltApi &a) { return a.getCalendarSelectorsHtml(8); }, "/tplan/tasks/task2_uchplan.php",
         "step_no=2&task_id=2&kvl_id=8"},
        {[](VeltApi &a) { return a.getCalendarHtml(2, 23, 1, 45, 3); }, "/tplan/tasks/tableFiller.php",
         "tab=2&tp_year=23&fo_id=1&spec_id=45&crs_no=3&kvl_id=2"},
        {[](VeltApi &a) { return a.getTeacherExamScheduleHtml(17, QStringLiteral("Петров А.С."), 23, 1); },
         "/tplan/tasks/tableFiller.php",
         "tab=4&tp_year=23&sem_no=1&pr_id=17&pr_name=%D0%9F%D0%B5%D1%82%D1%80%D0%BE%D0%B2%20%D0%90.%D0%A1."},
        {[](VeltApi &a) { return a.getWeekCalendarHtml(); }, "/tplan/tasks/print_calendar.php",
         "task_id=14&step_no=1"},
        {[](VeltApi &a) { return a.getTeacherListHtml(); }, "/tplan/tasks/task8_prepview.php",
         "step_no=1&task_id=8"},
        {[](VeltApi &a) { return a.getTeacherScheduleHtml(17, QStringLiteral("Петров А.С."), 23, 2); },
         "/tplan/tasks/tableFiller.php",
         "tab=8&tp_year=23&sem_no=2&pr_id=17&pr_name=%D0%9F%D0%B5%D1%82%D1%80%D0%BE%D0%B2%20%D0%90.%D0%A1."},
        {[](VeltApi &a) { return a.getCurriculumLevelsHtml(); }, "/tplan/tasks/task1_rabplan.php",
         "step_no=1&task_id=1"},
        {[](VeltApi &a) { return a.getCurriculumSelectorsHtml(2); }, "/tplan/tasks/task1_rabplan.php",
         "step_no=2&task_id=1&kvl_id=2"},
        {[](VeltApi &a) { return a.getCurriculumHtml(2, 23, 1, 45, 3, QStringLiteral("3 курс, 5 семестр")); },
         "/tplan/tasks/tableFiller.php",
         "tab=1&tp_year=23&fo_id=1&spec_id=45&crs_no=3&crs_sem=3%20%D0%BA%D1%83%D1%80%D1%81%2C%205%20"
         "%D1%81%D0%B5%D0%BC%D0%B5%D1%81%D1%82%D1%80&kvl_id=2"},
    };
    for (const auto &c : cases) {
        // Without this the count below would include the requests of earlier rows.
        site().clearRequests();
        (void)failureOf(c.request(*api)); // pages the demo site does not serve answer 404
        const auto sent = site().requests();
        // Stops before sent[0] is read from an empty list.
        ASSERT_EQ(sent.size(), 1) << c.body;
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].path, QString::fromUtf8(c.path));
        EXPECT_EQ(sent[0].query, QString());
        // Compared as bytes, so the escaping counts too: a space is sent as %20 and a comma as
        // %2C.
        EXPECT_EQ(sent[0].body, QByteArray(c.body));
        EXPECT_EQ(sent[0].header("X-Requested-With"), "XMLHttpRequest") << c.body;
        EXPECT_EQ(sent[0].header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8")
            << c.body;
    }
}

TEST_F(VeltApiTest, asksTheWeekParityWithABodilessPostBesideTheTaskPages)
{
    const QString answer = runTask(api->getWeekType());
    EXPECT_TRUE(answer.contains(QStringLiteral("\"aaData\":[\"з\""))) << answer.toStdString();
    // The record is filtered by method and path, so an entry here also proves that the request was
    // a POST to this address.
    const auto sent = site().requests(QStringLiteral("POST"), QStringLiteral("/tplan/calendar.php"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_EQ(sent[0].header("X-Requested-With"), "XMLHttpRequest");
}

TEST_F(VeltApiTest, handsBackThePageDecodedFromTheCharsetTheSiteDeclares)
{
    // Cyrillic letters are single bytes in windows-1251 and would come out garbled if the page
    // were read as UTF-8.
    const QString page = runTask(api->getScheduleHtml(1242)); // served as windows-1251
    EXPECT_TRUE(page.contains(QStringLiteral("Фёдоров С.Л."))) << page.left(300).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Методология научных исследований")));
}

TEST_F(VeltApiTest, classifiesEveryOutcomeOfARequest)
{
    // Answer means nothing was thrown, Refusal a VeltApiException thrown directly, and Network a
    // VeltNetworkException around its cause.
    enum class Kind { Answer, Refusal, Network };
    // A 403 is grouped with the 5xx statuses as an outage, while the other 4xx rows and the 301
    // are refusals. A 404 whose body breaks off is a transport failure and not a refusal, so the
    // body has to arrive completely before the status counts. The code 499 has no standard reason
    // phrase and is reported as "Unknown".
    const struct {
        demo::Fault fault;
        Kind kind;
        const char *refusal; // the refusal itself (Refusal) or the cause (Network); "" for none
        std::optional<qint32> status;
    } cases[] = {
        {{.status = 200, .body = QByteArray()}, Kind::Answer, "", std::nullopt},
        {{.status = 404}, Kind::Refusal, "HTTP 404: Not Found", 404},
        {{.status = 400}, Kind::Refusal, "HTTP 400: Bad Request", 400},
        {{.status = 301}, Kind::Refusal, "HTTP 301: Moved Permanently", 301},
        {{.status = 499}, Kind::Refusal, "HTTP 499: Unknown", 499},
        {{.status = 403}, Kind::Network, "HTTP 403: Forbidden", 403},
        {{.status = 500}, Kind::Network, "HTTP 500: Internal Server Error", 500},
        {{.status = 503}, Kind::Network, "HTTP 503: Service Unavailable", 503},
        {{.status = 404, .cutAfter = 3}, Kind::Network, "", std::nullopt},
    };
    // Taken by copy because the prefix, the same for all rows, is filled in here.
    for (auto c : cases) {
        c.fault.prefix = QStringLiteral("/tplan/");
        site().setFault(c.fault);
        const std::exception_ptr failure = failureOf(api->getScheduleHtml(1187));
        const std::string row =
            "status " + std::to_string(c.fault.status) + " cut " + std::to_string(c.fault.cutAfter);
        if (c.kind == Kind::Answer) {
            EXPECT_FALSE(failure) << row;
            continue;
        }
        // Rethrowing a null exception_ptr is undefined behaviour, so the test stops here if
        // nothing was thrown.
        ASSERT_TRUE(failure) << row;
        try {
            std::rethrow_exception(failure);
        } catch (const VeltNetworkException &network) {
            EXPECT_EQ(c.kind, Kind::Network) << row;
            EXPECT_EQ(network.message(), QStringLiteral("@@velt_network_unavailable@@"));
            // The outer exception carries no status even after a 403 or a 500; whoever needs the
            // code has to look at the cause.
            EXPECT_FALSE(network.statusCode()) << row;
            ASSERT_TRUE(network.cause()) << row;
            try {
                std::rethrow_exception(network.cause());
            } catch (const VeltApiException &cause) {
                EXPECT_EQ(cause.message().toStdString(), c.refusal) << row;
                EXPECT_EQ(cause.statusCode(), c.status) << row;
            } catch (const platform::TransportFailure &) {
                // Reached by the row with the broken body, the one that expects a network failure
                // without a refusal text.
                EXPECT_EQ(std::string(c.refusal), "") << row << ": a broken answer is a transport failure";
            }
        } catch (const VeltApiException &refusal) {
            EXPECT_EQ(c.kind, Kind::Refusal) << row;
            EXPECT_EQ(refusal.message().toStdString(), c.refusal) << row;
            EXPECT_EQ(refusal.statusCode(), c.status) << row;
            // A direct refusal is itself the origin of the failure and wraps nothing.
            EXPECT_FALSE(refusal.cause()) << row;
        }
    }
}

TEST_F(VeltApiTest, answersAnEmptyBodyOfA200AsTheEmptyText)
{
    site().setFault({.prefix = QStringLiteral("/tplan/"), .status = 200, .body = QByteArray()});
    EXPECT_EQ(runTask(api->getScheduleHtml(1187)), QString());
}

TEST_F(VeltApiTest, reportsAnUnreachableSiteAsANetworkFailureCausedByTheTransport)
{
    // The address is kept before the server stops, so the request goes to a port that no longer
    // answers.
    const QString base = baseUrl();
    site().stop();
    VeltApi unreachable(client, base);
    try {
        runTask(unreachable.getGroupsHtml());
        FAIL() << "a stopped site answered";
    } catch (const VeltNetworkException &network) {
        ASSERT_TRUE(network.cause());
        EXPECT_THROW(std::rethrow_exception(network.cause()), platform::TransportFailure);
    }
}

TEST_F(VeltApiTest, reportsATimeOutAsANetworkFailure)
{
    // The second limit of 200 ms runs out long before the planted delay of 5000 ms is over.
    platform::HttpClient impatient(
        platform::HttpTimeouts{std::chrono::milliseconds(5000), std::chrono::milliseconds(200)});
    VeltApi slow(impatient, baseUrl());
    site().setFault({.prefix = QStringLiteral("/tplan/"), .delayMs = 5000});
    try {
        runTask(slow.getGroupsHtml());
        FAIL() << "a silent site answered";
    } catch (const VeltNetworkException &network) {
        // The time-out stays visible as the cause, so it can be told from other broken
        // connections.
        EXPECT_THROW(std::rethrow_exception(network.cause()), platform::TimeoutFailure);
    }
}

TEST_F(VeltApiTest, endsWithCancellationWhenTheCallerIsCancelledDuringTheRequest)
{
    // The long delay keeps the request open until the cancellation arrives.
    site().setFault({.prefix = QStringLiteral("/tplan/"), .delayMs = 10000});
    std::exception_ptr outcome;
    bool ended = false;
    // Declared after the variables the coroutine writes to, so the scope is destroyed before they
    // are.
    platform::Scope scope;
    const platform::Job job = scope.launch([&]() -> Task<void> {
        try {
            co_await api->getScheduleHtml(1187);
        } catch (...) {
            outcome = std::current_exception();
        }
        // Set on both ways out, so the wait below ends whether the request answered or failed.
        ended = true;
    });
    // Cancelling before the server has seen the request would test a job that had not got that
    // far.
    test::waitUntil([&] { return !site().requests().isEmpty(); });
    job.cancel();
    test::waitUntil([&] { return ended; });
    EXPECT_THROW(std::rethrow_exception(outcome), platform::Cancelled);
    // EXPECT_THROW has checked the type; this second rethrow makes sure that handlers for site
    // failures do not catch a cancellation. The empty handler swallows the expected exception.
    try {
        std::rethrow_exception(outcome);
    } catch (const VeltApiException &) {
        ADD_FAILURE() << "cancellation surfaced as a site failure";
    } catch (...) {
    }
}

} // namespace
} // namespace vintari
