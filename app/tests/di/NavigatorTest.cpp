// The campus navigator's availability probe with its back-off, and the batched known-rooms lookup.
#include "di/BackendLookups.h"
#include "di/NavAvailability.h"
#include "di/NavRooms.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "HeldWaits.h"
#include "platform/async/Scope.h"
#include "platform/async/Timers.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::runTask;
using test::waitUntil;

// Each path serves twice: as the prefix of a scripted fault and as the key under which recorded
// requests are counted.
const QString buildingsPath = u"/api/navigation/buildings"_s;
const QString knownPath = u"/api/navigation/known"_s;

// Lets tasks run for a while.
void idle(std::chrono::milliseconds time)
{
    // The time is a parameter because a coroutine copies its parameters into its own frame, while
    // a capture would stay in the closure.
    runTask([](std::chrono::milliseconds t) -> platform::Task<void> { co_await platform::delay(t); }(time));
}

class NavigatorTest : public test::DemoSiteFixture {
protected:
    // Declared before lookups, which is built from it, so it is destroyed after it.
    platform::HttpClient client;
    // Empty until SetUp, because the lookups need a base URL that is read only after the base
    // fixture's own set-up.
    std::optional<BackendLookups> lookups;

    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        lookups.emplace(client, baseUrl() + u"/"_s);
    }

    [[nodiscard]] QList<demo::RecordedRequest> requestsTo(const QString &path)
    {
        return site().requests(u"GET"_s, path);
    }
};

// One navigator goes through all rows, so a value left over from the previous row is visible. The
// empty array, for instance, must turn the first row's true back into false; a probe that wrote
// only good news would fail there.
TEST_F(NavigatorTest, EveryProbeWritesWhetherTheBuildingListIsANonEmptyArray)
{
    // The limit lies well under the 600 ms of the late row, so that answer counts as none although
    // its content would do.
    NavAvailability navigator(*lookups, {.probeLimit = 200ms});
    EXPECT_FALSE(navigator.available().value());
    // What an element is does not matter, only that the array has one: [0], [null, []] and even
    // [1e400] give true. An empty array, an object and text that does not parse give false.
    const struct {
        const char *name;
        demo::Fault fault;
        bool available;
    } rows[] = {
        {"the demo buildings", {.prefix = u"/_none"_s}, true},
        {"an empty array", {.prefix = buildingsPath, .body = QByteArray("[]")}, false},
        {"any element", {.prefix = buildingsPath, .body = QByteArray("[0]")}, true},
        {"an object", {.prefix = buildingsPath, .body = QByteArray(R"({"glk": 1})")}, false},
        {"any elements", {.prefix = buildingsPath, .body = QByteArray("[null, []]")}, true},
        {"a number beyond a double", {.prefix = buildingsPath, .body = QByteArray("[1e400]")}, true},
        {"broken JSON", {.prefix = buildingsPath, .body = QByteArray("[1,")}, false},
        {"a good answer too late", {.prefix = buildingsPath, .delayMs = 600}, false},
        {"a refused status", {.prefix = buildingsPath, .status = 503}, false},
    };
    for (const auto &row : rows) {
        // The previous row's fault must go first. The first row's prefix matches no building
        // request, so the demo site's own list gets through.
        site().clearFaults();
        site().setFault(row.fault);
        runTask(navigator.refreshNavAvailability());
        EXPECT_EQ(navigator.available().value(), row.available) << row.name;
    }
    for (const demo::RecordedRequest &request : requestsTo(buildingsPath))
        EXPECT_EQ(request.query, u"client=web"_s);
}

TEST_F(NavigatorTest, WaitingProbesAfterDoublingPausesUpToTheLongestAndStopsOnceAvailable)
{
    // The built-in pauses, each ended by the test; no probe here comes near the limit.
    test::HeldWaits pauses;
    // The probe limit is stretched to the safety net so that only the scripted 503 can make a
    // probe fail, however slow the machine is.
    NavAvailability navigator(*lookups, {.probeLimit = test::taskSafetyNet, .wait = pauses.wait()});
    site().setFault({.prefix = buildingsPath, .status = 503});
    platform::Scope scope;
    // The task uses the navigator by reference; the navigator is declared before the scope and so
    // outlives it.
    const platform::Job waiting = scope.launch([&] { return navigator.awaitNavAvailability(); });

    // Each pause follows one refused probe, and the next probe waits for its end.
    for (qsizetype refused = 1; refused <= 8; ++refused) {
        // Once pause n has been asked for, probe n is over and probe n + 1 cannot start, so the
        // counts below hold still while they are read.
        pauses.waitUntilAsked(refused);
        EXPECT_EQ(requestsTo(buildingsPath).size(), refused);
        EXPECT_FALSE(navigator.available().value());
        // The fault is lifted while the eighth pause is still held, so the ninth probe is the
        // first to see the building list.
        if (refused == 8)
            site().clearFaults();
        pauses.end(refused);
    }
    runTask(waiting.join());
    EXPECT_TRUE(navigator.available().value());
    EXPECT_EQ(requestsTo(buildingsPath).size(), 9);
    // Doubling gives 5, 10, 20 and 40 seconds; the next step would be 80 and is cut to 60, where
    // it stays.
    EXPECT_EQ(pauses.asked(), (QList<std::chrono::milliseconds>{5s, 10s, 20s, 40s, 60s, 60s, 60s, 60s}));
}

