/*
 * Checks the rule that chooses between the timetable site and its backup. With no retry window
 * open the site is asked first; if it is down, the rule marks it, opens a window of 300000 ms and
 * asks the backup. Inside the window the backup goes first and the site is asked if that fails.
 * The mark and the window's end live in ReserveApi and outlast a single call, so the order of runs
 * within a test matters. Stub sources and a movable clock cover the branches one by one, then the
 * real clients repeat the rule against the demo server.
 */
#include "data/network/ReserveApi.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "SiteClientsFixture.h"
#include "data/network/VeltApi.h"
#include "data/parser/ScheduleParser.h"
#include "platform/async/Scope.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <QMutex>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace vintari {
namespace {

using platform::Task;
using test::runTask;

// Expected times are written as offsets from this value, so the real time has no influence.
constexpr qint64 start = 1'765'000'000'000;

// One source of the rule: counts its calls, runs `before` (to move the clock or look at the state),
// then answers `answer` or fails with `failure`.
struct Source {
    // Must be set unless `failure` is, because the task dereferences it without a check.
    std::optional<int> answer;
    // Wins over `answer` when both are set.
    std::exception_ptr failure;
    std::function<void()> before;
    int calls = 0;

    auto operator()()
    {
        // The lambda takes any arguments because the backup is called with the client and the site
        // with none. It holds a pointer to this Source and reads the fields when it is called, so
        // the Source has to outlive the task; run() ensures that by finishing the task before it
        // returns.
        return [this](auto &&...) -> Task<int> {
            // Counted before anything can throw, so failed calls are included.
            ++calls;
            if (before)
                before();
            if (failure)
                std::rethrow_exception(failure);
            co_return *answer;
        };
    }
};

std::exception_ptr networkFailure()
{
    // Built like the real client's outage: a transport failure wrapped in the site's network
    // exception.
    return std::make_exception_ptr(
        VeltNetworkException(std::make_exception_ptr(platform::TransportFailure("reset"))));
}

class VeltOrTest : public test::DemoSiteFixture {
protected:
    // Read through a lambda at each clock reading, so assigning it moves the time for the client
    // at once.
    qint64 clock = start;
    platform::HttpClient client;
    std::optional<ReserveApi> reserve;
    Source site;
    Source backup;

    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        reserve.emplace(client, baseUrl(), Clock([this] { return clock; }));
    }

    // The backup is the first argument and the site the second, the reverse of the order in which
    // they are asked outside the window.
    int run() { return runTask(reserve->veltOr(backup(), site())); }

