/*
 * Builds the diagnostics text from values already at hand and from reads awaited one after
 * another. The helpers above the coroutine shorten each stored record to a one-line summary,
 * mostly ids, years and counts, with "none" for an absent one. The coroutine gathers the lines in
 * a local list and joins them only at the end, so a read that fails leaves no partial text behind.
 */
#include "ui/settings/Diagnostics.h"

#include "build_settings.h"
#include "data/model/RecordSupport.h"
#include "glue/Platform.h"
#include "platform/failures/Failures.h"

namespace vintari {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString subjectText(const std::optional<ScheduleSubject> &subject)
{
    if (!subject)
        return QStringLiteral("none");
    if (const auto *group = std::get_if<ScheduleSubject::FullTimeGroup>(&*subject))
        return QStringLiteral("group %1 (%2)").arg(group->name).arg(group->id);
    if (const auto *group = std::get_if<ScheduleSubject::ExtramuralGroup>(&*subject))
        return QStringLiteral("extramural ") + group->name;
    // Both group kinds are ruled out by now, so a teacher remains. A further kind added to
    // ScheduleSubject needs its own branch above, since std::get throws on any alternative but the
    // one asked for.
    return QStringLiteral("teacher ") + std::get<ScheduleSubject::Teacher>(*subject).displayName;
}

QString scheduleText(const std::optional<CachedSchedule> &cached)
{
    if (!cached)
        return QStringLiteral("none");
    return QStringLiteral("group=%1 days=%2 cachedAt=%3")
        .arg(cached->group.id)
        .arg(cached->schedule.days.size())
        .arg(cached->cachedAt);
}

QString calendarText(const std::optional<CachedCalendar> &cached)
{
    if (!cached)
        return QStringLiteral("none");
    const CalendarMeta &meta = cached->calendar.meta;
    return QStringLiteral("year=%1 course=%2 semesters=%3 yearId=%4")
        .arg(meta.year)
        .arg(meta.course)
        .arg(cached->calendar.semesters.size())
        .arg(cached->selection.yearId);
}

QString curriculumText(const std::optional<CachedCurriculum> &cached)
{
    if (!cached)
        return QStringLiteral("none");
    return QStringLiteral("year=%1 disciplines=%2 yearId=%3")
        .arg(cached->curriculum.meta.year)
        .arg(cached->curriculum.disciplines.size())
        .arg(cached->selection.yearId);
}

QString notificationsText(const NotificationSettings &settings)
{
    // The minutes are written even for a reminder that is off, as in "first=true/15 gap=false/10".
    return QStringLiteral("first=%1/%2 gap=%3/%4")
        .arg(boolText(settings.firstLessonEnabled))
        .arg(settings.firstLessonMinutes)
        .arg(boolText(settings.afterGapEnabled))
        .arg(settings.afterGapMinutes);
}

// The reference stays valid across the suspension because the caller awaits this task while its
// own frame holds the sources.
platform::Task<QString> autoSetupGroupText(const DiagnosticsSources &sources)
{
    try {
        co_return (co_await sources.autoSetupGroup()).value_or(QStringLiteral("none"));
    } catch (const platform::Cancelled &) {
        // Cancellation must travel on to end the whole collection. This handler stands before the
        // general one so that a cancelled read is not reported as "none".
        throw;
    } catch (const std::exception &) {
        co_return QStringLiteral("none");
    }
}

} // namespace

QString appVersionText()
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(build::VERSION), QString::fromUtf8(build::BUILD_NUMBER));
}

// The sources are taken by value, so the coroutine frame owns them and the references used after
// each suspension do not depend on the caller's object.
platform::Task<QString> collectDiagnostics(DiagnosticsSources sources)
{
    QStringList lines;
    const auto put = [&lines](const QString &key, const QString &value) {
        // Only an empty text drops the line; "none", "false" and "0" are values and keep theirs.
        if (!value.isEmpty())
            lines.append(key + QLatin1Char('=') + value);
    };
    put(QStringLiteral("app"), appVersionText());
    put(QStringLiteral("platform"), sources.platform);
    put(QStringLiteral("device"), sources.device);
    put(QStringLiteral("net"), networkStatus());
    put(QStringLiteral("lang"), codeOf(sources.settings.language));
    put(QStringLiteral("theme"), enumName(sources.settings.themeMode));
    put(QStringLiteral("analytics"), boolText(sources.analyticsEnabled));
    put(QStringLiteral("notifications"), notificationsText(sources.notifications));
    // The read is awaited before put runs, so the line is added only once its value is known. The
    // order of these statements is both the order of the reads and that of the lines.
    put(QStringLiteral("subject"), subjectText(co_await sources.subject()));
    put(QStringLiteral("schedule"), scheduleText(co_await sources.schedule()));
    put(QStringLiteral("weekType"), enumName(co_await sources.weekType()));
    const std::optional<QList<WeekCalendarEntry>> weekCalendar = co_await sources.weekCalendar();
    // An absent week calendar and an empty one both read as 0.
    put(QStringLiteral("weekCalendar"), QString::number(weekCalendar ? weekCalendar->size() : 0));
    put(QStringLiteral("calendar"), calendarText(sources.calendar));
    put(QStringLiteral("curriculum"), curriculumText(sources.curriculum));
    put(QStringLiteral("autoSetupGroup"), co_await autoSetupGroupText(sources));
    co_return lines.join(QLatin1Char('\n'));
}

} // namespace vintari
