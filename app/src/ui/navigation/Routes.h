// The destinations of the navigation graph, each named by a route type: an object without fields for a
// destination that takes no arguments, an immutable record for one that does. The navigation layer keys a
// destination by its type's serial name and carries a record's fields as a JSON object (encodeRoute,
// decodeRoute).
#pragma once

#include "data/model/IsOptional.h"
#include "data/model/Settings.h"
#include "platform/json/JsonFields.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace vintari {

inline constexpr std::string_view ROUTE_PACKAGE = "su.korvel.vintari.ui.navigation.";

// A destination without arguments. Such a type has a single value, which equals only itself; it is
// written as an empty JSON object.
template <class Self> struct RouteObject {
    static auto jsonFields() { return platform::json::fields(); }

    friend constexpr bool operator==(const Self &, const Self &) { return true; }
};

struct ScheduleRoute : RouteObject<ScheduleRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.ScheduleRoute";
};
struct GroupSelectionRoute : RouteObject<GroupSelectionRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.GroupSelectionRoute";
};

// A route request for the campus navigator. An empty text is a value of its own, apart from none.
struct NavigationRoute {
    Q_GADGET
    Q_PROPERTY(QVariant from READ fromValue CONSTANT)
    Q_PROPERTY(QVariant to READ toValue CONSTANT)
    Q_PROPERTY(QVariant building READ buildingValue CONSTANT)
public:
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.NavigationRoute";

    // Where the route starts: a room text or a navigator node.
    std::optional<QString> from;
    // The room where it ends.
    std::optional<QString> to;
    // The building to search within.
    std::optional<QString> building;

    [[nodiscard]] QVariant fromValue() const;
    [[nodiscard]] QVariant toValue() const;
    [[nodiscard]] QVariant buildingValue() const;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("from", &NavigationRoute::from), defaulted("to", &NavigationRoute::to),
                      defaulted("building", &NavigationRoute::building));
    }

    friend bool operator==(const NavigationRoute &, const NavigationRoute &) = default;
};

// The teacher search, starting with the given search text.
struct TeacherSearchRoute {
    Q_GADGET
    Q_PROPERTY(QString query MEMBER query CONSTANT)
public:
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.TeacherSearchRoute";

    QString query;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("query", &TeacherSearchRoute::query));
    }

    friend bool operator==(const TeacherSearchRoute &, const TeacherSearchRoute &) = default;
};

struct RoomSearchRoute : RouteObject<RoomSearchRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.RoomSearchRoute";
};
struct CurriculumRoute : RouteObject<CurriculumRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CurriculumRoute";
};
struct ExamScheduleRoute : RouteObject<ExamScheduleRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.ExamScheduleRoute";
};
struct CompareScheduleRoute : RouteObject<CompareScheduleRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CompareScheduleRoute";
};
struct AppearanceRoute : RouteObject<AppearanceRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.AppearanceRoute";
};
struct NewsRoute : RouteObject<NewsRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.NewsRoute";
};
struct SettingsRoute : RouteObject<SettingsRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.SettingsRoute";
};
struct CalendarSetupRoute : RouteObject<CalendarSetupRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CalendarSetupRoute";
};

// One teacher's timetable: the identity of a followed teacher, with -1 and empty texts standing for the
// values the teacher does not have.
struct TeacherScheduleRoute {
    Q_GADGET
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(qint32 fullTimeId MEMBER fullTimeId CONSTANT)
    Q_PROPERTY(QString fullTimeName MEMBER fullTimeName CONSTANT)
    Q_PROPERTY(QString extramuralKey MEMBER extramuralKey CONSTANT)
public:
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.TeacherScheduleRoute";

    QString displayName;
    qint32 fullTimeId = -1;
    QString fullTimeName;
    QString extramuralKey;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("displayName", &TeacherScheduleRoute::displayName),
                      defaulted("fullTimeId", &TeacherScheduleRoute::fullTimeId),
                      defaulted("fullTimeName", &TeacherScheduleRoute::fullTimeName),
                      defaulted("extramuralKey", &TeacherScheduleRoute::extramuralKey));
    }

    friend bool operator==(const TeacherScheduleRoute &, const TeacherScheduleRoute &) = default;
};

