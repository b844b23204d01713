// The state holder of the menu: the settings, the followed subject and the stored calendar,
// curriculum and exam state as streams, the reminder settings and the statistics consent written
// back, and bug reports sent with an optional diagnostics text.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Curriculum.h"
#include "data/model/Exams.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Settings.h"
#include "data/model/VeltTime.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "ui/settings/Diagnostics.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vintari {

class CalendarRepository;
class CurriculumRepository;
class ScheduleRepository;
class SettingsRepository;

// Every operation returns at once and runs as a task of its own; a failure ends that task only.
class SettingsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(vintari::NotificationSettings notificationSettings READ notificationSettingsValue NOTIFY
                   notificationSettingsChanged)
    Q_PROPERTY(bool shareAnalytics READ shareAnalyticsValue NOTIFY shareAnalyticsChanged)
    // "SENDING", "SENT", "FAILED", or empty while no report is under way or to be shown.
    Q_PROPERTY(QString bugReportState READ bugReportStateName NOTIFY bugReportStateChanged)
public:
    enum class BugReportState { SENDING, SENT, FAILED };

    // The clock gives the menu its "today"; tests pass a fixed one.
    SettingsViewModel(SettingsRepository &settingsRepository, ScheduleRepository &scheduleRepository,
                      CalendarRepository &calendarRepository, CurriculumRepository &curriculumRepository,
                      Clock clock = Clock(), QObject *parent = nullptr);

    // Each starts with its initial value and follows the store once it answers.
    [[nodiscard]] platform::StateFlow<AppSettings> settings() const { return _settings.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<CustomThemeColors>> customColors() const
    {
        return _customColors.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<std::optional<ScheduleSubject>> selectedSubject() const
    {
        return _selectedSubject.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<std::optional<CachedCalendar>> cachedCalendar() const
    {
        return _cachedCalendar.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<std::optional<CachedCurriculum>> cachedCurriculum() const
    {
        return _cachedCurriculum.asStateFlow();
    }
    // The stored exam state, whichever group it was stored for; read once.
    [[nodiscard]] platform::StateFlow<std::optional<ExamScheduleState>> examState() const
    {
        return _examState.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<NotificationSettings> notificationSettings() const
    {
        return _notificationSettings.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<bool> shareAnalytics() const { return _shareAnalytics.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<BugReportState>> bugReportState() const
    {
        return _bugReportState.asStateFlow();
    }
    [[nodiscard]] const Clock &clock() const { return clock_; }

    // Sends the report through the analytics client whatever the consent says, with the diagnostics
    // when asked; a diagnostics text that cannot be made is left out. Ends in SENT or FAILED, and
    // never goes back to no state by itself.
    Q_INVOKABLE void sendBugReport(const QString &text, bool attachDiagnostics, const QString &contact);
    // For the bug-report sheet when it closes.
    Q_INVOKABLE void resetBugReportState();
    Q_INVOKABLE void setNotificationSettings(const vintari::NotificationSettings &settings);
    // Stores the consent, then tells the analytics client: turning it off still reports the change
    // once before the client stops; turning it on enables the client first.
    Q_INVOKABLE void setShareAnalytics(bool enabled);

    // Today by the holder's clock, which the menu reads once each time it is shown.
    Q_INVOKABLE [[nodiscard]] QDate today() const { return clock_.today(); }
    // The menu's subtitles, theme name, subject and version line (a MenuTexts) for that day.
    Q_INVOKABLE [[nodiscard]] QVariant menu(const vintari::Strings &strings, QDate today) const;
    // The reminder card's minutes field after an edit (a MinutesEdit).
    Q_INVOKABLE [[nodiscard]] QVariant filterMinutes(const QString &typed, qint32 maxMinutes) const;

signals:
    // Anything the menu's texts are made of changed.
    void menuChanged();
    void notificationSettingsChanged();
    void shareAnalyticsChanged();
    void bugReportStateChanged();

protected:
    // Where the diagnostics lines are read from at the moment of a report.
    [[nodiscard]] virtual DiagnosticsSources diagnosticsSources();

private:
    template <typename T>
    void follow(const platform::Flow<T> &source, platform::MutableStateFlow<std::optional<T>> state,
                std::function<void()> changed);
    template <typename T>
    void follow(const platform::Flow<T> &source, platform::MutableStateFlow<T> state, std::function<void()> changed);
    // Runs the work in the holder's scope; a failure ends it and nothing else.
    void launch(std::function<platform::Task<void>()> work);
    platform::Task<void> sendReport(QString text, bool attachDiagnostics, QString contact);
    void setBugReportState(std::optional<BugReportState> state);

    [[nodiscard]] NotificationSettings notificationSettingsValue() const { return _notificationSettings.value(); }
    [[nodiscard]] bool shareAnalyticsValue() const { return _shareAnalytics.value(); }
    [[nodiscard]] QString bugReportStateName() const;

    SettingsRepository &settingsRepository;
    ScheduleRepository &scheduleRepository;
    CalendarRepository &calendarRepository;
    CurriculumRepository &curriculumRepository;
    Clock clock_;
    platform::MutableStateFlow<AppSettings> _settings;
    platform::MutableStateFlow<std::optional<CustomThemeColors>> _customColors;
    platform::MutableStateFlow<std::optional<ScheduleSubject>> _selectedSubject;
    platform::MutableStateFlow<std::optional<CachedCalendar>> _cachedCalendar;
    platform::MutableStateFlow<std::optional<CachedCurriculum>> _cachedCurriculum;
    platform::MutableStateFlow<std::optional<ExamScheduleState>> _examState;
    platform::MutableStateFlow<NotificationSettings> _notificationSettings;
    platform::MutableStateFlow<bool> _shareAnalytics{true};
    platform::MutableStateFlow<std::optional<BugReportState>> _bugReportState;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
