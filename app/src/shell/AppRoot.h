// The application root's state: the stored look (theme, language, custom palette) with the texts and
// the layout direction it chooses, the widget kept in step with it, the launch report, and the owner of
// the state holders that live as long as the root view.
#pragma once

#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Settings.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/json/JsonCodec.h"
#include "ui/StateHolderStore.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <tuple>

namespace vintari {

class AppDependencies;
class ScheduleViewModel;

// What the root asks of the platform layer; an empty callable does nothing.
struct AppRootEffects {
    // Rebuilds the home-screen widget soon; returns at once.
    std::function<void()> refreshWidget;

    // The platform layer's own.
    [[nodiscard]] static AppRootEffects platform();
};

// The extra values of the launch report, in the order the intake expects them; values that do not
// apply are left out.
[[nodiscard]] platform::json::Json appStartedExtras(const AppSettings &settings,
                                                    const NotificationSettings &notifications,
                                                    const std::optional<Group> &group,
                                                    const std::optional<ScheduleSubject> &subject,
                                                    const QString &network, qint64 millisSinceStart);

// Made once, with the root view. Until the store first answers, the look is the default one (dark,
// Russian, the dark palette). Main thread.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vintari::AppSettings settings READ settingsValue NOTIFY settingsChanged)
    // The theme mode's entry name, as the root theme takes it.
    Q_PROPERTY(QString themeMode READ themeModeName NOTIFY settingsChanged)
    // The centre action's entry name, as the bottom bar takes it.
    Q_PROPERTY(QString centerAction READ centerActionName NOTIFY settingsChanged)
    Q_PROPERTY(vintari::CustomThemeColors customColors READ customColorsValue NOTIFY customColorsChanged)
    // Right to left exactly for Arabic.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY settingsChanged)
    // The interface language's code ("ru", "en", …), as locale tags take it.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY settingsChanged)

public:
    // On the process-wide container and the platform layer's effects.
    explicit AppRoot(QObject *parent = nullptr);
    // Sets the texts and refreshes the widget.
    AppRoot(AppDependencies &dependencies, AppRootEffects effects, QObject *parent = nullptr);
    ~AppRoot() override;

    // Told when the root's first frame is on screen: starts the launch report, once. Its first reads
    // and the analytics client's set-up stay off the way to that frame.
    Q_INVOKABLE void drawn();

    [[nodiscard]] platform::StateFlow<AppSettings> settings() const { return _settings.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<CustomThemeColors> customColors() const { return _customColors.asStateFlow(); }

    // The state holders that live as long as the root view.
    [[nodiscard]] StateHolderStore &stateHolders() { return stateHolders_; }
    // The schedule's state holder, made on first use and shared by every screen that needs the
    // followed subject.
    [[nodiscard]] ScheduleViewModel &scheduleViewModel();
    [[nodiscard]] AppDependencies &dependencies() const { return dependencies_; }
    [[nodiscard]] const AppRootEffects &effects() const { return effects_; }

    [[nodiscard]] AppSettings settingsValue() const { return _settings.value(); }
    [[nodiscard]] QString themeModeName() const;
    [[nodiscard]] QString centerActionName() const;
    [[nodiscard]] CustomThemeColors customColorsValue() const { return _customColors.value(); }
    [[nodiscard]] bool rightToLeft() const { return _settings.value().language == AppLanguage::AR; }
    [[nodiscard]] QString languageCode() const { return codeOf(_settings.value().language); }

signals:
    void settingsChanged();
    void customColorsChanged();

private:
    void lookChanged();
    // Refreshes the widget when the theme mode, the language or the palette differ from the last run.
    void keepWidgetInStep();
    platform::Task<void> reportLaunch();

    AppDependencies &dependencies_;
    AppRootEffects effects_;
    platform::MutableStateFlow<AppSettings> _settings;
    platform::MutableStateFlow<CustomThemeColors> _customColors;
    std::optional<std::tuple<ThemeMode, AppLanguage, CustomThemeColors>> widgetLook_;
    bool reported_ = false;
    // Declared before the scope, so that the root's tasks end before the holders go.
    StateHolderStore stateHolders_;
    platform::Scope scope_;
};

} // namespace vintari
