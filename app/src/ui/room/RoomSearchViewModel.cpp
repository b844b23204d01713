/*
 * Searches rooms in two steps: refresh shows matches from the own schedule at once, then starts a
 * job that asks the backend after a pause and replaces them. A new query or a changed schedule
 * goes through refresh, which cancels the earlier job. Each result passes through setRooms, and
 * body combines the current state into what the page draws.
 */
#include "ui/room/RoomSearchViewModel.h"

#include "data/model/TextRules.h"
#include "platform/async/Timers.h"
#include "ui/room/RoomRows.h"
#include "ui/StateHolderTasks.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace vintari {

RoomSearchViewModel::RoomSearchViewModel(SearchAll searchAll, QObject *parent)
    : QObject(parent), searchAll(std::move(searchAll))
{
}

void RoomSearchViewModel::setSchedule(const std::optional<WeekSchedule> &schedule, const QString &groupName)
{
    if (schedule == ownSchedule)
        return;
    ownSchedule = schedule;
    own = schedule ? buildRoomOccupancy({{groupName, *schedule}}) : QList<RoomOccupancy>();
    writeState(_hasOwn, !own.isEmpty(), [this] { emit hasOwnChanged(); });
    refresh();
}

void RoomSearchViewModel::setSchedule(const QVariant &schedule, const QString &groupName)
{
    // A variant that holds no schedule counts as none, which clears the own rooms.
    setSchedule(schedule.canConvert<WeekSchedule>() ? std::optional(schedule.value<WeekSchedule>()) : std::nullopt,
                groupName);
}

void RoomSearchViewModel::onQueryChanged(const QString &query)
{
    writeState(_query, query, [this] { emit queryChanged(); });
    refresh();
}

void RoomSearchViewModel::refresh()
{
    const QString text = trimText(_query.value());
    setRooms(searchRooms(own, text, std::numeric_limits<qint32>::max(), {}));
    // Cancelled even when the trimmed text is empty, so a pending answer for the old query cannot
    // replace the rooms just set.
    searchJob.cancel();
    if (!text.isEmpty())
        searchJob = scope_.launch([this, text] { return searchBackend(text); });
}

// The text is taken by value because the coroutine still reads it after the pause, when the
// caller's string may be gone.
platform::Task<void> RoomSearchViewModel::searchBackend(QString text)
{
    co_await platform::delay(SEARCH_PAUSE);
    std::optional<QList<RoomOccupancy>> found = co_await searchAll(text);
    // Without an answer, the own matches from refresh stay on show.
    if (!found)
        co_return;
    QSet<QString> ownRooms;
    for (const RoomOccupancy &room : own)
        ownRooms.insert(room.room);
    // Moves own rooms to the front and keeps the backend's order within both parts: with B as own
    // room, A, B, C becomes B, A, C.
    std::stable_sort(found->begin(), found->end(), [&](const RoomOccupancy &a, const RoomOccupancy &b) {
        return ownRooms.contains(a.room) && !ownRooms.contains(b.room);
    });
    setRooms(std::move(*found));
}

void RoomSearchViewModel::setRooms(QList<RoomOccupancy> rooms)
{
    writeState(_rooms, std::move(rooms), [this] { emit roomsChanged(); });
}

QVariant RoomSearchViewModel::body(const Strings &strings) const
{
    return QVariant::fromValue(roomSearchBody(_query.value(), _hasOwn.value(), _rooms.value(), strings));
}

} // namespace vintari
