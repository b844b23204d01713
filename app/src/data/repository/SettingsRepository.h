// The user's application settings in the preferences store, each read as its default when it is missing
// or unreadable, which leaves the stored value as it is.
#pragma once

#include "data/model/Settings.h"
#include "data/repository/StoredValues.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QString>

#include <optional>

namespace vintari {

class SettingsRepository {
public:
    static inline const platform::TextKey &THEME_MODE = keys::themeMode;
    static inline const platform::TextKey &LANGUAGE = keys::language;
    static inline const platform::TextKey &CENTER_ACTION = keys::centerAction;
    static inline const platform::TextKey &YEAR_TRANSITION_SEEN = keys::yearTransitionSeen;
    static inline const platform::TextKey &CUSTOM_THEME_COLORS = keys::customThemeColors;
    static inline const platform::TextKey &NOTIFICATION_SETTINGS = keys::notificationSettings;
    static inline const platform::TextKey &ANONYMOUS_ID = keys::anonymousId;
    static inline const platform::BoolKey &SHARE_ANALYTICS = keys::shareAnalytics;
    static inline const platform::TextKey &AUTO_SETUP_GROUP = keys::autoSetupGroup;

    explicit SettingsRepository(platform::PreferencesStore &dataStore);

    // Each stream starts with the store's current contents and delivers a value for every change of the
    // store, whichever key changed; callers that want distinct values filter them.
    const platform::Flow<AppSettings> settings;
    const platform::Flow<std::optional<QString>> yearTransitionSeenFlow;
    const platform::Flow<CustomThemeColors> customColorsFlow;
    const platform::Flow<NotificationSettings> notificationSettingsFlow;
    const platform::Flow<bool> shareAnalyticsFlow;

    platform::Task<void> setThemeMode(ThemeMode mode);
    platform::Task<void> setLanguage(AppLanguage lang);
    platform::Task<void> setCenterAction(CenterAction action);
    platform::Task<void> markYearTransitionSeen(QString year);
    platform::Task<void> setAutoSetupGroup(QString groupName);
    platform::Task<void> setCustomColors(CustomThemeColors colors);
    platform::Task<void> setNotificationSettings(NotificationSettings settings);
    platform::Task<void> setShareAnalytics(bool enabled);

    platform::Task<std::optional<QString>> getAutoSetupGroup();
    // Whether the person lets usage be shared: true until they say otherwise.
    platform::Task<bool> getShareAnalytics();
    // The stored id, or a new one stored first. Reading and writing happen in one transaction, so that
    // two first callers at once both answer the one id that is stored.
    platform::Task<QString> getOrCreateAnonymousId();

    // What the streams deliver for one snapshot of the store.
    [[nodiscard]] static AppSettings settingsOf(const platform::Preferences &contents);
    [[nodiscard]] static std::optional<QString> yearTransitionSeenOf(const platform::Preferences &contents);
    [[nodiscard]] static CustomThemeColors customColorsOf(const platform::Preferences &contents);
    [[nodiscard]] static NotificationSettings notificationSettingsOf(const platform::Preferences &contents);
    [[nodiscard]] static bool shareAnalyticsOf(const platform::Preferences &contents);

private:
    template <platform::PreferenceKind T> void set(const platform::PreferenceKey<T> &key, T value);

    platform::PreferencesStore &dataStore;
};

// A version-4 UUID (the IETF variant) from the system's secure random source, as 36 lower-case
// characters in the 8-4-4-4-12 grouping.
[[nodiscard]] QString randomUuidText();

} // namespace vintari
