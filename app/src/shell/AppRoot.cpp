/*
 * Follows the stored settings and palette and passes each change on: first to the interface texts,
 * then to the widget, then to the signals that views bind to. The constructor makes one such pass
 * with the values at hand, so the texts are set even before the store answers. drawn() starts the
 * launch report, a coroutine that waits for the stored notification settings, group and subject,
 * sends the start event and then hands over a saved crash record. Both the following and the
 * report run in scope_, so they end with the root.
 */
#include "shell/AppRoot.h"

#include "analytics/Analytics.h"
#include "data/analytics/AnalyticsClient.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "di/AppDependencies.h"
#include "glue/Platform.h"
#include "glue/PlatformValues.h"
#include "launcher/CrashRecords.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/StateHolderTasks.h"
#include "ui/strings/LocalStrings.h"
#include "widget/WidgetWriter.h"

namespace vintari {

namespace {

// Accepts whatever comes, so first(any) waits for a flow's first value and not for a particular
// one.
constexpr auto any = [](const auto &) { return true; };

} // namespace

AppRootEffects AppRootEffects::platform()
{
    return {.refreshWidget = [] { vintari::refreshWidget(); }};
}

platform::json::Json appStartedExtras(const AppSettings &settings, const NotificationSettings &notifications,
                                      const std::optional<Group> &group,
                                      const std::optional<ScheduleSubject> &subject, const QString &network,
                                      qint64 millisSinceStart)
{
    std::optional<QString> groupName;
    std::optional<bool> extramural;
    std::optional<QString> teacher;
    // A teacher fills only the teacher field and a group only the other two: an extramural group
    // "Z1" gives groupName "Z1" and extramural true. Without a subject all three stay empty.
    if (subject) {
        std::visit(
            [&](const auto &followed) {
                using Case = std::decay_t<decltype(followed)>;
                if constexpr (std::is_same_v<Case, ScheduleSubject::Teacher>) {
                    teacher = followed.displayName;
                } else {
                    // Every case but Teacher lands here, so a further case would need a name to
                    // compile and would be reported as not extramural.
                    groupName = followed.name;
                    extramural = std::is_same_v<Case, ScheduleSubject::ExtramuralGroup>;
                }
            },
            static_cast<const ScheduleSubject::Cases &>(*subject));
    }
    // notifEnabled is true when either reminder is on. The lead time is reported even while its
    // reminder is off, and groupId comes from the stored group, not from the followed subject.
    return extraOf({
        {QStringLiteral("theme"), settings.themeMode},
        {QStringLiteral("lang"), codeOf(settings.language)},
        {QStringLiteral("network"), network},
        {QStringLiteral("count"), millisSinceStart},
        {QStringLiteral("source"), QStringLiteral("native")},
        {QStringLiteral("notifEnabled"), notifications.firstLessonEnabled || notifications.afterGapEnabled},
        {QStringLiteral("notifFirstLesson"), notifications.firstLessonEnabled},
        {QStringLiteral("notifAfterGap"), notifications.afterGapEnabled},
        {QStringLiteral("notifBefore"), notifications.firstLessonMinutes},
        {QStringLiteral("groupId"), group ? std::optional<qint32>(group->id) : std::nullopt},
        {QStringLiteral("groupName"), groupName},
        {QStringLiteral("extramural"), extramural},
        {QStringLiteral("teacher"), teacher},
    });
}

AppRoot::AppRoot(QObject *parent) : AppRoot(AppDependencies::instance(), AppRootEffects::platform(), parent)
{
}

AppRoot::AppRoot(AppDependencies &dependencies, AppRootEffects effects, QObject *parent)
    : QObject(parent), dependencies_(dependencies), effects_(std::move(effects))
{
    SettingsRepository &settingsRepository = dependencies_.settingsRepository();
    // Texts and widget are brought up to date before the signal, so whoever re-reads on it finds
    // the new language in place.
    followIn(scope_, settingsRepository.settings, _settings, [this] {
        lookChanged();
        emit settingsChanged();
    });
    followIn(scope_, settingsRepository.customColorsFlow, _customColors, [this] {
        lookChanged();
        emit customColorsChanged();
    });
    lookChanged();
}

AppRoot::~AppRoot() = default;

// From the container's repositories, in the order the constructor takes them.
ScheduleViewModel &AppRoot::scheduleViewModel()
{
    return stateHolders_.get<ScheduleViewModel>([this] {
        AppDependencies &deps = dependencies_;
        // The view model gets the root's own refresh, so effects given to the constructor reach it
        // too.
        ScheduleEffects effects{
            .refreshWidget = effects_.refreshWidget,
            .track = [](const QString &name,
                        const platform::json::Json &extra) { track(name, std::nullopt, extra); },
        };
        return std::make_unique<ScheduleViewModel>(
            deps.scheduleRepository(), deps.calendarRepository(), deps.settingsRepository(),
            deps.curriculumRepository(), deps.pinRepository(), deps.noteRepository(), deps.zaochRepository(),
            deps.teacherRepository(), deps.clock(), std::move(effects));
    });
}

QString AppRoot::themeModeName() const
{
    return enumName(_settings.value().themeMode);
}

QString AppRoot::centerActionName() const
{
    return enumName(_settings.value().centerAction);
}

void AppRoot::lookChanged()
{
    LocalStrings::instance().setStrings(stringsFor(_settings.value().language));
    keepWidgetInStep();
}

void AppRoot::keepWidgetInStep()
{
    const AppSettings settings = _settings.value();
    auto look = std::make_tuple(settings.themeMode, settings.language, _customColors.value());
    // An empty widgetLook_ equals nothing, so the first run passes. A change of the centre action
    // alone leaves these three values equal and stops here.
    if (widgetLook_ == look)
        return;
    // Stored before the call, so a refresh that throws is not repeated until the look changes
    // again.
    widgetLook_ = std::move(look);
    if (!effects_.refreshWidget)
        return;
    try {
        effects_.refreshWidget();
    } catch (const std::exception &) {
        // The widget only lags behind until the next refresh.
    }
}

void AppRoot::drawn()
{
    if (reported_)
        return;
    // Set before the task starts, so another call while the report still waits starts no second
    // one.
    reported_ = true;
    launchCatching(scope_, [this] { return reportLaunch(); });
}

platform::Task<void> AppRoot::reportLaunch()
{
    const NotificationSettings notifications =
        co_await dependencies_.settingsRepository().notificationSettingsFlow.first(any);
    ScheduleRepository &scheduleRepository = dependencies_.scheduleRepository();
    const std::optional<Group> group = co_await scheduleRepository.selectedGroupFlow().first(any);
    const std::optional<ScheduleSubject> subject = co_await scheduleRepository.selectedSubjectFlow().first(any);
    AnalyticsClient &analytics = dependencies_.analytics();
    // Evaluated after the waits above, so the settings are those of this moment and the elapsed
    // time includes the waiting.
    analytics.event(QStringLiteral("app_started"), std::nullopt,
                    appStartedExtras(_settings.value(), notifications, group, subject, networkStatus(),
                                     millisSinceStart()));
    // Taken whatever analytics says: a record that cannot be sent now is not kept for later.
    if (const std::optional<QString> record = takeCrashRecord())
        analytics.enqueueSaved(*record);
}

} // namespace vintari
