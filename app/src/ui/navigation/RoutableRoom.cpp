/*
 * Keeps a route target in step with a room text and the container's map of known rooms. Setting
 * the text asks the container about its first token, and the target is recomputed then and again
 * whenever the map changes.
 */
#include "ui/navigation/RoutableRoom.h"

#include "di/AppDependencies.h"
#include "ui/navigation/NavigationHelpers.h"

namespace vintari {

std::optional<QString> knownRoomToken(const std::optional<QString> &room, const QMap<QString, bool> &navRooms)
{
    const std::optional<QString> token = firstRoomToken(room);
    if (token && navRooms.value(*token, false))
        return token;
    return std::nullopt;
}

RoutableRoom::RoutableRoom(QObject *parent) : QObject(parent), container_(&AppDependencies::instance())
{
    connect(container_, &AppDependencies::navRoomsChanged, this, &RoutableRoom::updateTarget);
}

void RoutableRoom::setRoom(const QString &room)
{
    if (room == room_)
        return;
    room_ = room;
    emit roomChanged();
    const std::optional<QString> token = firstRoomToken(room_);
    // A new text with the same first token asks nothing again.
    if (token != token_) {
        token_ = token;
        if (token_ && container_)
            container_->requestNavRoom(*token_);
    }
    // A token already in the map gives its target at once; otherwise the old target is cleared
    // until an answer comes.
    updateTarget();
}

void RoutableRoom::updateTarget()
{
    const QMap<QString, bool> known = container_ ? container_->navRooms().value() : QMap<QString, bool>();
    const QString target = knownRoomToken(room_, known).value_or(QString());
    if (target == target_)
        return;
    target_ = target;
    emit targetChanged();
}

} // namespace vintari
