// The user's own choices: theme mode, language and centre action, the 22 colour roles of a custom
// theme, and the lesson reminders.
#pragma once

#include "data/model/RecordSupport.h"

#include <QString>

#include <array>
#include <string_view>

namespace vintari {

// The values count from 0 in this order, so SYSTEM is 0 and CUSTOM is 3; the name table below
// follows the same order.
enum class ThemeMode { SYSTEM, LIGHT, DARK, CUSTOM };

// Interface languages; the settings store keeps one by its code (codeOf), not its name.
enum class AppLanguage { RU, EN, AR, FR, PT };

// What the centre button of the bottom bar opens, in the order the choice sheet lists them.
enum class CenterAction { TEACHER, ROOM, CURRICULUM, EXAMS, COMPARE, APPEARANCE, NEWS };

// The names stand in enumerator order: DARK has the value 2 and "DARK" is at index 2. A new mode
// needs its name at the matching place and a larger array size. Too many names for the size do not
// compile, but too few do, and leave an empty name at the end.
template <> struct EnumNames<ThemeMode> {
    static constexpr const char *typeName = "ThemeMode";
    static constexpr std::array<std::string_view, 4> names{"SYSTEM", "LIGHT", "DARK", "CUSTOM"};
};

// codeOf lower-cases the enumerator's name, so "PT" corresponds to the code "pt". A changed
// spelling here would therefore reach the codes as well.
template <> struct EnumNames<AppLanguage> {
    static constexpr const char *typeName = "AppLanguage";
    static constexpr std::array<std::string_view, 5> names{"RU", "EN", "AR", "FR", "PT"};
};

// Seven names in enumerator order, from TEACHER at 0 to NEWS at 6.
template <> struct EnumNames<CenterAction> {
    static constexpr const char *typeName = "CenterAction";
    static constexpr std::array<std::string_view, 7> names{"TEACHER", "ROOM",       "CURRICULUM", "EXAMS",
                                                           "COMPARE", "APPEARANCE", "NEWS"};
};

// The two-letter lower-case ISO 639-1 code: "ru", "en", "ar", "fr", "pt".
[[nodiscard]] QString codeOf(AppLanguage language);

// The first language whose code equals the text exactly (letter case counts); RU for any other text,
// the empty text and the null text.
[[nodiscard]] AppLanguage appLanguageFromCode(const QString &code);

// The general choices as one value. It has no jsonFields, unlike the palette and the reminder
// settings below.
struct AppSettings {
    // Q_GADGET gives a plain value type a meta-object without making it a QObject. The macro ends
    // in private access, hence the "public:" before the members. The properties are CONSTANT, so a
    // change is made by assigning the members in C++.
    Q_GADGET
    Q_PROPERTY(vintari::ThemeMode themeMode MEMBER themeMode CONSTANT)
    Q_PROPERTY(vintari::AppLanguage language MEMBER language CONSTANT)
    Q_PROPERTY(vintari::CenterAction centerAction MEMBER centerAction CONSTANT)
public:
    // A default object is dark, although the enumerator with the value 0 is SYSTEM; a zeroed
    // ThemeMode and a default AppSettings therefore disagree.
    ThemeMode themeMode = ThemeMode::DARK;
    // The same language that appLanguageFromCode falls back on, so an unknown code and a default
    // object agree.
    AppLanguage language = AppLanguage::RU;
    CenterAction centerAction = CenterAction::TEACHER;

