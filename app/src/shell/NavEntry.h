// One place in the interface's history: a back-stack entry with its route, the values its page saves
// and its own state holders, which live exactly as long as the entry.
#pragma once

#include "ui/StateHolderStore.h"
#include "ui/navigation/Routes.h"
#include "ui/strings/Strings.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vintari {

// Made and released by the navigation controller; pages read it. Main thread.
class NavEntry : public QObject, public StateHolderOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the navigation controller")
    // The route's type name ("ScheduleRoute"), by which the host picks the entry's page.
    Q_PROPERTY(QString routeType READ routeType CONSTANT)
    // Unique within the process.
    Q_PROPERTY(qint64 id READ id CONSTANT)
    // The route's record for a route with fields (NavigationRoute, TeacherSearchRoute, …), else nothing.
    Q_PROPERTY(QVariant route READ routeValue CONSTANT)
    // What the page saved, for bindings.
    Q_PROPERTY(QVariantMap savedState READ savedState NOTIFY savedStateChanged)

public:
    NavEntry(Route route, qint64 id, QObject *parent = nullptr);
    ~NavEntry() override;

    [[nodiscard]] const Route &route() const { return route_; }
    [[nodiscard]] QString routeType() const;
    [[nodiscard]] qint64 id() const { return id_; }

    // The entry's own state holders; cleared when the entry leaves the back stack for good.
    [[nodiscard]] StateHolderStore &stateHolders() override { return stateHolders_; }

    // A value the page keeps across its rebuilding (a tab switch rebuilds the pages of a saved stack).
    Q_INVOKABLE [[nodiscard]] QVariant saved(const QString &key, const QVariant &fallback = {}) const;
    Q_INVOKABLE void save(const QString &key, const QVariant &value);
    Q_INVOKABLE void forget(const QString &key);
    [[nodiscard]] QVariantMap savedState() const { return savedState_; }

    // What the destination is called in the current language.
    Q_INVOKABLE [[nodiscard]] QString title(const vintari::Strings &strings) const;

signals:
    void savedStateChanged();

private:
    [[nodiscard]] QVariant routeValue() const;

    Route route_;
    qint64 id_;
    QVariantMap savedState_;
    StateHolderStore stateHolders_;
};

} // namespace vintari
