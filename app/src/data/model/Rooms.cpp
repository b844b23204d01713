/*
 * Turns the week timetables of many groups into a list of rooms with their occupied slots, and
 * searches that list. Lessons that agree in room, day, time, subject and frequency become one slot
 * that collects their groups; the slots are then gathered under their rooms and sorted. Searching
 * compares normalized text, while merging and grouping use the room text as splitRooms returns it,
 * so two spellings of a room stay separate entries that one query can find. Nothing is kept
 * between calls.
 */
#include "data/model/Rooms.h"

#include "data/model/TextRules.h"

#include <QHash>

#include <algorithm>

namespace vintari {

QStringList splitRooms(QStringView field)
{
    QStringList rooms;
    for (const QString &piece : splitText(field, {u",", u";"})) {
        QString room = trimText(piece);
        if (!room.isEmpty()) {
            rooms.append(std::move(room));
        }
    }
    return rooms;
}

QString normalizeRoom(QStringView text)
{
    QString normal;
    // Lowering the case first means that only the small "ё" has to be replaced below. For example,
    // "А-1.05" becomes "а105".
    const QString lower = lowerText(text);
    normal.reserve(lower.size());
    for (const QChar c : lower) {
        if (c == u'ё') {
            normal.append(u'е');
        } else if (!isTrimmable(c.unicode()) && c != u'-' && c != u'.') {
            normal.append(c);
        }
    }
    return normal;
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Maximal runs of ASCII digits and of everything else, in order.
QList<QStringView> runsOf(QStringView text)
{
    QList<QStringView> runs;
    qsizetype start = 0;
    // The loop goes one past the last character so that the final run is closed by the same
    // branch; the size test must come first, as text[i] does not exist there. Empty text gives no
    // runs, and every run holds at least one character, which naturalOrder needs for front().
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || isAsciiDigit(text[i]) != isAsciiDigit(text[start])) {
            runs.append(text.sliced(start, i - start));
            start = i;
        }
    }
    return runs;
}

char16_t folded(QChar c)
{
    // Going through upper case unites letters that share a capital but have two small forms, such
    // as the Greek "σ" and "ς".
    return c.toUpper().toLower().unicode();
}

int compareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = folded(a[i]);
        const char16_t y = folded(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A digit run too long for 64 bits counts as 0.
qint64 runValue(QStringView run)
{
    return readInt64(run).value_or(0);
}

} // namespace

int naturalOrder(QStringView a, QStringView b)
{
    const QList<QStringView> runsA = runsOf(a);
    const QList<QStringView> runsB = runsOf(b);
    const qsizetype common = std::min(runsA.size(), runsB.size());
    // The first pair of runs that differs decides: "А9" comes before "А10" because the first runs
    // tie and 9 < 10. Zero does not mean equal text, since "01" and "1" also tie.
    for (qsizetype i = 0; i < common; ++i) {
        const QStringView x = runsA[i];
        const QStringView y = runsB[i];
        int result = 0;
        if (isAsciiDigit(x.front()) && isAsciiDigit(y.front())) {
            const qint64 valueX = runValue(x);
            const qint64 valueY = runValue(y);
            result = valueX == valueY ? 0 : (valueX < valueY ? -1 : 1);
        } else {
            result = compareIgnoringCase(x, y);
        }
        if (result != 0) {
            return result;
        }
    }
    // With all shared runs equal, the text with fewer runs comes first, so "12" precedes "12а".
    return runsA.size() == runsB.size() ? 0 : (runsA.size() < runsB.size() ? -1 : 1);
}

namespace {

// What makes two lessons the same slot. The lesson type is not part of it, so a merged slot keeps
// the type of the lesson met first.
struct SlotKey {
    QString room;
    qint32 day = 0;
    QString time;
    QString subject;
    Frequency frequency = Frequency::WEEKLY;

    friend bool operator==(const SlotKey &, const SlotKey &) = default;
};

size_t qHash(const SlotKey &key, size_t seed)
{
    return qHashMulti(seed, key.room, key.day, key.time, key.subject, key.frequency);
}

struct SlotBuild {
    SlotKey key;
    LessonType type;
    QStringList groups;
};

// The position of the first weekday name that the lower-cased day heading contains, or -1.
qint32 dayIndexOf(const QString &dayOfWeek)
{
    const QString lower = lowerText(dayOfWeek);
    for (std::size_t i = 0; i < WEEKDAY_NAMES.size(); ++i) {
        if (lower.contains(QStringView(WEEKDAY_NAMES[i]))) {
            return static_cast<qint32>(i);
        }
    }
    return -1;
}

} // namespace

qint64 slotStartMinute(QStringView time)
{
    // Gives the whole text when the character is absent, so the two calls can be nested whichever
    // dash is used.
    const auto beforeFirst = [](QStringView text, QChar c) {
        const qsizetype at = text.indexOf(c);
        return at < 0 ? text : text.first(at);
    };
    // "08:30–10:05" is cut to "08:30" and gives 8 * 60 + 30 = 510; a bare "9" gives 540.
    const QStringList parts = splitText(trimText(beforeFirst(beforeFirst(time, u'-'), u'–')), u":");
    const auto read = [&parts](qsizetype i) -> qint64 {
        return i < parts.size() ? readInt32(trimText(parts[i])).value_or(0) : 0;
    };
    return read(0) * 60 + read(1);
}

