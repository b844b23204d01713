// What the menu and the policy page do outside their state holder: events, pages opened in the system
// browser, the notification permission, and the copies of the reminder settings the cards store.
#pragma once

#include "data/model/Settings.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vintari {

// The donation page, a build setting.
[[nodiscard]] QString donationUrl();

// The settings with the one field of that name replaced ("firstLessonEnabled", "firstLessonMinutes",
// "afterGapEnabled", "afterGapMinutes"); an unknown name changes nothing.
[[nodiscard]] NotificationSettings withNotificationField(NotificationSettings settings, const QString &field,
                                                         const QVariant &value);

class MenuActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString donationUrl READ donationUrlValue CONSTANT)
public:
    using QObject::QObject;

    // Queues the event with the screen's name and no extra; never fails.
    Q_INVOKABLE void track(const QString &name, const QString &screen);
    // Opens the page in the system browser; a text the platform refuses does nothing.
    Q_INVOKABLE void openUrl(const QString &url);
    // Asks for alerts, sounds and badges; the answer is not awaited.
    Q_INVOKABLE void requestNotificationPermission();
    // The reminder card's minutes field after an edit (a MinutesEdit).
    Q_INVOKABLE [[nodiscard]] QVariant filterMinutes(const QString &typed, qint32 maxMinutes) const;
    Q_INVOKABLE [[nodiscard]] vintari::NotificationSettings withNotificationField(
        const vintari::NotificationSettings &settings, const QString &field, const QVariant &value) const;

private:
    [[nodiscard]] QString donationUrlValue() const { return donationUrl(); }
};

} // namespace vintari
