/*
 * Passes the menu's requests from QML on to free functions and keeps no state of its own. The one
 * rule worked out here is the replacement of a single reminder setting, which returns a changed
 * copy for the caller to store.
 */
#include "ui/settings/MenuActions.h"

#include "analytics/Analytics.h"
#include "glue/Platform.h"
#include "ui/settings/MinutesFilter.h"

#include "build_settings.h"

namespace vintari {

QString donationUrl()
{
    return QString::fromUtf8(build::DONATION_URL);
}

NotificationSettings withNotificationField(NotificationSettings settings, const QString &field,
                                           const QVariant &value)
{
    // The record came by value, so the caller's settings stay as they were. Minutes are taken as
    // given, with no range check here.
    if (field == u"firstLessonEnabled")
        settings.firstLessonEnabled = value.toBool();
    else if (field == u"firstLessonMinutes")
        settings.firstLessonMinutes = value.toInt();
    else if (field == u"afterGapEnabled")
        settings.afterGapEnabled = value.toBool();
    else if (field == u"afterGapMinutes")
        settings.afterGapMinutes = value.toInt();
    return settings;
}

void MenuActions::track(const QString &name, const QString &screen)
{
    // The namespace is needed: a bare track would find this method first and call itself without
    // end.
    vintari::track(name, screen);
}

void MenuActions::openUrl(const QString &url)
{
    vintari::openUrl(url);
}

void MenuActions::requestNotificationPermission()
{
    vintari::requestNotificationPermission();
}

QVariant MenuActions::filterMinutes(const QString &typed, qint32 maxMinutes) const
{
    // Typing "250" with a maximum of 120 gives an edit that keeps the text "250" but has no
    // minutes.
    return QVariant::fromValue(vintari::filterMinutes(typed, maxMinutes));
}

NotificationSettings MenuActions::withNotificationField(const NotificationSettings &settings, const QString &field,
                                                        const QVariant &value) const
{
    return vintari::withNotificationField(settings, field, value);
}

} // namespace vintari
