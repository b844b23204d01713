// Every key the repositories keep in the preferences store, with the kind it is always written with, and
// repoJson, the one codec of the structured values stored under them.
#pragma once

#include "data/model/ModelJson.h"
#include "data/model/RecordSupport.h"
#include "platform/async/Flow.h"
#include "platform/json/JsonCodec.h"
#include "platform/prefs/PreferencesStore.h"

#include <QMutex>
#include <QString>

#include <optional>

namespace vintari {

// The 26 keys. Only the owner named beside a group writes its keys; the owner's class exposes them
// under their constant names (ScheduleRepository::CACHED_SCHEDULE). What a key reads as when it is
// absent or does not decode is the owner's rule.
namespace keys {

// ScheduleRepository
inline const platform::TextKey selectedSubject{QStringLiteral("selected_subject")};
inline const platform::Int32Key selectedGroupId{QStringLiteral("selected_group_id")};
inline const platform::TextKey selectedGroupName{QStringLiteral("selected_group_name")};
inline const platform::TextKey educationForm{QStringLiteral("education_form")};
inline const platform::TextKey zaochGroup{QStringLiteral("zaoch_group")};
inline const platform::TextKey cachedSchedule{QStringLiteral("cached_schedule")};
inline const platform::TextKey cachedGroups{QStringLiteral("cached_groups")};
inline const platform::Int64Key cachedGroupsAt{QStringLiteral("cached_groups_at")};
inline const platform::TextKey cachedWeekType{QStringLiteral("cached_week_type")};
inline const platform::TextKey cachedExams{QStringLiteral("cached_exams")};
inline const platform::TextKey cachedWeekCalendar{QStringLiteral("cached_week_calendar")};

// SettingsRepository
inline const platform::TextKey themeMode{QStringLiteral("theme_mode")};
inline const platform::TextKey language{QStringLiteral("language")};
inline const platform::TextKey centerAction{QStringLiteral("center_action")};
inline const platform::TextKey yearTransitionSeen{QStringLiteral("year_transition_seen")};
inline const platform::TextKey customThemeColors{QStringLiteral("custom_theme_colors")};
inline const platform::TextKey notificationSettings{QStringLiteral("notification_settings")};
inline const platform::TextKey anonymousId{QStringLiteral("anonymous_id")};
inline const platform::BoolKey shareAnalytics{QStringLiteral("share_analytics")};
inline const platform::TextKey autoSetupGroup{QStringLiteral("auto_setup_group")};

// CalendarRepository and CurriculumRepository
inline const platform::TextKey cachedCalendar{QStringLiteral("cached_calendar")};
inline const platform::TextKey cachedCurriculum{QStringLiteral("cached_curriculum")};

// FavoriteTeacherRepository, NoteRepository, PinRepository: stored lists (StoredList.h)
inline const platform::TextKey favoriteTeachers{QStringLiteral("favorite_teachers")};
inline const platform::TextKey lessonNotes{QStringLiteral("lesson_notes")};
inline const platform::TextKey dayEvents{QStringLiteral("day_events")};
inline const platform::TextKey lessonPins{QStringLiteral("lesson_pins")};

} // namespace keys

// The codec of stored JSON: strict reading that ignores unknown keys, compact writing that leaves out
// fields equal to their defaults. Stateless, so any thread may use it.
struct RepoJson {
    template <class T> [[nodiscard]] QString encode(const T &value) const
    {
        return platform::json::encode(value, platform::json::Defaults::Omit);
    }

    template <class T> [[nodiscard]] platform::json::Json toJson(const T &value) const
    {
        return platform::json::toJson(value, platform::json::Defaults::Omit);
    }

    // Raises platform::JsonDecodingError for text that is not the record's JSON form.
    template <class T> [[nodiscard]] T decode(const QString &text) const
    {
        return platform::json::decode<T>(text);
    }

    // The value, or none when it does not decode; a decoding failure is never anyone's error here.
    template <class T> [[nodiscard]] std::optional<T> tryDecode(const QString &text) const
    {
        try {
            return decode<T>(text);
        } catch (const platform::IllegalArgument &) {
            return std::nullopt;
        }
    }

    template <class T> [[nodiscard]] std::optional<T> tryFromJson(const platform::json::Json &json) const
    {
        try {
            return platform::json::fromJson<T>(json);
        } catch (const platform::IllegalArgument &) {
            return std::nullopt;
        }
    }
};

inline constexpr RepoJson repoJson;

// The store's contents now and after every commit that changed them: what each repository stream maps.
[[nodiscard]] platform::Flow<platform::Preferences> contentsOf(const platform::PreferencesStore &store);

namespace detail {

// The text a record type was last decoded from and what it gave. A stored week is read again and again
// while it stays the same (the widget file after a change of theme, each stream after a change of any
// key); comparing its text, most often the very same shared text, costs far less than parsing it. The
// decoded value depends on the text alone, and its copies share their lists.
template <class T> class LastDecoded {
public:
    static LastDecoded &instance()
    {
        static LastDecoded memo;
        return memo;
    }

    std::optional<T> decode(const QString &text)
    {
        {
            const QMutexLocker lock(&mutex);
            if (known && last.size() == text.size() && (last.constData() == text.constData() || last == text))
                return value;
        }
        std::optional<T> decoded = repoJson.tryDecode<T>(text);
        const QMutexLocker lock(&mutex);
        known = true;
        last = text;
        value = decoded;
        return decoded;
    }

private:
    QMutex mutex;
    bool known = false;
    QString last;
    std::optional<T> value;
};

} // namespace detail

// The record stored as JSON under the key in a snapshot or inside a transaction; none when the key is
// absent, holds another kind of value, or does not decode. The stored text is never touched here.
template <class T, class Contents>
[[nodiscard]] std::optional<T> readStoredJson(const Contents &contents, const platform::TextKey &key)
{
    const std::optional<QString> text = contents.get(key);
    if (!text)
        return std::nullopt;
    return detail::LastDecoded<T>::instance().decode(*text);
}

// The enum stored by its entry name; none when absent or not exactly an entry name (letter case counts).
template <ModelEnum E, class Contents>
[[nodiscard]] std::optional<E> readStoredEnum(const Contents &contents, const platform::TextKey &key)
{
    const std::optional<QString> text = contents.get(key);
    if (!text)
        return std::nullopt;
    return enumFromName<E>(*text);
}

} // namespace vintari
