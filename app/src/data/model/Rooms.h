// Which rooms are busy when: per-room occupied slots built from week timetables, room search, and the
// room-text rules (splitting, comparison form, natural order) that the name searches share.
#pragma once

#include "data/model/RecordSupport.h"
#include "data/model/Schedule.h"
#include "platform/json/JsonFields.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

namespace vintari {

// One occupied slot of a room. `day` counts from 0 = Monday to 5 = Saturday; `groups` are the groups
// that have the lesson there, each once, in natural order.
struct RoomSlot {
    Q_GADGET
    Q_PROPERTY(qint32 day MEMBER day CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(vintari::LessonType type MEMBER type CONSTANT)
    Q_PROPERTY(vintari::Frequency frequency MEMBER frequency CONSTANT)
    Q_PROPERTY(QStringList groups MEMBER groups CONSTANT)
public:
    qint32 day = 0;
    QString time;
    QString subject;
    LessonType type = LessonType::LECTURE;
    Frequency frequency = Frequency::WEEKLY;
    QStringList groups;

    friend bool operator==(const RoomSlot &, const RoomSlot &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("day", &RoomSlot::day), required("time", &RoomSlot::time),
                      required("subject", &RoomSlot::subject), required("type", &RoomSlot::type),
                      required("frequency", &RoomSlot::frequency), required("groups", &RoomSlot::groups));
    }
};

// One room as the timetable writes it and its occupied slots, by day and start time. The slots are
// `roomSlots` in C++ ("slots" is a Qt keyword) and "slots" in JSON.
struct RoomOccupancy {
    Q_GADGET
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QList<vintari::RoomSlot> roomSlots MEMBER roomSlots CONSTANT)
public:
    QString room;
    QList<RoomSlot> roomSlots;

    friend bool operator==(const RoomOccupancy &, const RoomOccupancy &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("room", &RoomOccupancy::room), required("slots", &RoomOccupancy::roomSlots));
    }
};

// Group names with their weeks, in the order the caller gives them.
using GroupWeeks = QList<std::pair<QString, WeekSchedule>>;

// The rooms of a lesson's room field: pieces between commas and semicolons, trimmed, empty ones
// dropped, repeats kept.
[[nodiscard]] QStringList splitRooms(QStringView field);

// The comparison form of a room or name: lower case, "ё" read as "е", without white space, hyphens
// and full stops.
[[nodiscard]] QString normalizeRoom(QStringView text);

// Compares digit runs by value and other runs without regard to case; negative, zero or positive.
[[nodiscard]] int naturalOrder(QStringView a, QStringView b);

// The start of a slot's time text in minutes, only for ordering a room's slots: the text before the
// first hyphen or en dash (not the em dash), "h:m" with an unreadable or missing part counting as 0.
// Deliberately laxer than lessonMinutes.
[[nodiscard]] qint64 slotStartMinute(QStringView time);

// The occupied slots of every room in the weeks, rooms in natural order.
[[nodiscard]] QList<RoomOccupancy> buildRoomOccupancy(const GroupWeeks &weeks);

// The rooms whose comparison form contains the query's, favourites first, then exact matches,
// prefixes and the rest; at most `limit` of them. An empty query keeps the given order.
[[nodiscard]] QList<RoomOccupancy> searchRooms(const QList<RoomOccupancy> &rooms, QStringView query,
                                               qint32 limit, const QSet<QString> &favourites);

size_t qHash(const RoomSlot &value, size_t seed = 0);
size_t qHash(const RoomOccupancy &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const RoomSlot &value);
QDebug operator<<(QDebug debug, const RoomOccupancy &value);

} // namespace vintari
