// What room search shows below its query field: the hint, or one card per room with a line per
// occupied slot.
#pragma once

#include "data/model/Rooms.h"

#include <QList>
#include <QString>

namespace vintari {

struct Strings;

// One slot line of a room card.
struct RoomSlotRow {
    Q_GADGET
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
public:
    QString day;
    QString time;
    QString subject;
    // Empty when there is nothing to say; then no line shows.
    QString detail;

    friend bool operator==(const RoomSlotRow &, const RoomSlotRow &) = default;
};

struct RoomCard {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QList<vintari::RoomSlotRow> rows MEMBER rows CONSTANT)
public:
    // The room's name, numbered when the answer names the room more than once.
    QString key;
    QString room;
    QList<RoomSlotRow> rows;

    friend bool operator==(const RoomCard &, const RoomCard &) = default;
};

struct RoomSearchBody {
    Q_GADGET
    Q_PROPERTY(bool hint MEMBER hint CONSTANT)
    Q_PROPERTY(bool nothingFound MEMBER nothingFound CONSTANT)
    Q_PROPERTY(QList<vintari::RoomCard> cards MEMBER cards CONSTANT)
public:
    // Only the hint shows: no own rooms and a blank query.
    bool hint = false;
    // The list holds the nothing-found row before the (then empty) cards.
    bool nothingFound = false;
    QList<RoomCard> cards;

    friend bool operator==(const RoomSearchBody &, const RoomSearchBody &) = default;
};

// The short weekday name of a slot's day (0 = Monday); empty for a day outside the week.
[[nodiscard]] QString roomSlotDay(qint32 day, const Strings &strings);
// The slot's parity label and its groups joined with ", ", the non-empty ones joined with " · ".
[[nodiscard]] QString roomSlotDetail(const RoomSlot &slot, const Strings &strings);
[[nodiscard]] RoomSearchBody roomSearchBody(const QString &query, bool hasOwn, const QList<RoomOccupancy> &rooms,
                                            const Strings &strings);

QDebug operator<<(QDebug debug, const RoomSlotRow &value);
QDebug operator<<(QDebug debug, const RoomCard &value);
QDebug operator<<(QDebug debug, const RoomSearchBody &value);

} // namespace vintari
