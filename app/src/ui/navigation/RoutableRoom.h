// A room as a route target: the first room of a room text, answered only once the campus navigator is
// known to have it, so that a chip turns into a route button when the answer arrives.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

class AppDependencies;

// The first room of the text when `navRooms` holds it as known; absent while unknown or unasked.
[[nodiscard]] std::optional<QString> knownRoomToken(const std::optional<QString> &room,
                                                    const QMap<QString, bool> &navRooms);

// Asks the process-wide container about each new room once and follows its answers; the container
// batches the questions and keeps the answers for the life of the process.
class RoutableRoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString room READ room WRITE setRoom NOTIFY roomChanged)
    // The room to route to, or empty while there is none.
    Q_PROPERTY(QString target READ target NOTIFY targetChanged)

public:
    explicit RoutableRoom(QObject *parent = nullptr);

    [[nodiscard]] QString room() const { return room_; }
    void setRoom(const QString &room);
    [[nodiscard]] QString target() const { return target_; }

signals:
    void roomChanged();
    void targetChanged();

private:
    void updateTarget();

    QPointer<AppDependencies> container_;
    QString room_;
    std::optional<QString> token_;
    QString target_;
};

} // namespace vintari
