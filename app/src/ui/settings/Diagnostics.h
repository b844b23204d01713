// The diagnostics text a bug report may carry: one "key=value" line per fact about the installation
// and what the application has stored, in a fixed order.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Curriculum.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Settings.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vintari {

// Where each line comes from. The reads run in the order of the lines; a failing read ends the whole
// text with its failure, but for the auto-setup group's, which reads as "none".
struct DiagnosticsSources {
    QString platform; // "iOS " and the system's version
    QString device;   // the screen's metrics and the device model
    AppSettings settings;
    bool analyticsEnabled = false;
    NotificationSettings notifications;
    std::function<platform::Task<std::optional<ScheduleSubject>>()> subject;
    std::function<platform::Task<std::optional<CachedSchedule>>()> schedule;
    std::function<platform::Task<WeekType>()> weekType;
    std::function<platform::Task<std::optional<QList<WeekCalendarEntry>>>()> weekCalendar;
    std::optional<CachedCalendar> calendar;
    std::optional<CachedCurriculum> curriculum;
    std::function<platform::Task<std::optional<QString>>()> autoSetupGroup;
};

// The lines joined by line feeds, without a trailing one. A value whose text is empty leaves its
// line out.
[[nodiscard]] platform::Task<QString> collectDiagnostics(DiagnosticsSources sources);

// "1.0.1 (<build number>)".
[[nodiscard]] QString appVersionText();

} // namespace vintari
