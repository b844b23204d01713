/*
 * Copies what the repositories emit into the holder's own state flows and announces each change
 * with a Qt signal, so the menu and the property getters read current values without waiting for a
 * store. Changes made by the user go the other way: a setter starts a task that writes to the
 * repository and leaves the mirrored flow alone. Bug reports run as a task too, with their
 * progress kept in one optional state.
 */
#include "ui/settings/SettingsViewModel.h"

#include "analytics/Analytics.h"
#include "data/analytics/AnalyticsClient.h"
#include "data/model/RecordSupport.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "di/AppDependencies.h"
#include "glue/Platform.h"
#include "platform/failures/Failures.h"
#include "ui/settings/MenuRules.h"
#include "ui/settings/MinutesFilter.h"
#include "ui/StateHolderTasks.h"

namespace vintari {

namespace {

const QString SCREEN = QStringLiteral("Settings");

} // namespace

SettingsViewModel::SettingsViewModel(SettingsRepository &settingsRepository, ScheduleRepository &scheduleRepository,
                                     CalendarRepository &calendarRepository,
                                     CurriculumRepository &curriculumRepository, Clock clock, QObject *parent)
    : QObject(parent), settingsRepository(settingsRepository), scheduleRepository(scheduleRepository),
      calendarRepository(calendarRepository), curriculumRepository(curriculumRepository), clock_(std::move(clock))
{
    // The lambda takes the signal's name, so the signal has to be reached through this->; the bare
    // name would mean the variable being declared.
    const auto menuChanged = [this] { emit this->menuChanged(); };
    follow(settingsRepository.settings, _settings, menuChanged);
    follow(settingsRepository.customColorsFlow, _customColors, menuChanged);
    follow(scheduleRepository.selectedSubjectFlow(), _selectedSubject, menuChanged);
    follow(calendarRepository.cachedCalendarFlow(), _cachedCalendar, menuChanged);
    follow(curriculumRepository.cachedCurriculumFlow(), _cachedCurriculum, menuChanged);
    follow(settingsRepository.notificationSettingsFlow, _notificationSettings,
           [this] { emit notificationSettingsChanged(); });
    follow(settingsRepository.shareAnalyticsFlow, _shareAnalytics, [this] { emit shareAnalyticsChanged(); });
    // Unlike the flows above, the exam state is read a single time. With nothing stored the task
    // ends without a signal, and _examState keeps its empty initial value.
    launch([this]() -> platform::Task<void> {
        const std::optional<CachedExamSchedule> stored = co_await this->scheduleRepository.getCachedExamSchedule();
        if (!stored)
            co_return;
        // Set before the signal, so a slot that calls menu() in response already sees the new exam
        // state.
        _examState.setValue(stored->state);
        emit this->menuChanged();
    });
}

template <typename T>
void SettingsViewModel::follow(const platform::Flow<T> &source, platform::MutableStateFlow<T> state,
                               std::function<void()> changed)
{
    followIn(scope_, source, std::move(state), std::move(changed));
}

template <typename T>
void SettingsViewModel::follow(const platform::Flow<T> &source, platform::MutableStateFlow<std::optional<T>> state,
                               std::function<void()> changed)
{
    // Wrapping each value lets the state stay empty until the first one arrives. The mapped flow
    // and the state then both carry std::optional<T>, which fits the plain overload and not this
    // one, so the call does not recurse.
    follow(source.map([](T value) { return std::optional<T>(std::move(value)); }), state, std::move(changed));
}

void SettingsViewModel::launch(std::function<platform::Task<void>()> work)
{
    launchCatching(scope_, std::move(work));
}

void SettingsViewModel::sendBugReport(const QString &text, bool attachDiagnostics, const QString &contact)
{
    launch([this, text, attachDiagnostics, contact] { return sendReport(text, attachDiagnostics, contact); });
}

platform::Task<void> SettingsViewModel::sendReport(QString text, bool attachDiagnostics, QString contact)
{
    setBugReportState(BugReportState::SENDING);
    bool sent = false;
    try {
        std::optional<QString> diagnostics;
        if (attachDiagnostics) {
            // A failure in here leaves diagnostics empty and the report still goes out, whereas a
            // cancellation is passed on by both handlers and so never reaches the SENT or FAILED
            // step below.
            try {
                diagnostics = co_await collectDiagnostics(diagnosticsSources());
            } catch (const platform::Cancelled &) {
                throw;
            } catch (const std::exception &) {
            }
        }
        sent = co_await AppDependencies::instance().analytics().reportBug(text, diagnostics, SCREEN, contact);
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &) {
        // Only the analytics client's construction can fail here; the report is then not sent.
    }
    setBugReportState(sent ? BugReportState::SENT : BugReportState::FAILED);
}

DiagnosticsSources SettingsViewModel::diagnosticsSources()
{
    // Plain values are copied now, while the lambdas begin their repository read when called. The
    // subject's predicate accepts anything, so the first value the flow gives is taken.
    return DiagnosticsSources{
        .platform = getPlatformName(),
        .device = screenMetrics(),
        .settings = _settings.value(),
        .analyticsEnabled = AppDependencies::instance().analytics().enabled(),
        .notifications = _notificationSettings.value(),
        .subject = [this] { return scheduleRepository.selectedSubjectFlow().first([](const auto &) { return true; }); },
        .schedule = [this] { return scheduleRepository.getCachedSchedule(); },
        .weekType = [this] { return scheduleRepository.getCachedWeekType(); },
        .weekCalendar = [this] { return scheduleRepository.getCachedWeekCalendar(); },
        .calendar = _cachedCalendar.value(),
        .curriculum = _cachedCurriculum.value(),
        .autoSetupGroup = [this] { return settingsRepository.getAutoSetupGroup(); },
    };
}

void SettingsViewModel::resetBugReportState()
{
    setBugReportState(std::nullopt);
}

void SettingsViewModel::setBugReportState(std::optional<BugReportState> state)
{
    // Setting the state it already has emits nothing: a reset while no report is shown goes from
    // nullopt to nullopt, and QML is not notified.
    if (state == _bugReportState.value())
        return;
    _bugReportState.setValue(state);
    emit bugReportStateChanged();
}

QString SettingsViewModel::bugReportStateName() const
{
    const std::optional<BugReportState> state = _bugReportState.value();
    if (!state)
        return {};
    switch (*state) {
    case BugReportState::SENDING:
        return QStringLiteral("SENDING");
    case BugReportState::SENT:
        return QStringLiteral("SENT");
    case BugReportState::FAILED:
        return QStringLiteral("FAILED");
    }
    return {};
}

void SettingsViewModel::setNotificationSettings(const NotificationSettings &settings)
{
    launch([this, settings] { return settingsRepository.setNotificationSettings(settings); });
}

void SettingsViewModel::setShareAnalytics(bool enabled)
{
    launch([this, enabled]() -> platform::Task<void> {
        // Storing comes first: if it throws, the task ends here and the client keeps its former
        // mode.
        co_await settingsRepository.setShareAnalytics(enabled);
        AnalyticsClient &analytics = AppDependencies::instance().analytics();
        const platform::json::Json extra = extraOf({{QStringLiteral("enabled"), enabled}});
        if (enabled)
            analytics.setEnabled(true);
        analytics.event(QStringLiteral("share_analytics_changed"), SCREEN, extra);
        // Awaited, so that when consent is withdrawn disable() runs after the flush and the event
        // has had its chance to go out.
        co_await analytics.flushNow();
        if (!enabled)
            analytics.disable();
    });
}

QVariant SettingsViewModel::menu(const Strings &strings, QDate today) const
{
    // Filled by position, so this order has to follow the members of MenuTexts. Whatever is read
    // here from a state flow must also raise menuChanged in the constructor, or the shown texts go
    // stale.
    return QVariant::fromValue(MenuTexts{
        examSubtitle(_examState.value(), today, strings),
        calendarSubtitle(_cachedCalendar.value(), today, strings),
        curriculumSubtitle(_cachedCurriculum.value(), strings),
        themeLabel(_settings.value(), _customColors.value(), strings),
        subjectCardName(_selectedSubject.value()),
        centerInfo(_settings.value().centerAction, strings),
        versionLine(),
    });
}

QVariant SettingsViewModel::filterMinutes(const QString &typed, qint32 maxMinutes) const
{
    // The namespace is needed: the bare name would find this member function and not the free one.
    return QVariant::fromValue(vintari::filterMinutes(typed, maxMinutes));
}

} // namespace vintari
