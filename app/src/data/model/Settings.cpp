/*
 * Converts an interface language to its code and back, and supplies hashing and debug output for
 * the settings records.
 */
#include "data/model/Settings.h"

namespace vintari {

QString codeOf(AppLanguage language)
{
    // Built from the enumerator's name, so renaming an enumerator changes its code.
    return enumName(language).toLower();
}

AppLanguage appLanguageFromCode(const QString &code)
{
    // Searching through codeOf keeps both directions in step without a second table; "EN" matches
    // nothing and ends as RU.
    for (AppLanguage language : enumEntries<AppLanguage>()) {
        if (codeOf(language) == code) {
            return language;
        }
    }
    return AppLanguage::RU;
}

size_t qHash(const AppSettings &value, size_t seed)
{
    return qHashMulti(seed, value.themeMode, value.language, value.centerAction);
}

size_t qHash(const CustomThemeColors &value, size_t seed)
{
    // Only roles listed in COLOR_ROLES reach the hash.
    for (const ColorRole &role : COLOR_ROLES) {
        seed = qHashMulti(seed, value.*role.member);
    }
    return seed;
}

size_t qHash(const NotificationSettings &value, size_t seed)
{
    return qHashMulti(seed, value.firstLessonEnabled, value.firstLessonMinutes, value.afterGapEnabled,
                      value.afterGapMinutes);
}

QDebug operator<<(QDebug debug, const AppSettings &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CustomThemeColors &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const NotificationSettings &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
