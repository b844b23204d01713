/*
 * Maps the app's settings to single keys of the preferences store and back. Static readers turn a
 * snapshot into a typed value and fill in the default for what is missing; the flows run them on
 * each change of the store. Setters encode their value and pass it to set(), one edit per call, so
 * a change reaches observers through the flows. The anonymous id differs: it is made on first
 * request and then kept.
 */
#include "data/repository/SettingsRepository.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QUuid>

#include <array>

namespace vintari {

SettingsRepository::SettingsRepository(platform::PreferencesStore &dataStore)
    : settings(contentsOf(dataStore).map(&SettingsRepository::settingsOf)),
      yearTransitionSeenFlow(contentsOf(dataStore).map(&SettingsRepository::yearTransitionSeenOf)),
      customColorsFlow(contentsOf(dataStore).map(&SettingsRepository::customColorsOf)),
      notificationSettingsFlow(contentsOf(dataStore).map(&SettingsRepository::notificationSettingsOf)),
      shareAnalyticsFlow(contentsOf(dataStore).map(&SettingsRepository::shareAnalyticsOf)),
      dataStore(dataStore)
{
}

AppSettings SettingsRepository::settingsOf(const platform::Preferences &contents)
{
    // Each field has its own fallback, so a missing theme leaves the stored language and centre
    // action in force. A missing language is passed on as an empty code, and appLanguageFromCode
    // settles what that means.
    return AppSettings{
        .themeMode = readStoredEnum<ThemeMode>(contents, THEME_MODE).value_or(ThemeMode::DARK),
        .language = appLanguageFromCode(contents.get(LANGUAGE).value_or(QString())),
        .centerAction = readStoredEnum<CenterAction>(contents, CENTER_ACTION).value_or(CenterAction::TEACHER),
    };
}

std::optional<QString> SettingsRepository::yearTransitionSeenOf(const platform::Preferences &contents)
{
    return contents.get(YEAR_TRANSITION_SEEN);
}

CustomThemeColors SettingsRepository::customColorsOf(const platform::Preferences &contents)
{
    return readStoredJson<CustomThemeColors>(contents, CUSTOM_THEME_COLORS).value_or(CustomThemeColors{});
}

NotificationSettings SettingsRepository::notificationSettingsOf(const platform::Preferences &contents)
{
    return readStoredJson<NotificationSettings>(contents, NOTIFICATION_SETTINGS)
        .value_or(NotificationSettings{});
}

bool SettingsRepository::shareAnalyticsOf(const platform::Preferences &contents)
{
    // A user who has never chosen counts as sharing. The flow and getShareAnalytics both read
    // through here, so they agree on this default.
    return contents.get(SHARE_ANALYTICS).value_or(true);
}

// T is deduced from the key and from the value, and the two must match exactly: a value of another
// type than the key's does not compile instead of being converted.
template <platform::PreferenceKind T>
void SettingsRepository::set(const platform::PreferenceKey<T> &key, T value)
{
    dataStore.edit([&](platform::MutablePreferences &contents) { contents.set(key, std::move(value)); });
}

platform::Task<void> SettingsRepository::setThemeMode(ThemeMode mode)
{
    set(THEME_MODE, enumName(mode));
    co_return;
}

// The language is stored by codeOf and read by appLanguageFromCode, unlike the other enums, which
// use enumName and readStoredEnum; each pair has to stay together.
platform::Task<void> SettingsRepository::setLanguage(AppLanguage lang)
{
    set(LANGUAGE, codeOf(lang));
    co_return;
}

platform::Task<void> SettingsRepository::setCenterAction(CenterAction action)
{
    set(CENTER_ACTION, enumName(action));
    co_return;
}

platform::Task<void> SettingsRepository::markYearTransitionSeen(QString year)
{
    set(YEAR_TRANSITION_SEEN, std::move(year));
    co_return;
}

platform::Task<void> SettingsRepository::setAutoSetupGroup(QString groupName)
{
    set(AUTO_SETUP_GROUP, std::move(groupName));
    co_return;
}

platform::Task<void> SettingsRepository::setCustomColors(CustomThemeColors colors)
{
    set(CUSTOM_THEME_COLORS, repoJson.encode(colors));
    co_return;
}

// The whole object is replaced, so a caller changing one option must start from the current
// settings or the others are overwritten.
platform::Task<void> SettingsRepository::setNotificationSettings(NotificationSettings settings)
{
    set(NOTIFICATION_SETTINGS, repoJson.encode(settings));
    co_return;
}

platform::Task<void> SettingsRepository::setShareAnalytics(bool enabled)
{
    set(SHARE_ANALYTICS, enabled);
    co_return;
}

platform::Task<std::optional<QString>> SettingsRepository::getAutoSetupGroup()
{
    co_return dataStore.snapshot().get(AUTO_SETUP_GROUP);
}

platform::Task<bool> SettingsRepository::getShareAnalytics()
{
    co_return shareAnalyticsOf(dataStore.snapshot());
}

platform::Task<QString> SettingsRepository::getOrCreateAnonymousId()
{
    QString id;
    // Looking up and creating share one edit, so a second caller finds the id of the first instead
    // of making another. The inner return leaves only the block, with nothing set, and `id`
    // already holds the stored text.
    dataStore.edit([&](platform::MutablePreferences &contents) {
        if (const std::optional<QString> stored = contents.get(ANONYMOUS_ID)) {
            id = *stored;
            return;
        }
        id = randomUuidText();
        contents.set(ANONYMOUS_ID, id);
    });
    co_return id;
}

QString randomUuidText()
{
    // Four 32-bit words make the 16 bytes of a UUID; their byte order does not matter, as all the
    // bits are random.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char *>(words.data()), sizeof(words));
    // These two bytes carry the version (4) and variant bits of RFC 4122, and the masks keep the
    // remaining bits random. For example, 0xA7 becomes 0x47 in byte 6, and 0xE5 becomes 0xA5 in
    // byte 8.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

} // namespace vintari
