/*
 * Carries out the operations on a route of whichever type by visiting the variant and handing the
 * held value to the template for its type. Those templates walk the type's field list, using the
 * hash and text helpers defined here for single fields. The centre tab's actions are mapped to
 * routes here too.
 */
#include "ui/navigation/Routes.h"

#include "data/model/RecordSupport.h"

namespace vintari {

namespace detail {

qint32 textHash(QStringView text)
{
    // Unsigned, because the product wraps on long texts and signed overflow is undefined. "AB"
    // gives 31 * 65 + 66 = 2081.
    quint32 hash = 0;
    for (const QChar unit : text)
        hash = 31 * hash + unit.unicode();
    return qint32(hash);
}

QString fieldText(const QString &value)
{
    return value;
}

QString fieldText(qint32 value)
{
    return QString::number(value);
}

QString fieldText(const std::optional<QString> &value)
{
    return value.value_or(QStringLiteral("null"));
}

} // namespace detail

QVariant NavigationRoute::fromValue() const
{
    return variantOf(from);
}

QVariant NavigationRoute::toValue() const
{
    return variantOf(to);
}

QVariant NavigationRoute::buildingValue() const
{
    return variantOf(building);
}

qint32 routeHash(const Route &route)
{
    // The held type matches the template overload exactly. A type that failed RouteType would
    // convert back to Route and make this call itself without end.
    return std::visit([](const auto &value) { return routeHash(value); }, route);
}

QString routeText(const Route &route)
{
    return std::visit([](const auto &value) { return routeText(value); }, route);
}

std::string_view serialNameOf(const Route &route)
{
    return std::visit([](const auto &value) { return std::remove_cvref_t<decltype(value)>::serialName; }, route);
}

const RouteDescriptor &routeDescriptor(const Route &route)
{
    return std::visit(
        [](const auto &value) -> const RouteDescriptor & {
            return routeDescriptor<std::remove_cvref_t<decltype(value)>>();
        },
        route);
}

size_t qHash(const Route &route, size_t seed) noexcept
{
    return ::qHash(routeHash(route), seed);
}

QDebug operator<<(QDebug debug, const Route &route)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << routeText(route);
    return debug;
}

Route centerRoute(CenterAction action)
{
    switch (action) {
    case CenterAction::TEACHER:
        return TeacherSearchRoute{};
    case CenterAction::ROOM:
        return RoomSearchRoute{};
    case CenterAction::CURRICULUM:
        return CurriculumRoute{};
    case CenterAction::EXAMS:
        return ExamScheduleRoute{};
    case CenterAction::COMPARE:
        return CompareScheduleRoute{};
    case CenterAction::APPEARANCE:
        return AppearanceRoute{};
    case CenterAction::NEWS:
        return NewsRoute{};
    }
    // Reached only by a number outside the enumerators, such as one cast from an integer.
    throw platform::IllegalArgument(QStringLiteral("No centre action numbered %1").arg(int(action)));
}

} // namespace vintari
