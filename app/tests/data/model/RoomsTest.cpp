/*
 * Checks the path from group timetables to a searchable list of rooms. buildRoomOccupancy takes
 * the weeks by group name, splits each lesson's room field, merges lessons that several groups
 * share into one slot, and sorts the rooms in natural order. searchRooms then ranks that list by a
 * spelling-tolerant comparison. The small text helpers are tested first, because the results of
 * the later tests follow from their rules.
 */
#include "data/model/Rooms.h"

#include "ModelTestSupport.h"

#include "data/model/ModelJson.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

// A weekly lecture unless told otherwise. The teacher is the same in every lesson, so it never
// tells two of them apart.
Lesson lesson(const QString &time, const QString &subject, const QString &room,
              Frequency frequency = Frequency::WEEKLY, LessonType type = LessonType::LECTURE)
{
    return Lesson{time, subject, type, frequency, room, u"Петров"_s};
}

QStringList roomNames(const QList<RoomOccupancy> &rooms)
{
    QStringList names;
    for (const RoomOccupancy &room : rooms) {
        names.append(room.room);
    }
    return names;
}

// Gives each slot as its day number and time, for example "0 9:00-10:30" for a Monday.
QStringList slotTimes(const RoomOccupancy &room)
{
    QStringList times;
    for (const RoomSlot &slot : room.roomSlots) {
        times.append(QString::number(slot.day) + u' ' + slot.time);
    }
    return times;
}

} // namespace

TEST(Rooms, RoomFieldsSplitAtCommasAndSemicolons)
{
    EXPECT_EQ(splitRooms(u"301, 302; 303"), (QStringList{u"301"_s, u"302"_s, u"303"_s}));
    // The no-break space is trimmed like a normal one, and a room named twice is returned twice:
    // splitting does not remove duplicates.
    EXPECT_EQ(splitRooms(u"\u00a0301 ,301"), (QStringList{u"301"_s, u"301"_s}));
    EXPECT_TRUE(splitRooms(u" , ;; ").isEmpty());
    EXPECT_TRUE(splitRooms(u"").isEmpty());
}

TEST(Rooms, NormalFormDropsCaseYoSpacesHyphensAndDotsOnly)
{
    // Only the separators go; the zero inside the number stays, so 3-05 becomes 305 and not 35.
    EXPECT_EQ(normalizeRoom(u"Ауд. 3-05"), u"ауд305"_s);
    EXPECT_EQ(normalizeRoom(u"Ёлка"), u"елка"_s);
    // The no-break space and the hyphen's longer relatives are treated differently: the space
    // goes, the en dash, slash and em dash stay.
    EXPECT_EQ(normalizeRoom(u"A\u00a0–/—1"), u"a–/—1"_s);
}

TEST(Rooms, NaturalOrderComparesDigitRunsByValueAndTextWithoutCase)
{
    struct Row {
        QString a, b;
        int sign;
    };
    // A result of 0 does not mean the same text: "A-01" and "a-1" tie because 01 and 1 have the
    // same value. "Б" against "а" shows that case is ignored, since by code point the capital
    // would come first.
    const Row rows[] = {
        {u"99"_s, u"101"_s, -1},
        {u"101"_s, u"1001"_s, -1},
        {u"A2"_s, u"a10"_s, -1},
        {u"A-01"_s, u"a-1"_s, 0},
        {u"01"_s, u"1"_s, 0},
        {u"1"_s, u"a"_s, -1},    // a digit run against a letter run compares as text
        {u"a1"_s, u"a1b"_s, -1}, // fewer runs first
        {u"ab"_s, u"abc"_s, -1}, // a prefix run first
        {u"Б"_s, u"а"_s, 1},
        // Beyond 64 bits a run counts as 0.
        {u"99999999999999999999"_s, u"1"_s, -1},
        {u"99999999999999999999"_s, u"0"_s, 0},
    };
    for (const Row &row : rows) {
        const int result = naturalOrder(row.a, row.b);
        // Only the sign is compared, so the size of the result is left open.
        EXPECT_EQ((result > 0) - (result < 0), row.sign)
            << row.a.toStdString() << " vs " << row.b.toStdString();
        // The swapped call has to give the opposite sign, which sorting relies on.
        const int reverse = naturalOrder(row.b, row.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -row.sign)
            << row.b.toStdString() << " vs " << row.a.toStdString();
    }
}

