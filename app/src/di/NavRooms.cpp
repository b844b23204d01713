/*
 * Collects requested rooms for a short window, looks them up in one call and merges the answers
 * into the published map.
 */
#include "di/NavRooms.h"

#include "di/BackendLookups.h"
#include "platform/async/Timers.h"

#include <optional>
#include <utility>

namespace vintari {

NavRooms::NavRooms(BackendLookups &lookups, platform::MutableStateFlow<QMap<QString, bool>> rooms)
    : lookups_(lookups), _navRooms(std::move(rooms))
{
}

void NavRooms::request(const QString &room)
{
    if (askedRooms_.contains(room))
        return;
    askedRooms_.insert(room);
    // Only the room that finds the list empty starts a batch; later ones join it until the window
    // ends.
    const bool startBatch = pendingRooms_.isEmpty();
    pendingRooms_.append(room);
    if (startBatch)
        navScope_.launch([this] { return batch(); });
}

platform::Task<void> NavRooms::batch()
{
    co_await platform::delay(BATCH_WINDOW);
    // Emptied before the request goes out, so a room asked meanwhile starts a batch of its own.
    const QStringList rooms = std::exchange(pendingRooms_, {});
    const std::optional<QSet<QString>> known = co_await lookups_.knownRooms(rooms);
    if (!known) {
        for (const QString &room : rooms)
            askedRooms_.remove(room);
        co_return;
    }
    // Read and written in one step, so batches that end in any order keep each other's entries.
    _navRooms.update([&](const QMap<QString, bool> &current) {
        QMap<QString, bool> next = current;
        // Asked rooms missing from the answer are stored as false; extra rooms in it are ignored.
        for (const QString &room : rooms)
            next.insert(room, known->contains(room));
        return next;
    });
}

} // namespace vintari