    // Compares the three members, the same ones that qHash mixes, so equal settings have equal
    // hashes for the same seed.
    friend bool operator==(const AppSettings &, const AppSettings &) = default;
};

// A palette of 22 colour roles, each an ARGB value 0xAARRGGBB; the defaults are the built-in dark
// palette. A copy with one role changed is a copy with that member assigned.
struct CustomThemeColors {
    // A role is spelled out four times: as a property, a member, an entry of jsonFields and an
    // entry of COLOR_ROLES. Adding one means extending all four and raising the array size of
    // COLOR_ROLES, since the hash walks that table.
    Q_GADGET
    Q_PROPERTY(qint64 primary MEMBER primary CONSTANT)
    Q_PROPERTY(qint64 onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(qint64 primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(qint64 onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(qint64 secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(qint64 onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(qint64 secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(qint64 onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(qint64 tertiary MEMBER tertiary CONSTANT)
    Q_PROPERTY(qint64 onTertiary MEMBER onTertiary CONSTANT)
    Q_PROPERTY(qint64 tertiaryContainer MEMBER tertiaryContainer CONSTANT)
    Q_PROPERTY(qint64 onTertiaryContainer MEMBER onTertiaryContainer CONSTANT)
    Q_PROPERTY(qint64 error MEMBER error CONSTANT)
    Q_PROPERTY(qint64 onError MEMBER onError CONSTANT)
    Q_PROPERTY(qint64 background MEMBER background CONSTANT)
    Q_PROPERTY(qint64 onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(qint64 surface MEMBER surface CONSTANT)
    Q_PROPERTY(qint64 onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(qint64 surfaceVariant MEMBER surfaceVariant CONSTANT)
    Q_PROPERTY(qint64 onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(qint64 outline MEMBER outline CONSTANT)
    Q_PROPERTY(qint64 outlineVariant MEMBER outlineVariant CONSTANT)
public:
    // The members are 64 bits wide because an opaque colour does not fit a positive qint32:
    // 0xFF5B9BD5 is 4284193749, above the limit of 2147483647. It splits into alpha FF, red 5B,
    // green 9B and blue D5.
    qint64 primary = 0xFF5B9BD5;
    // In Material's naming an "on" role colours the text and icons drawn over the role it names.
    // Opaque white serves four of them here: onPrimary, onSecondary, onTertiary and onError.
    qint64 onPrimary = 0xFFFFFFFF;
    // The three container defaults are darker than their accent colours and the matching "on"
    // defaults are light, which keeps content readable over them.
    qint64 primaryContainer = 0xFF274C75;
    qint64 onPrimaryContainer = 0xFFCDE3F8;
    qint64 secondary = 0xFF4CAF50;
    qint64 onSecondary = 0xFFFFFFFF;
    qint64 secondaryContainer = 0xFF1B3A1B;
    qint64 onSecondaryContainer = 0xFFA5D6A7;
    qint64 tertiary = 0xFFFF9800;
    qint64 onTertiary = 0xFFFFFFFF;
    qint64 tertiaryContainer = 0xFF3E2723;
    qint64 onTertiaryContainer = 0xFFFFCC80;
    // Unlike the three accents, error has no container pair.
    qint64 error = 0xFFE57373;
    qint64 onError = 0xFFFFFFFF;
    // The neutral greys rise in steps of 11 per channel: background 0x0F is 15, surface 0x1A is 26
    // and surfaceVariant 0x25 is 37.
    qint64 background = 0xFF0F0F0F;
    qint64 onBackground = 0xFFE8E8E8;
    qint64 surface = 0xFF1A1A1A;
    qint64 onSurface = 0xFFE8E8E8;
    qint64 surfaceVariant = 0xFF252525;
    // Dimmer than onSurface, 0xB0 against 0xE8 per channel.
    qint64 onSurfaceVariant = 0xFFB0B0B0;
    // Both outline greys, 0x40 here and 0x30 for the variant, are lighter than surfaceVariant at
    // 0x25, so a line in either stands out from all three backgrounds.
    qint64 outline = 0xFF404040;
    qint64 outlineVariant = 0xFF303030;

    // Pairs each JSON key with its member. All members have the type qint64, so the compiler
    // cannot notice a key paired with the wrong one. The using-directive stays inside the
    // function, which keeps platform::json out of the scope of files that include this header.
    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("primary", &CustomThemeColors::primary),
                      defaulted("onPrimary", &CustomThemeColors::onPrimary),
                      defaulted("primaryContainer", &CustomThemeColors::primaryContainer),
                      defaulted("onPrimaryContainer", &CustomThemeColors::onPrimaryContainer),
                      defaulted("secondary", &CustomThemeColors::secondary),
                      defaulted("onSecondary", &CustomThemeColors::onSecondary),
                      defaulted("secondaryContainer", &CustomThemeColors::secondaryContainer),
                      defaulted("onSecondaryContainer", &CustomThemeColors::onSecondaryContainer),
                      defaulted("tertiary", &CustomThemeColors::tertiary),
                      defaulted("onTertiary", &CustomThemeColors::onTertiary),
                      defaulted("tertiaryContainer", &CustomThemeColors::tertiaryContainer),
                      defaulted("onTertiaryContainer", &CustomThemeColors::onTertiaryContainer),
                      defaulted("error", &CustomThemeColors::error),
                      defaulted("onError", &CustomThemeColors::onError),
                      defaulted("background", &CustomThemeColors::background),
                      defaulted("onBackground", &CustomThemeColors::onBackground),
                      defaulted("surface", &CustomThemeColors::surface),
                      defaulted("onSurface", &CustomThemeColors::onSurface),
                      defaulted("surfaceVariant", &CustomThemeColors::surfaceVariant),
                      defaulted("onSurfaceVariant", &CustomThemeColors::onSurfaceVariant),
                      defaulted("outline", &CustomThemeColors::outline),
                      defaulted("outlineVariant", &CustomThemeColors::outlineVariant));
    }

    // Compares the stored numbers, alpha included, so two fully transparent colours with different
    // red, green or blue are unequal.
    friend bool operator==(const CustomThemeColors &, const CustomThemeColors &) = default;
};

// A colour role by its name, which is also its key in stored palettes, share codes and the widget file.
struct ColorRole {
    // A view that owns no text; the entries of COLOR_ROLES point at string literals, which last as
    // long as the program.
    std::string_view name;
    // Names a member without belonging to a palette: palette.*role.member reads the role, or
    // assigns it when the palette is not const.
    qint64 CustomThemeColors::*member;
};

// The 22 roles in declaration order.
inline constexpr std::array<ColorRole, 22> COLOR_ROLES{
    ColorRole{"primary", &CustomThemeColors::primary},
    ColorRole{"onPrimary", &CustomThemeColors::onPrimary},
    ColorRole{"primaryContainer", &CustomThemeColors::primaryContainer},
    ColorRole{"onPrimaryContainer", &CustomThemeColors::onPrimaryContainer},
    ColorRole{"secondary", &CustomThemeColors::secondary},
    ColorRole{"onSecondary", &CustomThemeColors::onSecondary},
    ColorRole{"secondaryContainer", &CustomThemeColors::secondaryContainer},
    ColorRole{"onSecondaryContainer", &CustomThemeColors::onSecondaryContainer},
    ColorRole{"tertiary", &CustomThemeColors::tertiary},
    ColorRole{"onTertiary", &CustomThemeColors::onTertiary},
    ColorRole{"tertiaryContainer", &CustomThemeColors::tertiaryContainer},
    ColorRole{"onTertiaryContainer", &CustomThemeColors::onTertiaryContainer},
    ColorRole{"error", &CustomThemeColors::error},
    ColorRole{"onError", &CustomThemeColors::onError},
    ColorRole{"background", &CustomThemeColors::background},
    ColorRole{"onBackground", &CustomThemeColors::onBackground},
    ColorRole{"surface", &CustomThemeColors::surface},
    ColorRole{"onSurface", &CustomThemeColors::onSurface},
    ColorRole{"surfaceVariant", &CustomThemeColors::surfaceVariant},
    ColorRole{"onSurfaceVariant", &CustomThemeColors::onSurfaceVariant},
    ColorRole{"outline", &CustomThemeColors::outline},
    ColorRole{"outlineVariant", &CustomThemeColors::outlineVariant},
};

// The lesson reminders: before the first lesson of a day, and before a lesson that follows a break.
struct NotificationSettings {
    // Two independent reminders, each with a switch and its own lead time.
    Q_GADGET
    Q_PROPERTY(bool firstLessonEnabled MEMBER firstLessonEnabled CONSTANT)
    Q_PROPERTY(qint32 firstLessonMinutes MEMBER firstLessonMinutes CONSTANT)
    Q_PROPERTY(bool afterGapEnabled MEMBER afterGapEnabled CONSTANT)
    Q_PROPERTY(qint32 afterGapMinutes MEMBER afterGapMinutes CONSTANT)
public:
    // Both switches start off, so a default object asks for no reminder.
    bool firstLessonEnabled = false;
    // Minutes ahead of the lesson: 30 means 8:30 for a lesson at 9:00.
    qint32 firstLessonMinutes = 30;
    bool afterGapEnabled = false;
    qint32 afterGapMinutes = 10;

    // All four entries are defaulted and none is required, as in the palette.
    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("firstLessonEnabled", &NotificationSettings::firstLessonEnabled),
                      defaulted("firstLessonMinutes", &NotificationSettings::firstLessonMinutes),
                      defaulted("afterGapEnabled", &NotificationSettings::afterGapEnabled),
                      defaulted("afterGapMinutes", &NotificationSettings::afterGapMinutes));
    }

    // The minutes count even while their switch is off: two objects with both reminders off but
    // with 30 and 45 minutes are unequal.
    friend bool operator==(const NotificationSettings &, const NotificationSettings &) = default;
};

// The default seed may stand only here; repeating it at the definition would not compile. The
// overloads share the records' namespace so that Qt's hash containers find them by
// argument-dependent lookup.
size_t qHash(const AppSettings &value, size_t seed = 0);
size_t qHash(const CustomThemeColors &value, size_t seed = 0);
size_t qHash(const NotificationSettings &value, size_t seed = 0);

// QDebug is passed and returned by value so that output can be chained; its copies write to the
// same stream.
QDebug operator<<(QDebug debug, const AppSettings &value);
QDebug operator<<(QDebug debug, const CustomThemeColors &value);
QDebug operator<<(QDebug debug, const NotificationSettings &value);

} // namespace vintari