    // The failure that reached the caller.
    std::exception_ptr failureOfRun()
    {
        // Hands out the exception object itself, so comparing it with the planted pointer checks
        // identity and not just type or text.
        try {
            run();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    // The site fails as down at `start`: the window then runs until start + 300000.
    void openWindow()
    {
        site.failure = networkFailure();
        backup.answer = 1;
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(run(), 1);
        // Fresh sources set the call counts back to 0, so the test counts its own calls alone.
        site = {};
        backup = {};
        ASSERT_EQ(reserve->retryVeltAt(), start + ReserveApi::VELT_RETRY_MS);
    }

    [[nodiscard]] bool down() const { return reserve->veltDown().value(); }
};

TEST_F(VeltOrTest, asksTheSiteFirstWhileTheWindowIsClosedAndKeepsTheStateClear)
{
    site.answer = 7;
    EXPECT_EQ(run(), 7);
    EXPECT_EQ(backup.calls, 0);
    EXPECT_FALSE(down());
    // Zero stands for "no window".
    EXPECT_EQ(reserve->retryVeltAt(), 0);
}

TEST_F(VeltOrTest, marksTheSiteDownBeforeAskingTheBackupAndOpensTheWindowFromTheFailure)
{
    site.failure = networkFailure();
    // The window is measured from the moment of failure, not from the start of the request: it
    // ends at start + 1234 + 300000, that is start + 301234.
    site.before = [this] { clock += 1234; }; // the site takes its time to fail
    backup.answer = 5;
    // Starts empty so that a backup that was not asked differs from one that saw the flag as
    // false.
    std::optional<bool> downDuringBackup;
    backup.before = [&] { downDuringBackup = down(); };

    EXPECT_EQ(run(), 5);
    EXPECT_EQ(downDuringBackup, true);
    EXPECT_EQ(reserve->retryVeltAt(), start + 1234 + 300000);
}

TEST_F(VeltOrTest, asksOnlyTheBackupInsideTheWindowAndLeavesTheWindowAlone)
{
    openWindow();
    clock = start + 1000;
    backup.answer = 3;
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(site.calls, 0);
    EXPECT_TRUE(down());
    // An answer from the backup does not push the end of the window back, so the site gets its
    // next chance on time.
    EXPECT_EQ(reserve->retryVeltAt(), start + 300000);
}

TEST_F(VeltOrTest, takesTheSitesAnswerInsideTheWindowWhenTheBackupFailsAndClearsTheState)
{
    openWindow();
    clock = start + 1000;
    // A failing backup is the reason the site is tried before its window is over; its answer then
    // ends the outage early.
    backup.failure = std::make_exception_ptr(platform::IllegalState("HTTP 502"));
    site.answer = 9;
    EXPECT_EQ(run(), 9);
    EXPECT_EQ(backup.calls, 1);
    EXPECT_FALSE(down());
    EXPECT_EQ(reserve->retryVeltAt(), 0);
}

TEST_F(VeltOrTest, asksTheBackupTwiceWhenBothFailInsideTheWindowAndThrowsTheSitesOwnFailure)
{
    openWindow();
    clock = start + 1000;
    backup.failure = std::make_exception_ptr(platform::IllegalState("HTTP 502"));
    const std::exception_ptr siteFailure = networkFailure();
    site.failure = siteFailure;
    // Moves the clock between the two backup calls, which shows that the new window counts from
    // the site's second failure: 1000 + 10 + 300000 gives start + 301010.
    site.before = [this] { clock += 10; };

    const std::exception_ptr failure = failureOfRun();
    EXPECT_EQ(failure, siteFailure) << "the caller gets the site's failure object, unchanged";
    // The order is backup, site, backup. The last try is the normal reaction to a site that is
    // down.
    EXPECT_EQ(backup.calls, 2);
    EXPECT_EQ(site.calls, 1);
    EXPECT_TRUE(down());
    EXPECT_EQ(reserve->retryVeltAt(), start + 1010 + 300000);
}

TEST_F(VeltOrTest, countsAClockReadingEqualToTheWindowsEndAsAClosedWindow)
{
    openWindow();
    // The end itself no longer belongs to the window: at start + 299999 the backup would still go
    // first.
    clock = start + 300000;
    site.answer = 4;
    backup.answer = 5;
    EXPECT_EQ(run(), 4);
    EXPECT_EQ(backup.calls, 0);
    EXPECT_FALSE(down());
}

TEST_F(VeltOrTest, takesTheDownPathForEveryNetworkOrServerFailureOfTheSite)
{
    // Besides wrapped network failures, statuses from 500 up and a site exception without any
    // status count as down.
    const std::exception_ptr failures[] = {
        networkFailure(),
        std::make_exception_ptr(VeltApiException(QStringLiteral("HTTP 500: Internal Server Error"), 500)),
        std::make_exception_ptr(VeltApiException(QStringLiteral("HTTP 599: Unknown"), 599)),
        std::make_exception_ptr(VeltApiException(QStringLiteral("no status"))),
    };
    for (const std::exception_ptr &failure : failures) {
        // A step larger than the 300000 ms window puts each round outside the window of the one
        // before. Otherwise the backup would answer first and the site would not be asked.
        clock += 1000000;
        site = {.failure = failure};
        backup = {.answer = 2};
        EXPECT_EQ(run(), 2);
        EXPECT_TRUE(down());
        EXPECT_EQ(reserve->retryVeltAt(), clock + 300000);
    }
}

TEST_F(VeltOrTest, handsARefusalBelow500ToTheCallerWithoutTheBackupOrAStateChange)
{
    openWindow();
    // Starting from a site marked as down shows that a refusal neither clears the flag nor moves
    // the old window.
    clock = start + 400000; // the window is over, the site still counts as down
    // The rule judges by exception type and status. A bare 403 is a refusal here, while the real
    // client wraps its 403 as a network failure and so takes the down path.
    for (qint32 status : {404, 499, 403}) {
        const std::exception_ptr refusal =
            std::make_exception_ptr(VeltApiException(QStringLiteral("HTTP %1").arg(status), status));
        site = {.failure = refusal};
        backup = {.answer = 1};
        EXPECT_EQ(failureOfRun(), refusal) << status;
        EXPECT_EQ(backup.calls, 0) << status;
        EXPECT_TRUE(down()) << status;
        EXPECT_EQ(reserve->retryVeltAt(), start + 300000) << status;
    }
}

TEST_F(VeltOrTest, asksTheBackupForAnUnreadablePageWithoutTouchingTheState)
{
    // IllegalState stands for a page that arrived but could not be read. The site is up, so the
    // backup helps out for this one call and no window opens.
    const std::exception_ptr unreadable = std::make_exception_ptr(platform::IllegalState("no form value"));
    site.failure = unreadable;
    backup.answer = 6;
    EXPECT_EQ(run(), 6);
    EXPECT_FALSE(down());
    EXPECT_EQ(reserve->retryVeltAt(), 0);

    site = {.failure = unreadable};
    backup = {.failure = std::make_exception_ptr(platform::IllegalState("HTTP 500"))};
    EXPECT_EQ(failureOfRun(), unreadable);
    // Asked once, not twice as inside a window, since the site went first.
    EXPECT_EQ(backup.calls, 1);
    EXPECT_FALSE(down());
    EXPECT_EQ(reserve->retryVeltAt(), 0);
}

TEST_F(VeltOrTest, handsAnyOtherSiteFailureToTheCallerWithoutTheBackup)
{
    // These types get no second try: the caller receives the same exception object and the site is
    // not marked.
    const std::exception_ptr failures[] = {
        std::make_exception_ptr(platform::IllegalArgument("not JSON")),
        std::make_exception_ptr(platform::JsonDecodingError("aaData")),
        std::make_exception_ptr(std::runtime_error("anything else")),
    };
    for (const std::exception_ptr &failure : failures) {
        site = {.failure = failure};
        backup = {.answer = 1};
        EXPECT_EQ(failureOfRun(), failure);
        EXPECT_EQ(backup.calls, 0);
        EXPECT_FALSE(down());
    }
}

TEST_F(VeltOrTest, returnsANullAnswerOfTheBackupWithoutAskingTheSite)
{
    openWindow();
    clock = start + 1000;
    // An empty optional is a full answer meaning "nothing there". Taking it for a failure would
    // send a request to a site known to be down.
    int siteCalls = 0;
    const std::optional<int> answer =
        runTask(reserve->veltOr([](ReserveApi &) -> Task<std::optional<int>> { co_return std::nullopt; },
                                [&]() -> Task<std::optional<int>> {
                                    ++siteCalls;
                                    co_return 1;
                                }));
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(siteCalls, 0);
}

TEST_F(VeltOrTest, asksTheSiteAgainOnceTheWindowIsOverAndOpensANewOneWhenItIsStillDown)
{
    openWindow();
    clock = start + 300001;
    EXPECT_TRUE(down()) << "the flag outlives the window until the site answers";
    site.failure = networkFailure();
    backup.answer = 8;
    EXPECT_EQ(run(), 8);
    EXPECT_EQ(site.calls, 1);
    // The new window starts at the new failure: 300001 + 300000 puts its end at start + 600001.
    EXPECT_EQ(reserve->retryVeltAt(), start + 300001 + 300000);
}

TEST_F(VeltOrTest, letsCancellationPassAtOnceFromEitherSource)
{
    // Cancellation can strike in three places: the site asked first, the backup asked first inside
    // a window, and the backup asked after the site has failed. None of them may lead to another
    // source being asked.
    site.failure = std::make_exception_ptr(platform::Cancelled());
    backup.answer = 1;
    EXPECT_THROW(run(), platform::Cancelled);
    EXPECT_EQ(backup.calls, 0);
    EXPECT_FALSE(down());

    openWindow();
    clock = start + 1000;
    backup.failure = std::make_exception_ptr(platform::Cancelled());
    site.answer = 1;
    EXPECT_THROW(run(), platform::Cancelled);
    EXPECT_EQ(site.calls, 0);

    // Past the window again, so the site goes first, fails, and is marked down before the backup
    // is cancelled. That state is not rolled back.
    clock = start + 400000;
    backup = {.failure = std::make_exception_ptr(platform::Cancelled())};
    site = {.failure = networkFailure()};
    EXPECT_THROW(run(), platform::Cancelled);
    EXPECT_TRUE(down());
    EXPECT_EQ(reserve->retryVeltAt(), start + 400000 + 300000)
        << "the new window stays after the cancellation";
}

// The warnings Qt's network replies print, from whichever thread, while the recorder lives.
class ReplyWarnings {
public:
    // The handler is global to the process, so the previous one is kept for restoring. Messages
    // that arrive meanwhile are not passed on to it.
    ReplyWarnings() { previous_ = qInstallMessageHandler(&ReplyWarnings::record); }
    ~ReplyWarnings()
    {
        // The old handler goes back in before the lines are cleared, so the next recorder starts
        // with an empty list.
        qInstallMessageHandler(previous_);
        const QMutexLocker lock(&mutex_);
        lines_.clear();
    }
    ReplyWarnings(const ReplyWarnings &) = delete;
    ReplyWarnings &operator=(const ReplyWarnings &) = delete;

    [[nodiscard]] static QStringList lines()
    {
        // Messages may come from another thread, so the list is copied under the lock.
        const QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Other messages are dropped here; only warnings that mention a network reply are kept.
        if (type == QtWarningMsg && message.contains(QLatin1String("QNetworkReply"))) {
            const QMutexLocker lock(&mutex_);
            lines_.append(message);
        }
    }

    // Static because Qt takes a plain function pointer as handler, which cannot carry an object.
    // Two recorders alive at once would share these lines.
    static inline QMutex mutex_;
    static inline QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

// The rule on the real clients: the demo site and its backend.
class SiteOrBackupTest : public test::SiteClientsFixture {
protected:
    Task<WeekSchedule> week(qint32 groupId)
    {
        // Both ways lead to the same WeekSchedule type: the backend's JSON is decoded by its
        // client, the site's page by the parser. A parser exception therefore counts as a failure
        // of the site.
        return reserve->veltOr([groupId](ReserveApi &api) { return api.schedule(groupId); },
                               [this, groupId]() -> Task<WeekSchedule> {
                                   co_return ScheduleParser::parseSchedule(
                                       co_await velt->getScheduleHtml(groupId));
                               });
    }
};

TEST_F(SiteOrBackupTest, answersTheBackendsWeekWhileTheSiteAnswers503)
{
    // The healthy run gives the week to compare with and shows that the backend is left alone
    // while the site answers.
    const WeekSchedule fromSite = runTask(week(1224));
    ASSERT_FALSE(fromSite.days.isEmpty());
    EXPECT_TRUE(
        site().requests(QStringLiteral("GET"), QStringLiteral("/api/groups/1224/schedule")).isEmpty());

    // The fault covers the site's paths only, so the backend on the same server keeps answering.
    site().setFault({.prefix = QStringLiteral("/tplan/"), .status = 503});
    EXPECT_EQ(runTask(week(1224)), fromSite);
    EXPECT_EQ(site().requests(QStringLiteral("GET"), QStringLiteral("/api/groups/1224/schedule")).size(), 1);
    EXPECT_TRUE(reserve->veltDown().value());
}

TEST_F(SiteOrBackupTest, endsEveryRequestOnceWhenTheSiteAndTheBackendBothAnswer503)
{
    site().setFault({.prefix = QStringLiteral("/tplan/"), .status = 503});
    site().setFault({.prefix = QStringLiteral("/api/"), .status = 503});
    // Installed before the first refresh so that it hears the replies of all twenty.
    const ReplyWarnings warnings;
    // Refreshes one after another, as a user pulling again and again: the site first, then inside the
    // window the backend, the site and the backend once more.
    for (int refresh = 0; refresh < 20; ++refresh)
        EXPECT_THROW(runTask(week(1224)), VeltNetworkException) << "refresh " << refresh;
    // The first refresh asks the backend once, and later ones ask it twice inside the window,
    // which makes 1 + 19 * 2 = 39 if all fall into it. The check needs no more than one per
    // refresh.
    EXPECT_GE(site().requests(QStringLiteral("GET"), QStringLiteral("/api/groups/1224/schedule")).size(), 20);
    const QStringList lines = ReplyWarnings::lines();
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " warnings, the first: " << lines.value(0).toStdString();
}

TEST_F(SiteOrBackupTest, reportsAParityAnswerThatIsAnHtmlPageWithoutAskingTheBackend)
{
    // Status 200 with an HTML page: the request succeeds and the parity parser rejects the text
    // with IllegalArgument, a type that is handed on without asking the backend.
    site().setFault({.prefix = QStringLiteral("/tplan/calendar.php"),
                     .status = 200,
                     .body = QByteArray("<html><body><h1>Сайт на обслуживании</h1></body></html>")});
    auto parity = reserve->veltOr([](ReserveApi &api) { return api.weekType(); },
                                  [this]() -> Task<WeekType> {
                                      co_return ScheduleParser::parseWeekType(co_await velt->getWeekType());
                                  });
    EXPECT_THROW(runTask(std::move(parity)), platform::IllegalArgument);
    EXPECT_TRUE(site().requests(QStringLiteral("GET"), QStringLiteral("/api/week-type")).isEmpty());
    EXPECT_FALSE(reserve->veltDown().value());
    EXPECT_EQ(reserve->retryVeltAt(), 0);
}

TEST_F(SiteOrBackupTest, doesNotAskTheBackendWhenTheCallerIsCancelledDuringTheSiteRequest)
{
    // Holds the site request open long enough to be cancelled in flight.
    site().setFault({.prefix = QStringLiteral("/tplan/"), .delayMs = 10000});
    bool ended = false;
    std::exception_ptr outcome;
    platform::Scope scope;
    const platform::Job job = scope.launch([&]() -> Task<void> {
        try {
            co_await week(1187);
        } catch (...) {
            outcome = std::current_exception();
        }
        ended = true;
    });
    // Waits until the server has seen the request, so the cancellation hits the site call itself.
    test::waitUntil([&] { return !site().requests().isEmpty(); });
    job.cancel();
    test::waitUntil([&] { return ended; });
    EXPECT_THROW(std::rethrow_exception(outcome), platform::Cancelled);
    // A cancelled site request is not an outage: the backend gets no request and the site is not
    // marked as down.
    EXPECT_TRUE(
        site().requests(QStringLiteral("GET"), QStringLiteral("/api/groups/1187/schedule")).isEmpty());
    EXPECT_FALSE(reserve->veltDown().value());
}

} // namespace
} // namespace vintari
