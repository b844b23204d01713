// The calls to the service's backend that have no repository of their own: room search, rankings,
// the departments holding a subject's materials, retakes, and the campus navigator's building list
// and known rooms. None of them fails towards its caller: a refused status or any failure gives the
// call's nothing value, and only cancellation passes through.
#pragma once

#include "data/model/Exams.h"
#include "data/model/Rooms.h"
#include "platform/async/Task.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class HttpClient;
}

namespace vintari {

class BackendLookups {
public:
    // `baseUrl` is the backend's scheme and host. The client must outlive the lookups.
    BackendLookups(platform::HttpClient &client, QString baseUrl);

    // The rooms matching the query with their occupied slots; none on any failure.
    platform::Task<std::optional<QList<RoomOccupancy>>> searchRooms(QString query);
    // The rankings of the last `days` days; none on any failure.
    platform::Task<std::optional<Ratings>> ratings(qint32 days);
    // The departments that hold teaching materials for the subject, in the backend's order with
    // repeats; empty on any failure.
    platform::Task<QStringList> materialKafedras(QString subject);
    // The retakes of a group, of a teacher, of both or (neither given) of everyone; empty on any
    // failure.
    platform::Task<QList<Retake>> retakes(std::optional<QString> group, std::optional<QString> teacher);

    // Whether the navigator's building list is a non-empty array; false on any failure.
    platform::Task<bool> navigatorAvailable();
    // Which of the rooms the navigator knows, as its answer lists them (rooms beyond those asked
    // included); none on any failure.
    platform::Task<std::optional<QSet<QString>>> knownRooms(QStringList rooms);

private:
    platform::HttpClient &client_;
    QString base_;
    // The base without trailing "/": room search and the navigator's calls append to this one.
    QString trimmedBase_;
};

} // namespace vintari