TEST(Rooms, OccupancyGroupsLessonsIntoSlotsByRoomDayTimeSubjectAndFrequency)
{
    // The first lesson lies in two rooms and has to appear in both. The lesson without a room, the
    // all-day activity and the Sunday lesson leave no slot, so room 999 is missing from the
    // result.
    const WeekSchedule first{{
        DaySchedule{u"Понедельник"_s,
                    {
                        lesson(u"9:00-10:30"_s, u"Физика"_s, u"301, 302"_s),
                        lesson(u"9:00-10:30"_s, u"Химия"_s, u"301"_s),
                        lesson(u"10:40-12:10"_s, u"Физика"_s, u"301"_s, Frequency::NUMERATOR),
                        lesson(u"10:40-12:10"_s, u"Физика"_s, u"301"_s, Frequency::DENOMINATOR),
                        lesson(u"12:20-13:50"_s, u"Пустая"_s, u""_s),
                    },
                    {AllDayActivity{u"Практика"_s, Frequency::WEEKLY}}},
        DaySchedule{u"воскресенье"_s, {lesson(u"9:00-10:30"_s, u"Физика"_s, u"999"_s)}},
    }};
    // The day name differs in case and the type is LAB, yet the lesson joins the existing physics
    // slot, because the type is not part of what tells slots apart. The merged slot shows LECTURE,
    // the type from 10бАСУ1.
    const WeekSchedule second{{
        DaySchedule{u"ПОНЕДЕЛЬНИК"_s,
                    {lesson(u"9:00-10:30"_s, u"Физика"_s, u"301"_s, Frequency::WEEKLY, LessonType::LAB)}},
    }};
    const QList<RoomOccupancy> rooms = buildRoomOccupancy({{u"10бАСУ1"_s, first}, {u"2бАСУ1"_s, second}});

    // Group names are in natural order too: 2бАСУ1 stands before 10бАСУ1, although plain text
    // order would reverse them.
    const QList<RoomSlot> expected301{
        {0,
         u"9:00-10:30"_s,
         u"Физика"_s,
         LessonType::LECTURE,
         Frequency::WEEKLY,
         {u"2бАСУ1"_s, u"10бАСУ1"_s}},
        {0, u"9:00-10:30"_s, u"Химия"_s, LessonType::LECTURE, Frequency::WEEKLY, {u"10бАСУ1"_s}},
        {0, u"10:40-12:10"_s, u"Физика"_s, LessonType::LECTURE, Frequency::NUMERATOR, {u"10бАСУ1"_s}},
        {0, u"10:40-12:10"_s, u"Физика"_s, LessonType::LECTURE, Frequency::DENOMINATOR, {u"10бАСУ1"_s}},
    };
    const QList<RoomOccupancy> expected{
        {u"301"_s, expected301},
        {u"302"_s,
         {{0, u"9:00-10:30"_s, u"Физика"_s, LessonType::LECTURE, Frequency::WEEKLY, {u"10бАСУ1"_s}}}},
    };
    EXPECT_EQ(rooms, expected);
}

TEST(Rooms, RoomsComeInNaturalOrderAndKeepTheirSpellingApart)
{
    // The names mix Latin and Cyrillic letters that look alike. The two Cyrillic ones share one
    // normal form but stay separate rooms; "а1" comes first because its text run "а" is a prefix
    // of "а-".
    const WeekSchedule week{
        {DaySchedule{u"Вторник"_s,
                     {lesson(u"9:00-10:30"_s, u"x"_s, u"1001"_s), lesson(u"9:00-10:30"_s, u"x"_s, u"101"_s),
                      lesson(u"9:00-10:30"_s, u"x"_s, u"99"_s), lesson(u"9:00-10:30"_s, u"x"_s, u"a10"_s),
                      lesson(u"9:00-10:30"_s, u"x"_s, u"A2"_s), lesson(u"9:00-10:30"_s, u"x"_s, u"А-1"_s),
                      lesson(u"9:00-10:30"_s, u"x"_s, u"а1"_s)}}}};
    EXPECT_EQ(roomNames(buildRoomOccupancy({{u"g"_s, week}})),
              (QStringList{u"99"_s, u"101"_s, u"1001"_s, u"A2"_s, u"a10"_s, u"а1"_s, u"А-1"_s}));
}

