#include "ui/schedule/ScreenState.h"

#include "ui/schedule/PageBuilder.h"
#include "ui/strings/Formatters.h"

#include <QDateTime>

namespace vintari {

QString screenTitle(const std::optional<ScheduleSubject> &subject, const Strings &strings)
{
    return subject ? subject->displayName() : strings.scheduleTitle;
}

std::optional<QString> parityLine(const std::optional<ScheduleSubject> &subject, const QDate &today,
                                  const QDate &shownDate, WeekType weekType,
                                  const QList<WeekCalendarEntry> &weekCalendar, const Strings &strings)
{
    if (subject && !std::holds_alternative<ScheduleSubject::FullTimeGroup>(*subject))
        return std::nullopt;
    switch (weekTypeForDate(today, shownDate, weekType, weekCalendar)) {
    case WeekType::NUMERATOR:
        return strings.numerator;
    case WeekType::DENOMINATOR:
        return strings.denominator;
    default:
        return std::nullopt;
    }
}

bool showTodayButton(int currentPage)
{
    return currentPage != TODAY_PAGE;
}

bool refreshEnabled(bool isLoading)
{
    return !isLoading;
}

MainArea mainArea(const MainAreaInputs &inputs)
{
    const bool nothingToShow = !inputs.hasSchedule && !inputs.subjectDataReady;
    if (inputs.isLoading && nothingToShow)
        return MainArea::Loading;
    if (inputs.hasError && nothingToShow)
        return MainArea::Error;
    if (inputs.hasSchedule || inputs.nonGroupSubject)
        return MainArea::Pager;
    return MainArea::Nothing;
}

QString mainAreaName(MainArea area)
{
    switch (area) {
    case MainArea::Loading:
        return QStringLiteral("loading");
    case MainArea::Error:
        return QStringLiteral("error");
    case MainArea::Pager:
        return QStringLiteral("pager");
    case MainArea::Nothing:
        break;
    }
    return QStringLiteral("nothing");
}

QString staleNotice(const Strings &strings, qint64 staleSinceMsecs, const QTimeZone &deviceZone)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(staleSinceMsecs, deviceZone);
    const QString dateText = dayMonth(strings, local.date(), false) + QStringLiteral(", ")
                             + formatTime(local.time().hour(), local.time().minute());
    return strings.text(QStringLiteral("veltDownCachedFrom")).replace(QStringLiteral("{date}"), dateText);
}

YearBannerAction yearBannerAcceptAction(const YearTransitionPrompt &prompt)
{
    return std::holds_alternative<YearTransitionPrompt::NextCourse>(prompt) ? YearBannerAction::Accept
                                                                          : YearBannerAction::Dismiss;
}

} // namespace vintari
