// A room becomes a route target once the navigator is known to have it.
#include "ui/navigation/RoutableRoom.h"

#include "app/tests/di/ContainerFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::waitUntil;

const QString knownPath = u"/api/navigation/known"_s;

TEST(KnownRoomTokenTest, OnlyTheFirstRoomMappedToTrueIsATarget)
{
    const QMap<QString, bool> known{{u"101"_s, true}, {u"102"_s, false}};
    EXPECT_EQ(knownRoomToken(u" 101 , 102"_s, known), u"101"_s);
    EXPECT_EQ(knownRoomToken(u"102; 101"_s, known), std::nullopt);
    EXPECT_EQ(knownRoomToken(u"103"_s, known), std::nullopt);
    EXPECT_EQ(knownRoomToken(u";101"_s, known), std::nullopt);
    EXPECT_EQ(knownRoomToken(std::nullopt, known), std::nullopt);
}

class RoutableRoomTest : public test::ContainerFixture {
protected:
    [[nodiscard]] qsizetype knownRequests() { return site().requests(u"GET"_s, knownPath).size(); }
};

TEST_F(RoutableRoomTest, TheTargetAppearsWhenTheNavigatorAnswersThatItKnowsTheFirstRoom)
{
    RoutableRoom known;
    RoutableRoom unknown;
    QSignalSpy targetChanged(&known, &RoutableRoom::targetChanged);
    known.setRoom(u"ауд. 101, ауд. 102"_s);
    unknown.setRoom(u"ауд. 999"_s);
    EXPECT_EQ(known.target(), QString()) << "nothing is known before the answer";

    waitUntil([&] { return container->navRooms().value().contains(u"ауд. 999"_s); });
    EXPECT_EQ(known.target(), u"ауд. 101"_s);
    EXPECT_EQ(targetChanged.size(), 1);
    EXPECT_EQ(unknown.target(), QString());
    ASSERT_EQ(knownRequests(), 1) << "both rooms go out in one batch";
    EXPECT_EQ(site().requests(u"GET"_s, knownPath).first().query,
              u"client=web&room=%D0%B0%D1%83%D0%B4.%20101&room=%D0%B0%D1%83%D0%B4.%20999"_s);

    RoutableRoom again;
    again.setRoom(u"ауд. 101"_s);
    EXPECT_EQ(again.target(), u"ауд. 101"_s) << "a later chip knows at once";
    known.setRoom(u"ауд. 999; ауд. 101"_s);
    EXPECT_EQ(known.target(), QString());
    known.setRoom(u" "_s);
    EXPECT_EQ(known.target(), QString());
}

TEST_F(RoutableRoomTest, AFailedLookupLeavesNoTargetAndALaterRoomAsksAgain)
{
    // Every lookup is held until released, and fails while the fault stands.
    site().setFault({.prefix = knownPath, .status = 500, .held = true});
    RoutableRoom room;
    room.setRoom(u"ауд. 101"_s);
    waitUntil([&] { return knownRequests() == 1; });
    site().release();
    // The room is asked again only once the failure has reached the container: a later screen's room asks
    // until it goes out, and its answer waits.
    std::optional<RoutableRoom> later;
    waitUntil([&] {
        later.emplace();
        later->setRoom(u"ауд. 101"_s);
        return knownRequests() == 2;
    });
    EXPECT_EQ(room.target(), QString());
    site().clearFaults();
    site().release();
    waitUntil([&] { return !later->target().isEmpty(); });
    EXPECT_EQ(knownRequests(), 2);
}

} // namespace
} // namespace vintari
