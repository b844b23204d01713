/*
 * Checks how the room list is put together, first in the view model against the demo site and then
 * in the plain functions that turn rooms into cards and lines. A query shows the matching own
 * rooms at once, and the backend's answer replaces them later. The tests therefore read the list
 * straight after onQueryChanged for the local result and after waitUntil for the remote one.
 * Canned answers come from the site's faults, and its request log shows what was asked. The
 * RoomRows tests need neither the container nor the site.
 */
#include "ui/room/RoomSearchViewModel.h"

#include "../SubjectScreensFixture.h"
#include "ui/room/RoomRows.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::waitUntil;

const QString SEARCH = u"/api/rooms/search"_s;

Lesson lessonIn(const QString &room, const QString &time = u"10:10-11:40"_s)
{
    return Lesson{.time = time, .subject = u"Матанализ"_s, .room = room};
}

// Lessons in rooms 120, 205 and 20, on Monday and Tuesday.
WeekSchedule ownWeek()
{
    // The week's order is 120, 205, 20 and a plain text sort would give 120, 20, 205, so both can
    // be told from the expected 20, 120, 205.
    return WeekSchedule{.days = {
                            DaySchedule{.dayOfWeek = u"Понедельник"_s,
                                        .lessons = {lessonIn(u"120"_s), lessonIn(u"205"_s, u"12:00-13:30"_s)}},
                            DaySchedule{.dayOfWeek = u"Вторник"_s, .lessons = {lessonIn(u"20"_s)}},
                        }};
}

QStringList roomNames(const QList<RoomOccupancy> &rooms)
{
    QStringList names;
    for (const RoomOccupancy &room : rooms)
        names.append(room.room);
    return names;
}

class RoomSearchViewModelTest : public test::SubjectScreensFixture {
protected:
    // The callback captures the fixture, so the model must not outlive it; the tests keep it in a
    // local that is gone before TearDown.
    std::unique_ptr<RoomSearchViewModel> open()
    {
        return std::make_unique<RoomSearchViewModel>(
            [this](QString query) { return container->searchRooms(std::move(query)); });
    }

    // Gives the decoded query strings with the parameter name, such as "q=205".
    [[nodiscard]] QStringList searchedFor()
    {
        QStringList queries;
        for (const demo::RecordedRequest &request : site().requests(u"GET"_s, SEARCH))
            queries.append(QUrl::fromPercentEncoding(request.query.toUtf8()));
        return queries;
    }

    void answer(const QByteArray &json) { site().setFault({.prefix = SEARCH, .body = json}); }
};

TEST_F(RoomSearchViewModelTest, OwnRoomsShowAtOnceInNaturalOrderAndMatchesByRank)
{
    const auto search = open();
    search->setSchedule(ownWeek(), u"1бИВТ1"_s);
    EXPECT_TRUE(search->hasOwn().value());
    EXPECT_EQ(roomNames(search->rooms().value()), (QStringList{u"20"_s, u"120"_s, u"205"_s}));
    for (const RoomOccupancy &room : search->rooms().value())
        for (const RoomSlot &slot : room.roomSlots)
            EXPECT_EQ(slot.groups, QStringList{u"1бИВТ1"_s});

    search->onQueryChanged(u" 20 "_s);
    EXPECT_EQ(search->query().value(), u" 20 "_s);
    // The blanks around the query do not count for matching, though query() keeps them. The exact
    // name 20 comes first, then 205, which begins with it, then 120, which only contains it.
    EXPECT_EQ(roomNames(search->rooms().value()), (QStringList{u"20"_s, u"205"_s, u"120"_s}));

    // A new name with an equal week changes nothing.
    search->onQueryChanged(QString());
    search->setSchedule(ownWeek(), u"2бЭК1"_s);
    EXPECT_EQ(search->rooms().value().first().roomSlots.first().groups, QStringList{u"1бИВТ1"_s});
    search->setSchedule(std::nullopt, u"2бЭК1"_s);
    EXPECT_FALSE(search->hasOwn().value());
    EXPECT_TRUE(search->rooms().value().isEmpty());
}

TEST_F(RoomSearchViewModelTest, TypingAskTheBackendOnceForTheQueryThatRested)
{
    const auto search = open();
    // The three changes follow each other without a turn of the event loop, so only the last query
    // gets to rest.
    for (const QString &typed : {u"2"_s, u"20"_s, u"205"_s})
        search->onQueryChanged(typed);
    waitUntil([&] { return searchedFor().contains(u"q=205"_s); });
    EXPECT_EQ(searchedFor(), QStringList{u"q=205"_s});

    // Blank and white-space queries ask nothing; a query of hyphens does.
    site().clearRequests();
    for (const QString &typed : {u""_s, u"   "_s})
        search->onQueryChanged(typed);
    settle();
    EXPECT_TRUE(searchedFor().isEmpty());
    search->onQueryChanged(u"-"_s);
    waitUntil([&] { return !searchedFor().isEmpty(); });
    EXPECT_EQ(searchedFor(), QStringList{u"q=-"_s});
}