TEST(Rooms, SlotsOfARoomFollowDayThenStartMinute)
{
    // The time doubles as the subject, so every lesson makes a slot of its own.
    const auto at = [](const QString &time) { return lesson(time, time, u"101"_s); };
    const WeekSchedule week{{
        DaySchedule{u"Вторник"_s, {at(u"9:00-10:30"_s)}},
        DaySchedule{u"понедельник"_s,
                    {at(u"13:00-14:30"_s), at(u"10:10-11:40"_s), at(u"9:45—11:20"_s), at(u"8:30-10:00"_s),
                     at(u"9:30–11:00"_s), at(u"9:00-10:30"_s), at(u"xx:10-11:00"_s)}},
    }};
    const QList<RoomOccupancy> rooms = buildRoomOccupancy({{u"g"_s, week}});
    // The next check reads the first room, so the test has to stop here if there is none.
    ASSERT_EQ(rooms.size(), 1);
    // The em-dash text sorts as 9:00 (its minutes read "45—11"); an unreadable hour counts 0.
    EXPECT_EQ(slotTimes(rooms[0]),
              (QStringList{u"0 xx:10-11:00"_s, u"0 8:30-10:00"_s, u"0 9:45—11:20"_s, u"0 9:00-10:30"_s,
                           u"0 9:30–11:00"_s, u"0 10:10-11:40"_s, u"0 13:00-14:30"_s, u"1 9:00-10:30"_s}));
}

TEST(Rooms, SearchRanksEqualThenPrefixThenContainedWithFavouritesFirst)
{
    // For "а-1" the normal form is "а1": А-1 is equal, А-101 begins with it, Б-А1 contains it, and
    // В-2 does not match.
    const QList<RoomOccupancy> rooms{{u"Б-А1"_s, {}}, {u"А-101"_s, {}}, {u"В-2"_s, {}}, {u"А-1"_s, {}}};
    const auto search = [&](const QString &query, qint32 limit, const QSet<QString> &favourites) {
        return roomNames(searchRooms(rooms, query, limit, favourites));
    };
    EXPECT_EQ(search(u"а-1"_s, 10, {}), (QStringList{u"А-1"_s, u"А-101"_s, u"Б-А1"_s}));
    // A favourite moves ahead of better matches, and the leading space in the query does not
    // matter.
    EXPECT_EQ(search(u" а-1"_s, 10, {u"Б-А1"_s}), (QStringList{u"Б-А1"_s, u"А-1"_s, u"А-101"_s}));
    // Favourites are compared by exact spelling, so "б-а1" does not lift Б-А1, which the limit of
    // 2 then cuts off.
    EXPECT_EQ(search(u"а-1"_s, 2, {u"б-а1"_s}), (QStringList{u"А-1"_s, u"А-101"_s}));
    EXPECT_EQ(search(u"а-1"_s, 0, {}), QStringList{});
    // The query is empty in normal form, so the rooms come in list order. Favourites are not moved
    // up in that case: А-1 is fourth and falls outside the limit of 3.
    EXPECT_EQ(search(u" .-"_s, 3, {u"А-1"_s}), (QStringList{u"Б-А1"_s, u"А-101"_s, u"В-2"_s}));
    // The largest 32-bit limit has to work as no limit at all.
    EXPECT_EQ(search(u""_s, 2147483647, {}), roomNames(rooms));
    EXPECT_EQ(search(u"г"_s, 10, {}), QStringList{});
}

TEST(Rooms, OccupancyJsonHasEveryKeyInOrderAndRequiresThemAll)
{
    // A room without slots has to write an empty list, since the key is required when reading.
    const QList<RoomOccupancy> rooms{
        {u"301"_s,
         {{1, u"9:00-10:30"_s, u"Физика"_s, LessonType::LAB, Frequency::NUMERATOR_MONTHLY, {u"2бАД1"_s}}}},
        {u"302"_s, {}},
    };
    const QString json =
        uR"([{"room":"301","slots":[{"day":1,"time":"9:00-10:30","subject":"Физика","type":"LAB","frequency":"NUMERATOR_MONTHLY","groups":["2бАД1"]}]},{"room":"302","slots":[]}])"_s;
    EXPECT_EQ(platform::json::encode(rooms, platform::json::Defaults::Omit), json);
    EXPECT_EQ(platform::json::decode<QList<RoomOccupancy>>(json), rooms);
    // The first two lack "slots" and "groups". The third has all keys, but enum names are
    // case-sensitive and "lab" is not LAB.
    const QString failing[] = {
        uR"([{"room":"302"}])"_s,
        uR"([{"room":"301","slots":[{"day":1,"time":"9:00","subject":"x","type":"LAB","frequency":"WEEKLY"}]}])"_s,
        uR"([{"room":"301","slots":[{"day":1,"time":"9:00","subject":"x","type":"lab","frequency":"WEEKLY","groups":[]}]}])"_s,
    };
    for (const QString &text : failing) {
        EXPECT_THROW((void)platform::json::decode<QList<RoomOccupancy>>(text), platform::JsonDecodingError)
            << text.toStdString();
    }
}