// The teaching materials of one department; the empty text opens those of every department.
struct MaterialsRoute {
    Q_GADGET
    Q_PROPERTY(QString kafedra MEMBER kafedra CONSTANT)
public:
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.MaterialsRoute";

    QString kafedra;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("kafedra", &MaterialsRoute::kafedra));
    }

    friend bool operator==(const MaterialsRoute &, const MaterialsRoute &) = default;
};

struct CalendarRoute : RouteObject<CalendarRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CalendarRoute";
};
struct RatingsRoute : RouteObject<RatingsRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.RatingsRoute";
};
struct PrivacyPolicyRoute : RouteObject<PrivacyPolicyRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.PrivacyPolicyRoute";
};
struct CustomThemeEditorRoute : RouteObject<CustomThemeEditorRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CustomThemeEditorRoute";
};
struct CurriculumSetupRoute : RouteObject<CurriculumSetupRoute> {
    static constexpr std::string_view serialName = "su.korvel.vintari.ui.navigation.CurriculumSetupRoute";
};

// Every destination, in the order the route types are declared.
using Route = std::variant<ScheduleRoute, GroupSelectionRoute, NavigationRoute, TeacherSearchRoute,
                           RoomSearchRoute, CurriculumRoute, ExamScheduleRoute, CompareScheduleRoute,
                           AppearanceRoute, NewsRoute, SettingsRoute, CalendarSetupRoute, TeacherScheduleRoute,
                           MaterialsRoute, CalendarRoute, RatingsRoute, PrivacyPolicyRoute,
                           CustomThemeEditorRoute, CurriculumSetupRoute>;

template <class T>
concept RouteType = requires
{
    std::string_view(T::serialName);
    T::jsonFields();
};

// The type's own name: the serial name without the package.
template <RouteType T> constexpr std::string_view routeTypeName()
{
    static_assert(T::serialName.starts_with(ROUTE_PACKAGE));
    return T::serialName.substr(ROUTE_PACKAGE.size());
}

// What a field holds, as the navigation layer stores it.
enum class RouteElementKind { Text, Int32 };

// One field of a record: its name (also its JSON key), what it holds, whether reading may leave it out
// (it has a default) and whether none is one of its values.
struct RouteElement {
    std::string_view name;
    RouteElementKind kind = RouteElementKind::Text;
    bool optional = false;
    bool nullable = false;

    friend bool operator==(const RouteElement &, const RouteElement &) = default;
};

// A route type as the navigation layer sees it: its serial name and its fields in declaration order,
// which is also the order they are written in. An object without fields has no elements.
struct RouteDescriptor {
    std::string_view serialName;
    QList<RouteElement> elements;
};

namespace detail {

template <class Field> struct FieldValue;
template <class Record, class Value> struct FieldValue<platform::json::Field<Record, Value>> {
    using Type = Value;
};
template <class Field> using FieldValueOf = typename FieldValue<std::remove_cvref_t<Field>>::Type;

template <class Value> constexpr RouteElementKind routeElementKind()
{
    using Plain = std::remove_cvref_t<Value>;
    if constexpr (std::same_as<Plain, qint32>)
        return RouteElementKind::Int32;
    else
        return RouteElementKind::Text;
}

template <class Value> struct Unwrapped {
    using Type = Value;
};
template <class Value> struct Unwrapped<std::optional<Value>> {
    using Type = Value;
};

// Text hash of the route hash: each UTF-16 unit in turn, as h = 31 h + unit, in 32-bit arithmetic.
[[nodiscard]] qint32 textHash(QStringView text);
[[nodiscard]] inline qint32 fieldHash(const QString &value) { return textHash(value); }
[[nodiscard]] inline qint32 fieldHash(qint32 value) { return value; }
[[nodiscard]] inline qint32 fieldHash(const std::optional<QString> &value) { return value ? textHash(*value) : 0; }

[[nodiscard]] QString fieldText(const QString &value);
[[nodiscard]] QString fieldText(qint32 value);
[[nodiscard]] QString fieldText(const std::optional<QString> &value);

} // namespace detail