TEST_F(RoomSearchViewModelTest, TheBackendAnswerReplacesTheListWithOwnRoomsFirst)
{
    const auto search = open();
    search->setSchedule(ownWeek(), u"1бИВТ1"_s);
    answer(R"([{"room": "301", "slots": []}, {"room": "205", "slots": []}, {"room": "410", "slots": []}])"_ba);
    search->onQueryChanged(u"0"_s);
    // Read before the event loop has run, so these are the local matches: all three names contain
    // a 0.
    EXPECT_EQ(roomNames(search->rooms().value()), (QStringList{u"20"_s, u"120"_s, u"205"_s}));
    // The local list has three rooms too, so the size alone would be satisfied at once; the first
    // room tells the answer's 205 from the local 20.
    waitUntil([&] { return search->rooms().value().size() == 3 && search->rooms().value().first().room == u"205"_s; });
    EXPECT_EQ(roomNames(search->rooms().value()), (QStringList{u"205"_s, u"301"_s, u"410"_s}));

    answer("[]"_ba);
    search->onQueryChanged(u"20"_s);
    // An empty answer is an answer all the same and removes the local matches for 20.
    waitUntil([&] { return search->rooms().value().isEmpty(); });

    // A failed search keeps the local matches.
    answer("{"_ba);
    search->onQueryChanged(u"120"_s);
    // The third request after "0" and "20". The settle that follows gives the unreadable answer
    // time to be handled before the list is read.
    waitUntil([&] { return searchedFor().size() == 3; });
    settle();
    EXPECT_EQ(roomNames(search->rooms().value()), QStringList{u"120"_s});
}

TEST(RoomRows, SlotLinesNameTheDayTheParityAndTheGroups)
{
    const Strings ru = stringsRu();
    const auto slot = [](Frequency frequency, QStringList groups) {
        return RoomSlot{.day = 0, .time = u"10:10-11:40"_s, .subject = u"Физика"_s, .frequency = frequency,
                        .groups = std::move(groups)};
    };
    const std::pair<RoomSlot, QString> rows[] = {
        {slot(Frequency::WEEKLY, {u"A"_s, u"B"_s}), u"A, B"_s},
        {slot(Frequency::NUMERATOR, {}), ru.numerator},
        {slot(Frequency::NUMERATOR, {u"A"_s}), ru.numerator + u" · A"_s},
        {slot(Frequency::WEEKLY, {}), QString()},
    };
    for (const auto &[input, detail] : rows)
        EXPECT_EQ(roomSlotDetail(input, ru), detail) << detail.toStdString();

    EXPECT_EQ(roomSlotDay(0, ru), ru.daysShort().first());
    EXPECT_EQ(roomSlotDay(6, ru), ru.daysShort().last());
    // Valid days are 0 to 6; the neighbours 7 and -1 give an empty text instead of reading outside
    // the list.
    EXPECT_EQ(roomSlotDay(7, ru), QString());
    EXPECT_EQ(roomSlotDay(-1, ru), QString());
}

TEST(RoomRows, TheBodyShowsTheHintOnlyWithoutOwnRoomsAndQuery)
{
    const Strings ru = stringsRu();
    EXPECT_TRUE(roomSearchBody(u"  "_s, false, {}, ru).hint);
    const RoomSearchBody empty = roomSearchBody(u"9"_s, false, {}, ru);
    EXPECT_FALSE(empty.hint);
    EXPECT_TRUE(empty.nothingFound);
    // Once there is an own week, even an empty query with no rooms gives the text for an empty
    // list and not the hint.
    EXPECT_TRUE(roomSearchBody(u""_s, true, {}, ru).nothingFound);

    // Day 9 lies outside the week, so the row below has an empty day but keeps its time and
    // subject.
    const RoomSlot odd{.day = 9, .time = u"8:00-9:30"_s, .subject = u"Химия"_s};
    const RoomSearchBody twice = roomSearchBody(u"2"_s, false, {{u"205"_s, {odd}}, {u"205"_s, {}}}, ru);
    ASSERT_EQ(twice.cards.size(), 2);
    EXPECT_EQ(twice.cards[0].key, u"205"_s);
    // Keys must stay distinct when a room name repeats, so the second 205 gets a number.
    EXPECT_EQ(twice.cards[1].key, u"205 #2"_s);
    EXPECT_EQ(twice.cards[0].rows, (QList<RoomSlotRow>{{QString(), u"8:00-9:30"_s, u"Химия"_s, QString()}}));
}

} // namespace
} // namespace vintari
