// The state holder of room search: the followed group's rooms at once, filtered on every keystroke, and
// the backend's search for any room once the query has rested for 300 ms.
#pragma once

#include "data/model/Rooms.h"
#include "data/model/Schedule.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

namespace vintari {

struct Strings;

class RoomSearchViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ queryValue NOTIFY queryChanged)
    Q_PROPERTY(QList<vintari::RoomOccupancy> rooms READ roomsValue NOTIFY roomsChanged)
    Q_PROPERTY(bool hasOwn READ hasOwnValue NOTIFY hasOwnChanged)
public:
    // The backend's room search; none on any failure.
    using SearchAll = std::function<platform::Task<std::optional<QList<RoomOccupancy>>>(QString query)>;

    static constexpr std::chrono::milliseconds SEARCH_PAUSE{300};

    explicit RoomSearchViewModel(SearchAll searchAll, QObject *parent = nullptr);

    [[nodiscard]] platform::StateFlow<QString> query() const { return _query.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<RoomOccupancy>> rooms() const { return _rooms.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> hasOwn() const { return _hasOwn.asStateFlow(); }

    // The followed group's week and name; a week equal to the one held changes nothing.
    void setSchedule(const std::optional<WeekSchedule> &schedule, const QString &groupName);
    // For QML: the week as the schedule state holder's property gives it (empty for none).
    Q_INVOKABLE void setSchedule(const QVariant &schedule, const QString &groupName);
    Q_INVOKABLE void onQueryChanged(const QString &query);

    // What the screen shows below the query field (a RoomSearchBody).
    Q_INVOKABLE [[nodiscard]] QVariant body(const vintari::Strings &strings) const;

signals:
    void queryChanged();
    void roomsChanged();
    void hasOwnChanged();

private:
    void refresh();
    platform::Task<void> searchBackend(QString text);
    void setRooms(QList<RoomOccupancy> rooms);

    [[nodiscard]] QString queryValue() const { return _query.value(); }
    [[nodiscard]] QList<RoomOccupancy> roomsValue() const { return _rooms.value(); }
    [[nodiscard]] bool hasOwnValue() const { return _hasOwn.value(); }

    SearchAll searchAll;
    QList<RoomOccupancy> own;
    std::optional<WeekSchedule> ownSchedule;
    platform::MutableStateFlow<QString> _query;
    platform::MutableStateFlow<QList<RoomOccupancy>> _rooms;
    platform::MutableStateFlow<bool> _hasOwn{false};
    platform::Job searchJob;
    // Last, so that it ends, and with it the search, before anything the search uses.
    platform::Scope scope_;
};

} // namespace vintari
