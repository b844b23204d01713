#include "shell/NavEntry.h"

#include "ui/strings/Strings.h"

#include <type_traits>

namespace vintari {

NavEntry::NavEntry(Route route, qint64 id, QObject *parent) : QObject(parent), route_(std::move(route)), id_(id) {}

NavEntry::~NavEntry() = default;

QString NavEntry::routeType() const
{
    return std::visit(
        [](const auto &route) {
            constexpr std::string_view name = routeTypeName<std::decay_t<decltype(route)>>();
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
        },
        route_);
}

QVariant NavEntry::saved(const QString &key, const QVariant &fallback) const
{
    return savedState_.value(key, fallback);
}

void NavEntry::save(const QString &key, const QVariant &value)
{
    if (savedState_.value(key) == value && savedState_.contains(key))
        return;
    savedState_.insert(key, value);
    emit savedStateChanged();
}

void NavEntry::forget(const QString &key)
{
    if (savedState_.remove(key) > 0)
        emit savedStateChanged();
}

QVariant NavEntry::routeValue() const
{
    return std::visit(
        [](const auto &route) -> QVariant {
            using R = std::decay_t<decltype(route)>;
            if constexpr (std::is_base_of_v<RouteObject<R>, R>)
                return {};
            else
                return QVariant::fromValue(route);
        },
        route_);
}

QString NavEntry::title(const Strings &strings) const
{
    return std::visit(
        [&strings](const auto &route) -> QString {
            using R = std::decay_t<decltype(route)>;
            if constexpr (std::is_same_v<R, ScheduleRoute>)
                return strings.scheduleTitle;
            else if constexpr (std::is_same_v<R, GroupSelectionRoute>)
                return strings.groupSelectionTitle;
            else if constexpr (std::is_same_v<R, NavigationRoute>)
                return strings.navigationTitle;
            else if constexpr (std::is_same_v<R, TeacherSearchRoute>)
                return strings.teacherSearchTitle;
            else if constexpr (std::is_same_v<R, RoomSearchRoute>)
                return strings.roomSearchTitle;
            else if constexpr (std::is_same_v<R, CurriculumRoute>)
                return strings.curriculumTitle;
            else if constexpr (std::is_same_v<R, ExamScheduleRoute>)
                return strings.examScheduleTitle;
            else if constexpr (std::is_same_v<R, CompareScheduleRoute>)
                return strings.compareTitle;
            else if constexpr (std::is_same_v<R, AppearanceRoute>)
                return strings.appearanceMenu;
            else if constexpr (std::is_same_v<R, NewsRoute>)
                return strings.newsTitle;
            else if constexpr (std::is_same_v<R, SettingsRoute>)
                return strings.settingsTitle;
            else if constexpr (std::is_same_v<R, CalendarSetupRoute>)
                return strings.calendarSetupTitle;
            else if constexpr (std::is_same_v<R, TeacherScheduleRoute>)
                return route.displayName;
            else if constexpr (std::is_same_v<R, MaterialsRoute>)
                return strings.text(QStringLiteral("materialsMenu"));
            else if constexpr (std::is_same_v<R, CalendarRoute>)
                return strings.calendarTitle;
            else if constexpr (std::is_same_v<R, RatingsRoute>)
                return strings.text(QStringLiteral("ratingsMenu"));
            else if constexpr (std::is_same_v<R, PrivacyPolicyRoute>)
                return strings.privacyPolicy;
            else if constexpr (std::is_same_v<R, CustomThemeEditorRoute>)
                return strings.themeEditorTitle;
            else {
                static_assert(std::is_same_v<R, CurriculumSetupRoute>, "every route has a title");
                return strings.curriculumSetupTitle;
            }
        },
        route_);
}

} // namespace vintari