// Built once per type and kept for the life of the process.
template <RouteType T> const RouteDescriptor &routeDescriptor()
{
    static const RouteDescriptor descriptor = [] {
        RouteDescriptor built{T::serialName, {}};
        std::apply(
            [&](const auto &...field) {
                (built.elements.append(RouteElement{
                     field.name,
                     detail::routeElementKind<typename detail::Unwrapped<detail::FieldValueOf<decltype(field)>>::Type>(),
                     field.presence == platform::json::Presence::Defaulted,
                     detail::IsOptional<detail::FieldValueOf<decltype(field)>>::value}),
                 ...);
            },
            T::jsonFields());
        return built;
    }();
    return descriptor;
}

// A record's hash over its fields in declaration order: h = 31 h + the field's hash, starting from 0,
// where none hashes to 0, an integer to itself and a text to its text hash. An object without fields
// hashes to the text hash of its serial name.
template <RouteType T> [[nodiscard]] qint32 routeHash(const T &route)
{
    if constexpr (std::tuple_size_v<decltype(T::jsonFields())> == 0) {
        return detail::textHash(QString::fromLatin1(T::serialName.data(), qsizetype(T::serialName.size())));
    } else {
        quint32 hash = 0;
        std::apply([&](const auto &...field) { ((hash = 31 * hash + quint32(detail::fieldHash(route.*(field.member)))), ...); },
                   T::jsonFields());
        return qint32(hash);
    }
}

// "NavigationRoute(from=null, to=B 101, building=null)": the type name and every field as name=value,
// texts as they are and none as null; an object without fields is its type name alone.
template <RouteType T> [[nodiscard]] QString routeText(const T &route)
{
    constexpr std::string_view name = routeTypeName<T>();
    QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    if constexpr (std::tuple_size_v<decltype(T::jsonFields())> != 0) {
        QStringList parts;
        std::apply(
            [&](const auto &...field) {
                ((parts << QString::fromLatin1(field.name.data(), qsizetype(field.name.size())) + u'=' +
                               detail::fieldText(route.*(field.member))),
                 ...);
            },
            T::jsonFields());
        text += u'(' + parts.join(u", ") + u')';
    }
    return text;
}

template <RouteType T> [[nodiscard]] size_t qHash(const T &route, size_t seed = 0) noexcept
{
    return ::qHash(routeHash(route), seed);
}

template <RouteType T> QDebug operator<<(QDebug debug, const T &route)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << routeText(route);
    return debug;
}

[[nodiscard]] qint32 routeHash(const Route &route);
[[nodiscard]] QString routeText(const Route &route);
[[nodiscard]] std::string_view serialNameOf(const Route &route);
[[nodiscard]] const RouteDescriptor &routeDescriptor(const Route &route);
[[nodiscard]] size_t qHash(const Route &route, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const Route &route);

// The route the centre tab opens for the action.
[[nodiscard]] Route centerRoute(CenterAction action);

// The record's fields as compact JSON, keys in declaration order; an object without fields writes
// "{}". Under Defaults::Omit a field equal to its default is left out.
[[nodiscard]] QString encodeRoute(const Route &route,
                                  platform::json::Defaults defaults = platform::json::Defaults::Omit);

// The route of that serial name built from its fields, given in any order; a missing field takes its
// default. Strict, since route values only ever come from the system itself: an unknown serial name, a
// missing required field, a key the type does not declare or a value of the wrong kind fail with a
// JsonDecodingError that names it.
[[nodiscard]] Route decodeRoute(std::string_view serialName, const QString &fields);

template <RouteType T> [[nodiscard]] T decodeRoute(const QString &fields)
{
    return std::get<T>(decodeRoute(T::serialName, fields));
}

} // namespace vintari
