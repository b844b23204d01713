// What the schedule screen's frame shows: the top bar's title, parity line and buttons, the notices
// above the pager and the choice of its main area.
#pragma once

#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/YearTransition.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

[[nodiscard]] QString screenTitle(const std::optional<ScheduleSubject> &subject, const Strings &strings);

// The parity of the shown day under the title; none for an extramural group or a teacher, whose
// lessons carry no parity, and none when the parity is unknown.
[[nodiscard]] std::optional<QString> parityLine(const std::optional<ScheduleSubject> &subject, const QDate &today,
                                                const QDate &shownDate, WeekType weekType,
                                                const QList<WeekCalendarEntry> &weekCalendar,
                                                const Strings &strings);

[[nodiscard]] bool showTodayButton(int currentPage);
[[nodiscard]] bool refreshEnabled(bool isLoading);

enum class MainArea { Loading, Error, Pager, Nothing };

struct MainAreaInputs {
    bool isLoading = false;
    bool hasError = false;
    bool hasSchedule = false;
    // An extramural group's lessons or a teacher's week are present.
    bool subjectDataReady = false;
    // An extramural group or a teacher is followed.
    bool nonGroupSubject = false;
};

// A stored week keeps the pager on screen through a refresh; loading and error take its place only
// while nothing is there to show.
[[nodiscard]] MainArea mainArea(const MainAreaInputs &inputs);
[[nodiscard]] QString mainAreaName(MainArea area);

// "Data from 5 November, 12:05": the one time of the screen read in the device's own zone. When the
// device is known to be offline the notice says so in place of blaming the site.
[[nodiscard]] QString staleNotice(const Strings &strings, qint64 staleSinceMsecs,
                                  const QTimeZone &deviceZone = QTimeZone::systemTimeZone(), bool offline = false);

// The year banner's accept: a next-course prompt is accepted, a graduation notice only dismissed.
enum class YearBannerAction { Accept, Dismiss };
[[nodiscard]] YearBannerAction yearBannerAcceptAction(const YearTransitionPrompt &prompt);

class ScheduleViewModel;

// The same rules for views, read from the schedule state holder given as `viewModel`; dates travel as
// ISO texts. A missing state holder reads as one that holds nothing.
class ScreenStateForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenState)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString title(QObject *viewModel, const vintari::Strings &strings) const;
    // "" when no parity line shows.
    Q_INVOKABLE [[nodiscard]] QString parityLine(QObject *viewModel, const QString &todayIso,
                                                 const QString &shownDateIso, const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] bool showTodayButton(int currentPage) const;
    Q_INVOKABLE [[nodiscard]] bool refreshEnabled(bool isLoading) const;
    // "loading", "error", "pager" or "nothing".
    Q_INVOKABLE [[nodiscard]] QString mainArea(QObject *viewModel) const;
    // "" while the shown week is not a stale copy.
    Q_INVOKABLE [[nodiscard]] QString staleNotice(QObject *viewModel, const vintari::Strings &strings) const;
    // The year banner's two buttons; each does nothing without a prompt.
    Q_INVOKABLE void yearBannerAccept(QObject *viewModel) const;
    Q_INVOKABLE void yearBannerDismiss(QObject *viewModel) const;
};

} // namespace vintari
