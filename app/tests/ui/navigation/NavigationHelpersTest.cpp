// Reading lesson times and rooms, and where a route starts.
#include "ui/navigation/NavigationHelpers.h"

#include <gtest/gtest.h>

#include <optional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Expected start in both the lesson and the event tests wherever no earlier room qualifies. It is
// taken from the node constant, so the expectations follow that constant.
const QString entrance = MAIN_ENTRANCE_NODE.toString();

// Sets the two fields these tests vary; the rest of the lesson keeps what its own construction
// gives it.
Lesson lesson(const QString &time, const QString &room)
{
    Lesson made;
    made.time = time;
    made.room = room;
    return made;
}

TEST(NavigationHelpersTest, ClockTimesAreHoursAndMinutesInRange)
{
    // Minutes count from midnight: 9:05 is 9 * 60 + 5 = 545. Blanks around either number and a
    // leading plus are accepted, while an empty optional marks a rejected text. 24:00 is rejected,
    // so 1439 is the largest result.
    const struct {
        QString text;
        std::optional<qint32> minutes;
    } rows[] = {
        {u"9:05"_s, 545},          {u" 9 : 05 "_s, 545},   {u"0:00"_s, 0},        {u"23:59"_s, 1439},
        {u"+9:05"_s, 545},         {u"24:00"_s, {}},       {u"12:60"_s, {}},      {u"-1:30"_s, {}},
        {u"905"_s, {}},            {u"9:05:00"_s, {}},     {u"a:10"_s, {}},       {u"9:"_s, {}},
        {u"9 05:00"_s, {}},        {u"9:5x"_s, {}},        {u"９:05"_s, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(parseHm(row.text), row.minutes) << row.text.toStdString();
}

TEST(NavigationHelpersTest, TimeRangesAreTwoClockTimesJoinedByAnyDash)
{
    using Range = std::optional<std::pair<qint32, qint32>>;
    // Hyphen, en dash and em dash all join a range. The order of the two times is not checked:
    // 11:00-9:00 gives 660 and 540, so a caller cannot count on the start coming first. One bad or
    // surplus part rejects the whole text.
    const struct {
        QString text;
        Range range;
    } rows[] = {
        {u"9:00–10:30"_s, std::pair{540, 630}},
        {u" 9:00 - 10:30 "_s, std::pair{540, 630}},
        {u"9:00—10:30"_s, std::pair{540, 630}},
        {u"11:00-9:00"_s, std::pair{660, 540}},
        {u"9:00-10:30-12:00"_s, {}},
        {u"9:00–"_s, {}},
        {u"9:00"_s, {}},
        {u"9:00-24:00"_s, {}},
        {u""_s, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(parseTimeRange(row.text), row.range) << row.text.toStdString();
}

TEST(NavigationHelpersTest, TheFirstRoomIsTheTrimmedTextBeforeTheFirstSeparator)
{
    // An empty first piece is not skipped: ";101" gives no room rather than 101. A hyphen does not
    // separate, so "ауд. 2-207" stays whole.
    const struct {
        std::optional<QString> room;
        std::optional<QString> token;
    } rows[] = {
        {std::nullopt, {}},   {u""_s, {}},           {u" \t "_s, {}},
        {u";101"_s, {}},      {u" , 101"_s, {}},     {u"101, 102"_s, u"101"_s},
        {u" 101 ; 102"_s, u"101"_s},                  {u"ауд. 2-207"_s, u"ауд. 2-207"_s},
    };
    for (const auto &row : rows)
        EXPECT_EQ(firstRoomToken(row.room), row.token) << row.room.value_or(u"(none)"_s).toStdString();
}

TEST(NavigationHelpersTest, ALessonStartsFromThePreviousRoomOnlyWhenItIsNearAndAnotherRoom)
{
    const Lesson target = lesson(u"10:40-12:10"_s, u"205"_s);
    // The target starts at 10:40, minute 640. An end at 10:10 (610) leaves 30 minutes and still
    // counts; 10:09 leaves 31 and does not. The overlapping lesson ends at 660, a gap of -20, and
    // counts too. Rooms are compared by their first token, ignoring case.
    const struct {
        const char *name;
        Lesson previous;
        Lesson target;
        QString from;
    } rows[] = {
        {"a 30-minute break", lesson(u"8:40-10:10"_s, u"101"_s), target, u"101"_s},
        {"a 31-minute break", lesson(u"8:39-10:09"_s, u"101"_s), target, entrance},
        {"an overlap", lesson(u"10:00-11:00"_s, u"101, 102"_s), target, u"101"_s},
        {"the same room in another case", lesson(u"8:40-10:10"_s, u"Ауд. 101"_s),
         lesson(u"10:40-12:10"_s, u"ауд. 101; 102"_s), entrance},
        {"no previous room", lesson(u"8:40-10:10"_s, u" "_s), target, entrance},
        {"an unreadable previous time", lesson(u"8:40"_s, u"101"_s), target, entrance},
        {"an unreadable target time", lesson(u"8:40-10:10"_s, u"101"_s), lesson(u"10:40"_s, u"205"_s), entrance},
        {"a target without room", lesson(u"8:40-10:10"_s, u"101"_s), lesson(u"10:40-12:10"_s, u""_s), u"101"_s},
    };
    for (const auto &row : rows) {
        // The target stands at index 1, so the lesson before it is the row's previous one.
        const QList<Lesson> day{row.previous, row.target};
        EXPECT_EQ(pickNavFromForLesson(row.target, day, 1), row.from) << row.name;
    }

    const QList<Lesson> day{lesson(u"8:40-10:10"_s, u"101"_s), target};
    // Index 0 has no lesson before it, and the indexes outside the list below must give the
    // entrance too, not read past its ends.
    EXPECT_EQ(pickNavFromForLesson(day[0], day, 0), entrance) << "the day's first lesson";
    EXPECT_EQ(pickNavFromForLesson(target, day, -1), entrance);
    EXPECT_EQ(pickNavFromForLesson(target, day, 5), entrance) << "an index past the day";
    // The start is passed as minutes here: 640 is 10:40, 30 minutes after the end at 10:10.
    EXPECT_EQ(navFromPrevious(day[0], 640, u"205"_s), u"101"_s);
}

TEST(NavigationHelpersTest, AnEventStartsFromTheLastLessonThatEndedByItsStart)
{
    // In minutes: 540 to 630, 620 to 710, one unreadable time that must be passed over, and 720 to
    // 810.
    const QList<Lesson> day{lesson(u"9:00-10:30"_s, u"101"_s), lesson(u"10:20-11:50"_s, u"202"_s),
                            lesson(u"bad"_s, u"303"_s), lesson(u"12:00-13:30"_s, u"404"_s)};
    // By 720 two lessons have ended, at 630 and 710. The later end wins, and the lesson starting
    // at 720 does not count yet.
    EXPECT_EQ(pickNavFromForEvent(720, u"505"_s, day), u"202"_s);
    EXPECT_EQ(pickNavFromForEvent(710, u"505"_s, day), u"202"_s) << "ended exactly at the start";
    EXPECT_EQ(pickNavFromForEvent(720, u"202"_s, day), entrance) << "the event is in that room";
    EXPECT_EQ(pickNavFromForEvent(781, u"505"_s, day), entrance) << "31 minutes after";
    // At 600 the first lesson still runs until 630.
    EXPECT_EQ(pickNavFromForEvent(600, u"505"_s, day), entrance) << "no lesson ended yet";
    EXPECT_EQ(pickNavFromForEvent(std::nullopt, u"505"_s, day), entrance);
    EXPECT_EQ(pickNavFromForEvent(720, u"505"_s, {}), entrance);
}

} // namespace
} // namespace vintari
