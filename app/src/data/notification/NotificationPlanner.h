// Lesson reminders for the coming week: the plan worked out from the followed group's timetable,
// and the call that replaces the reminders pending at the system's notification centre with it.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/RecordSupport.h"
#include "data/model/Schedule.h"
#include "data/model/Settings.h"
#include "data/model/VeltTime.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace vintari {

// One reminder: the lesson's subject, "<time> · <room>", and the instant it fires.
struct PlannedNotification {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(qint64 triggerAtMillis MEMBER triggerAtMillis CONSTANT)
public:
    QString title;
    QString body;
    qint64 triggerAtMillis = 0;

    friend bool operator==(const PlannedNotification &, const PlannedNotification &) = default;
};

// The reminders of today and the six following days in `tz`, in planning order: day by day, the
// first-lesson reminder before the after-gap ones. Only regular study days count. A reminder that
// would fall before its day's midnight, at or after the next midnight (a start written as 24:00 or
// later), or not strictly after `now` is left out; so is a lesson whose time does not read.
[[nodiscard]] QList<PlannedNotification> planNotifications(const WeekSchedule &schedule, WeekType weekType,
                                                           const QList<WeekCalendarEntry> &weekCalendar,
                                                           const std::optional<AcademicCalendar> &calendar,
                                                           const NotificationSettings &settings,
                                                           const QDateTime &now, const QTimeZone &tz);

namespace NotificationPlanner {

// The request number of the first reminder; the others follow it.
inline constexpr qint32 ID_BASE = 1000;
// The most reminders one call hands to the notification centre.
inline constexpr qsizetype MAX_PLANNED = 100;

// Cancels every pending reminder, then, for a loaded week of a followed full-time group, schedules
// the first MAX_PLANNED of the plan in the university's zone as of the clock's instant.
void reschedule(const std::optional<WeekSchedule> &schedule, WeekType weekType,
                const QList<WeekCalendarEntry> &weekCalendar, const std::optional<AcademicCalendar> &calendar,
                const NotificationSettings &settings, const std::optional<Group> &group,
                const Clock &clock = Clock());

} // namespace NotificationPlanner

size_t qHash(const PlannedNotification &value, size_t seed = 0);
QDebug operator<<(QDebug debug, const PlannedNotification &value);

} // namespace vintari
