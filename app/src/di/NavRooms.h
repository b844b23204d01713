// The rooms the campus navigator knows, asked for in batches: the room chips of one screen ask within
// a short window and go out in one request, and a room is never asked again while its answer is
// pending or known.
#pragma once

#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>

namespace vintari {

class BackendLookups;

// Everything here runs on the main thread, which is why the room sets have no lock.
class NavRooms {
public:
    static constexpr std::chrono::milliseconds BATCH_WINDOW{50};

    // The lookups must outlive this object. Answers are added to `rooms`.
    explicit NavRooms(BackendLookups &lookups,
                      platform::MutableStateFlow<QMap<QString, bool>> rooms = platform::MutableStateFlow<QMap<QString, bool>>());

    // Queues the room for the next batch unless it was asked before; returns at once.
    void request(const QString &room);

    // Room → whether the navigator knows it; a room has an entry once a lookup holding it succeeded.
    [[nodiscard]] platform::StateFlow<QMap<QString, bool>> rooms() const { return _navRooms.asStateFlow(); }

private:
    platform::Task<void> batch();

    BackendLookups &lookups_;
    platform::MutableStateFlow<QMap<QString, bool>> _navRooms;
    // Waiting for the next batch, in the order they were asked.
    QStringList pendingRooms_;
    // Waiting, in flight or answered; a failed batch takes its rooms out again.
    QSet<QString> askedRooms_;
    // Last, so that its tasks end before the members they use.
    platform::Scope navScope_{platform::mainExecutor()};
};

} // namespace vintari
