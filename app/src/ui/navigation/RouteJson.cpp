// Routes as the navigation layer stores them: a serial name and the record's fields as a JSON object.
#include "ui/navigation/Routes.h"

#include "platform/json/JsonCodec.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vintari {

using namespace platform::json;

QString encodeRoute(const Route &route, Defaults defaults)
{
    return std::visit([&](const auto &value) { return encode(value, defaults); }, route);
}

namespace {

// The field codec ignores keys a record does not declare; a route never carries one.
void checkKeys(const Json &json, const RouteDescriptor &descriptor)
{
    if (!json.is_object())
        return;
    for (const auto &[key, value] : json.items()) {
        const bool declared = std::any_of(descriptor.elements.cbegin(), descriptor.elements.cend(),
                                          [&](const RouteElement &element) { return element.name == key; });
        if (!declared)
            throw platform::JsonDecodingError("unknown key \"" + key + "\" in " + std::string(descriptor.serialName));
    }
}

template <RouteType T> std::optional<Route> readIfNamed(std::string_view serialName, const Json &json)
{
    if (serialName != T::serialName)
        return std::nullopt;
    checkKeys(json, routeDescriptor<T>());
    return Route(fromJson<T>(json));
}

template <class... Types> Route readRoute(std::string_view serialName, const Json &json, std::variant<Types...> *)
{
    std::optional<Route> route;
    ((route || (route = readIfNamed<Types>(serialName, json))), ...);
    if (!route)
        throw platform::JsonDecodingError("no route type is named \"" + std::string(serialName) + '"');
    return std::move(*route);
}

} // namespace

Route decodeRoute(std::string_view serialName, const QString &fields)
{
    return readRoute(serialName, parse(fields), static_cast<Route *>(nullptr));
}

} // namespace vintari
