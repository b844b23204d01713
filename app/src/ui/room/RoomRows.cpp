/*
 * Shapes room occupancy into the texts and cards that room search shows. roomSearchBody first
 * decides between the hint and the results, then makes a card for each room and a row for each of
 * its slots in the order given, using the two slot helpers for the texts.
 */
#include "ui/room/RoomRows.h"

#include "data/model/RecordSupport.h"
#include "data/model/TextRules.h"
#include "ui/components/ListKeys.h"
#include "ui/schedule/CardTexts.h"
#include "ui/strings/Strings.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QString roomSlotDay(qint32 day, const Strings &strings)
{
    const QStringList days = strings.daysShort();
    // A day out of range only blanks this text; the slot keeps its row.
    return day >= 0 && day < days.size() ? days.at(day) : QString();
}

QString roomSlotDetail(const RoomSlot &slot, const Strings &strings)
{
    QStringList parts{frequencyLabel(slot.frequency, strings), slot.groups.join(u", "_s)};
    // Dropped before joining, so a missing label or an empty group list leaves no dangling
    // separator: no label with groups A and B gives "A, B".
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

RoomSearchBody roomSearchBody(const QString &query, bool hasOwn, const QList<RoomOccupancy> &rooms,
                              const Strings &strings)
{
    RoomSearchBody body;
    if (!hasOwn && trimText(query).isEmpty()) {
        body.hint = true;
        return body;
    }
    body.nothingFound = rooms.isEmpty();
    QSet<QString> keys;
    for (const RoomOccupancy &room : rooms) {
        // The set spans all rooms of one call, which is how a repeated name is noticed; the card
        // still shows the plain name.
        RoomCard card{uniqueKey(keys, room.room), room.room, {}};
        for (const RoomSlot &slot : room.roomSlots)
            card.rows.append(
                RoomSlotRow{roomSlotDay(slot.day, strings), slot.time, slot.subject, roomSlotDetail(slot, strings)});
        body.cards.append(std::move(card));
    }
    return body;
}

QDebug operator<<(QDebug debug, const RoomSlotRow &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const RoomCard &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const RoomSearchBody &value)
{
    return debugRecord(std::move(debug), value);
}

} // namespace vintari