QList<RoomOccupancy> buildRoomOccupancy(const GroupWeeks &weeks)
{
    QList<SlotBuild> built;
    // Holds positions in built rather than pointers, because appending can move the list's
    // elements.
    QHash<SlotKey, qsizetype> slotIndex;
    for (const auto &[group, week] : weeks) {
        for (const DaySchedule &day : week.days) {
            const qint32 dayIndex = dayIndexOf(day.dayOfWeek);
            // A heading without a known weekday name, Sunday included, adds nothing to any room.
            if (dayIndex < 0) {
                continue;
            }
            for (const Lesson &lesson : day.lessons) {
                for (const QString &room : splitRooms(lesson.room)) {
                    SlotKey key{room, dayIndex, lesson.time, lesson.subject, lesson.frequency};
                    auto found = slotIndex.constFind(key);
                    if (found == slotIndex.cend()) {
                        // The index takes its copy of the key and the current size before the
                        // append, which moves the key away and lengthens the list.
                        found = slotIndex.insert(key, built.size());
                        built.append(SlotBuild{std::move(key), lesson.type, {}});
                    }
                    QStringList &groups = built[*found].groups;
                    // The same group can reach a slot twice, for instance when a room is repeated
                    // in one field.
                    if (!groups.contains(group)) {
                        groups.append(group);
                    }
                }
            }
        }
    }

    QList<RoomOccupancy> rooms;
    QHash<QString, qsizetype> roomIndex;
    for (SlotBuild &slot : built) {
        // Groups are sorted before they are moved into the finished slot below.
        std::stable_sort(slot.groups.begin(), slot.groups.end(),
                         [](const QString &a, const QString &b) { return naturalOrder(a, b) < 0; });
        auto found = roomIndex.constFind(slot.key.room);
        if (found == roomIndex.cend()) {
            found = roomIndex.insert(slot.key.room, rooms.size());
            rooms.append(RoomOccupancy{slot.key.room, {}});
        }
        rooms[*found].roomSlots.append(RoomSlot{slot.key.day, slot.key.time, slot.key.subject, slot.type,
                                                slot.key.frequency, std::move(slot.groups)});
    }
    for (RoomOccupancy &room : rooms) {
        // Stable sorting leaves slots with the same day and start minute in the order in which
        // they were first met.
        std::stable_sort(room.roomSlots.begin(), room.roomSlots.end(),
                         [](const RoomSlot &a, const RoomSlot &b) {
                             if (a.day != b.day) {
                                 return a.day < b.day;
                             }
                             return slotStartMinute(a.time) < slotStartMinute(b.time);
                         });
    }
    std::stable_sort(rooms.begin(), rooms.end(), [](const RoomOccupancy &a, const RoomOccupancy &b) {
        return naturalOrder(a.room, b.room) < 0;
    });
    return rooms;
}

QList<RoomOccupancy> searchRooms(const QList<RoomOccupancy> &rooms, QStringView query, qint32 limit,
                                 const QSet<QString> &favourites)
{
    Q_ASSERT(limit >= 0);
    // A negative limit stops a debug build at the assertion; with assertions off it counts as 0
    // and gives an empty result.
    const qsizetype count = std::max<qint32>(limit, 0);
    const QString wanted = normalizeRoom(query);
    // A query of only spaces, hyphens or full stops also ends here, and favourites then play no
    // part.
    if (wanted.isEmpty()) {
        return rooms.mid(0, std::min(count, rooms.size()));
    }
    struct Match {
        bool favourite;
        int tier;
        // Points into the caller's list, which stays unchanged during the call, so rooms are
        // copied only once they are chosen.
        const RoomOccupancy *room;
    };
    QList<Match> matches;
    for (const RoomOccupancy &room : rooms) {
        const QString normal = normalizeRoom(room.room);
        if (!normal.contains(wanted)) {
            continue;
        }
        // For the query "10", room "10" gets tier 0, "101" tier 1 and "210" tier 2. Favourites are
        // looked up by the room text as written, not by its comparison form.
        const int tier = normal == wanted ? 0 : (normal.startsWith(wanted) ? 1 : 2);
        matches.append(Match{favourites.contains(room.room), tier, &room});
    }
    // Being a favourite outweighs the tier: a favourite "210" comes before an exact "10". Ties
    // keep the order of the given list.
    std::stable_sort(matches.begin(), matches.end(), [](const Match &a, const Match &b) {
        if (a.favourite != b.favourite) {
            return a.favourite;
        }
        return a.tier < b.tier;
    });
    QList<RoomOccupancy> result;
    // The limit applies only after sorting, so the best matches are the ones kept.
    for (qsizetype i = 0; i < std::min(count, matches.size()); ++i) {
        result.append(*matches[i].room);
    }
    return result;
}

// Covers the fields that equality compares; the order of the groups counts in both.
size_t qHash(const RoomSlot &value, size_t seed)
{
    return qHashMulti(seed, value.day, value.time, value.subject, value.type, value.frequency, value.groups);
}

size_t qHash(const RoomOccupancy &value, size_t seed)
{
    return qHashMulti(seed, value.room, value.roomSlots);
}

QDebug operator<<(QDebug debug, const RoomSlot &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const RoomOccupancy &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