// B is missing from the answer and becomes false, while Z was never asked for and gets no entry.
// The second request for A adds nothing to the query.
TEST_F(NavigatorTest, RoomsAskedWithinTheWindowGoOutOnceInOneRequestAndAnswersAreKept)
{
    NavRooms rooms(*lookups);
    site().setFault({.prefix = knownPath, .body = QByteArray(R"(["A", "Z"])")});
    rooms.request(u"A"_s);
    rooms.request(u"B"_s);
    rooms.request(u"A"_s);
    // The map stays empty until the batch is answered, so its first entry marks the end of the
    // round trip.
    waitUntil([&] { return !rooms.rooms().value().isEmpty(); });

    const QMap<QString, bool> expected{{u"A"_s, true}, {u"B"_s, false}};
    EXPECT_EQ(rooms.rooms().value(), expected);
    ASSERT_EQ(requestsTo(knownPath).size(), 1);
    EXPECT_EQ(requestsTo(knownPath).first().query, u"client=web&room=A&room=B"_s);

    // Both rooms have answers now, B's being false, and neither may be asked again. Three windows
    // are time enough for a further batch to show itself.
    rooms.request(u"A"_s);
    rooms.request(u"B"_s);
    idle(NavRooms::BATCH_WINDOW * 3);
    EXPECT_EQ(requestsTo(knownPath).size(), 1);
    EXPECT_EQ(rooms.rooms().value(), expected);
}

// Elements are compared by their source text, not their value: 1.50 makes the room "1.50" known
// but not "1.5", and a bare null makes the room "null" known.
TEST_F(NavigatorTest, KnownRoomsAreEachElementsTextAsWritten)
{
    NavRooms rooms(*lookups);
    site().setFault({.prefix = knownPath, .body = QByteArray(R"(["ауд. 2-207", 512, 1.50, null])")});
    for (const QString &room : {u"ауд. 2-207"_s, u"512"_s, u"1.50"_s, u"1.5"_s, u"null"_s})
        rooms.request(room);
    waitUntil([&] { return !rooms.rooms().value().isEmpty(); });
    EXPECT_EQ(rooms.rooms().value(), (QMap<QString, bool>{{u"ауд. 2-207"_s, true},
                                                          {u"512"_s, true},
                                                          {u"1.50"_s, true},
                                                          {u"1.5"_s, false},
                                                          {u"null"_s, true}}));
    // Rooms keep the order in which they were asked. Cyrillic letters travel as percent-encoded
    // UTF-8 and the space as %20.
    EXPECT_EQ(requestsTo(knownPath).first().query,
              u"client=web&room=%D0%B0%D1%83%D0%B4.%202-207&room=512&room=1.50&room=1.5&room=null"_s);
}

TEST_F(NavigatorTest, AFailedBatchKeepsTheKnownRoomsAndItsRoomsAreAskedAgain)
{
    const struct {
        const char *name;
        demo::Fault fault;
    } failures[] = {
        {"a refused status", {.prefix = knownPath, .status = 500}},
        {"an element that is an array", {.prefix = knownPath, .body = QByteArray(R"(["A", ["B"]])")}},
        {"an object", {.prefix = knownPath, .body = QByteArray(R"({"A": true})")}},
    };
    for (const auto &failure : failures) {
        // The counts below start from zero for each failure.
        site().clearRequests();
        // The answer also names A, but only B was asked, so the map gets B alone.
        site().setFault({.prefix = knownPath, .body = QByteArray(R"(["A", "B"])")});
        NavRooms rooms(*lookups);
        rooms.request(u"B"_s);
        waitUntil([&] { return !rooms.rooms().value().isEmpty(); });

        // While a batch is in flight A is not asked again; once it has failed, A goes out again.
        site().setFault(failure.fault);
        // B's batch is the first request, so a third one means that A has gone out twice, the
        // second time after the first had failed.
        waitUntil([&] {
            rooms.request(u"A"_s);
            return requestsTo(knownPath).size() >= 3;
        });
        EXPECT_EQ(rooms.rooms().value(), (QMap<QString, bool>{{u"B"_s, true}})) << failure.name;

        // This replaces the failing answer for the same prefix, so the next batch with A can
        // succeed.
        site().setFault({.prefix = knownPath, .body = QByteArray(R"(["A"])")});
        waitUntil([&] {
            rooms.request(u"A"_s);
            return rooms.rooms().value().size() == 2;
        });
        EXPECT_TRUE(rooms.rooms().value().value(u"A"_s)) << failure.name;
        // The first request was B's. Those after it carry A once each, however often the polling
        // above asked for it, and never B, whose answer was kept.
        for (const demo::RecordedRequest &request : requestsTo(knownPath).mid(1))
            EXPECT_EQ(request.query, u"client=web&room=A"_s) << failure.name;
    }
}

TEST_F(NavigatorTest, ARoomAskedDuringAFlightGoesInASecondRequest)
{
    NavRooms rooms(*lookups);
    // The delay keeps the first request open long enough for B to be asked before the answer
    // comes.
    site().setFault({.prefix = knownPath, .delayMs = 300, .body = QByteArray(R"(["A", "B"])")});
    rooms.request(u"A"_s);
    // The site has recorded the request but not yet answered it, so A's batch is closed and in
    // flight from here.
    waitUntil([&] { return requestsTo(knownPath).size() == 1; });
    rooms.request(u"B"_s);
    waitUntil([&] { return rooms.rooms().value().size() == 2; });

    const QList<demo::RecordedRequest> requests = requestsTo(knownPath);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].query, u"client=web&room=A"_s);
    EXPECT_EQ(requests[1].query, u"client=web&room=B"_s);
    EXPECT_EQ(rooms.rooms().value(), (QMap<QString, bool>{{u"A"_s, true}, {u"B"_s, true}}));
}

} // namespace
} // namespace vintari
