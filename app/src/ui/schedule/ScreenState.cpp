/*
 * Works out what the schedule screen shows, from its title and parity text to its main area and
 * the notice of old data, and passes on the answers to the year banner. The free functions decide
 * from plain values alone; the ScreenStateForQml methods read the current values out of the view
 * model, call them and turn the result into something QML can use. Nothing is stored here, so a
 * result holds only for the moment of the call. A null object, or one that is not a
 * ScheduleViewModel, leads to a neutral answer or to no action.
 */
#include "ui/schedule/ScreenState.h"

#include "glue/Platform.h"
#include "ui/schedule/PageBuilder.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/Formatters.h"

#include <QDateTime>

namespace vintari {

QString screenTitle(const std::optional<ScheduleSubject> &subject, const Strings &strings)
{
    return subject ? subject->displayName() : strings.scheduleTitle;
}

// Parity is a matter of the full-time groups, so other subjects get no line. An unknown parity
// gives none either, rather than a guess.
std::optional<QString> parityLine(const std::optional<ScheduleSubject> &subject, const QDate &today,
                                  const QDate &shownDate, WeekType weekType,
                                  const QList<WeekCalendarEntry> &weekCalendar, const Strings &strings)
{
    if (isNonGroupSubject(subject))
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

// The order of the tests decides. With isLoading and hasSchedule both true the result is Pager, so
// a refresh keeps the week on screen; the same holds for an error while something can be shown.
// With nothing to show, loading goes before an error.
MainArea mainArea(const MainAreaInputs &inputs)
{
    const bool nothingToShow = !inputs.hasSchedule && !inputs.subjectDataReady;
    if (inputs.isLoading && nothingToShow)
        return MainArea::Loading;
    if (inputs.hasError && nothingToShow)
        return MainArea::Error;
    // A subject that is not a group gets the pager even without any lessons, so its empty days can
    // be paged through. For a group a schedule is required; subjectDataReady alone leads to
    // Nothing.
    if (inputs.hasSchedule || inputs.nonGroupSubject)
        return MainArea::Pager;
    return MainArea::Nothing;
}

// Nothing leaves the switch and shares the final return, which also covers a value outside the
// enumeration. Without a default label the compiler can warn when a new area is not handled.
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

// The moment is converted to the device's zone before date and time are taken from it; near
// midnight another zone could give a different day. The finished text then replaces {date} in the
// chosen sentence.
QString staleNotice(const Strings &strings, qint64 staleSinceMsecs, const QTimeZone &deviceZone, bool offline)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(staleSinceMsecs, deviceZone);
    const QString dateText = dayMonth(strings, local.date(), false) + QStringLiteral(", ")
                             + formatTime(local.time().hour(), local.time().minute());
    return strings.text(offline ? QStringLiteral("offlineCachedFrom") : QStringLiteral("veltDownCachedFrom"))
        .replace(QStringLiteral("{date}"), dateText);
}

// Only NextCourse brings a group to move to. For any other case, accepting the banner means no
// more than putting it away.
YearBannerAction yearBannerAcceptAction(const YearTransitionPrompt &prompt)
{
    return std::holds_alternative<YearTransitionPrompt::NextCourse>(prompt) ? YearBannerAction::Accept
                                                                          : YearBannerAction::Dismiss;
}

namespace {

// The cast gives null both for a null pointer and for an object of another class, so callers test
// the result before using it.
const ScheduleViewModel *holderOf(QObject *viewModel)
{
    return qobject_cast<const ScheduleViewModel *>(viewModel);
}

} // namespace

QString ScreenStateForQml::title(QObject *viewModel, const Strings &strings) const
{
    const ScheduleViewModel *holder = holderOf(viewModel);
    return screenTitle(holder ? holder->selectedSubject().value() : std::nullopt, strings);
}

// The namespace has to be written out in the call below, because inside the class the method hides
// the free function of the same name. A missing line becomes an empty string for QML.
QString ScreenStateForQml::parityLine(QObject *viewModel, const QString &todayIso, const QString &shownDateIso,
                                      const Strings &strings) const
{
    const ScheduleViewModel *holder = holderOf(viewModel);
    if (!holder)
        return {};
    return vintari::parityLine(holder->selectedSubject().value(), QDate::fromString(todayIso, Qt::ISODate),
                               QDate::fromString(shownDateIso, Qt::ISODate), holder->weekType().value(),
                               holder->weekCalendar().value(), strings)
        .value_or(QString());
}

bool ScreenStateForQml::showTodayButton(int currentPage) const
{
    return vintari::showTodayButton(currentPage);
}

bool ScreenStateForQml::refreshEnabled(bool isLoading) const
{
    return vintari::refreshEnabled(isLoading);
}

// Extramural lessons or a teacher's week count as data of the subject; a teacher's exams alone do
// not.
QString ScreenStateForQml::mainArea(QObject *viewModel) const
{
    const ScheduleViewModel *holder = holderOf(viewModel);
    if (!holder)
        return mainAreaName(MainArea::Nothing);
    return mainAreaName(vintari::mainArea(MainAreaInputs{
        .isLoading = holder->isLoading().value(),
        .hasError = holder->error().value().has_value(),
        .hasSchedule = holder->schedule().value().has_value(),
        .subjectDataReady = !holder->zaochLessons().value().isEmpty() || holder->teacherWeek().value().has_value(),
        .nonGroupSubject = isNonGroupSubject(holder->selectedSubject().value())}));
}

// Without a stale mark the notice is empty. Zone and network state are read at each call, so the
// wording follows the device as it is then.
QString ScreenStateForQml::staleNotice(QObject *viewModel, const Strings &strings) const
{
    const ScheduleViewModel *holder = holderOf(viewModel);
    const std::optional<qint64> since = holder ? holder->staleSince().value() : std::nullopt;
    return since ? vintari::staleNotice(strings, *since, QTimeZone::systemTimeZone(),
                                        networkStatus() == QStringLiteral("none"))
                 : QString();
}

void ScreenStateForQml::yearBannerAccept(QObject *viewModel) const
{
    auto *holder = qobject_cast<ScheduleViewModel *>(viewModel);
    const std::optional<YearTransitionPrompt> prompt =
        holder ? holder->yearTransitionPrompt().value() : std::nullopt;
    if (!prompt)
        return;
    // Accept is returned only for NextCourse, so std::get cannot throw here. The prompt is a local
    // copy and stays valid if the view model's value changes during the call.
    if (yearBannerAcceptAction(*prompt) == YearBannerAction::Accept)
        holder->acceptYearTransition(std::get<YearTransitionPrompt::NextCourse>(*prompt));
    else
        holder->dismissYearTransition(*prompt);
}

void ScreenStateForQml::yearBannerDismiss(QObject *viewModel) const
{
    auto *holder = qobject_cast<ScheduleViewModel *>(viewModel);
    const std::optional<YearTransitionPrompt> prompt =
        holder ? holder->yearTransitionPrompt().value() : std::nullopt;
    if (prompt)
        holder->dismissYearTransition(*prompt);
}

} // namespace vintari
