// How screens report usage without ever interrupting the user: `track` sends one named event and
// `extraOf` builds the extra values an event carries. Neither passes a failure to its caller.
#pragma once

#include "data/model/IsOptional.h"
#include "platform/json/JsonCodec.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vintari {

class AppDependencies;

namespace detail {

// A value as an extra: none for an absent value, numbers and Booleans as themselves, JSON as it is,
// an enum value by its name, anything else as its text.
template <class T> std::optional<platform::json::Json> extraValue(const T &value)
{
    using platform::json::Json;
    if constexpr (std::is_same_v<T, std::nullopt_t> || std::is_same_v<T, std::nullptr_t>)
        return std::nullopt;
    else if constexpr (IsOptional<T>::value)
        return value ? extraValue(*value) : std::nullopt;
    else if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T>)
        return Json(value);
    else if constexpr (std::is_enum_v<T>)
        return platform::json::toJson(value, platform::json::Defaults::Write);
    else if constexpr (std::is_convertible_v<const T &, std::string_view>)
        return Json(std::string(std::string_view(value)));
    else
        return Json(QString(value).toStdString());
}

} // namespace detail

// One named value of `extraOf`.
struct Extra {
    template <class T>
    Extra(QString name, const T &value) : name(std::move(name)), value(detail::extraValue(value))
    {
    }

    QString name;
    std::optional<platform::json::Json> value;
};

// The extras as one JSON object in the order the names first came: absent values are left out, and
// a repeated name takes the later value in the place of the first. Pure; any thread may call it.
[[nodiscard]] platform::json::Json extraOf(std::initializer_list<Extra> extras);

// Sends one event through the process-wide container's analytics client, at once on the calling
// thread. Any failure, also of building the client, is swallowed; the next call tries again.
// `extra` is an `extraOf` object, or null for none.
void track(const QString &name, const std::optional<QString> &screen = std::nullopt,
           const platform::json::Json &extra = nullptr);
// The same through that container's client.
void track(AppDependencies &container, const QString &name,
           const std::optional<QString> &screen = std::nullopt, const platform::json::Json &extra = nullptr);

} // namespace vintari
