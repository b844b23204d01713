// What the model's JSON forms need beyond the record field tables: the local date-time text and the
// closed families written with their "type". Include it wherever records are read or written.
#pragma once

#include "data/model/VeltTime.h"

#include "platform/json/JsonCodec.h"

#include <QDateTime>

#include <concepts>
#include <variant>

namespace platform::json {

// A wall-clock date-time (localDateTime): "2025-06-10T09:00", with ":ss" only when the seconds or
// the fraction are not zero and ".zzz" only when the fraction is not; read with or without them.
template <> struct JsonCodec<QDateTime> {
    static Json write(const QDateTime &value, Defaults);
    static QDateTime read(const Json &json, const Path &path);
};

// A family declared as a struct deriving from its std::variant (so that its cases can be spelt
// Family::Case, and built from the variant) reads and writes as that variant.
template <class T>
concept DerivedFamily = std::derived_from<T, typename T::variant> && !std::same_as<T, typename T::variant>;

template <DerivedFamily Family> struct JsonCodec<Family> {
    using Base = typename Family::variant;

    static Json write(const Family &value, Defaults defaults)
    {
        return JsonCodec<Base>::write(value, defaults);
    }
    static Family read(const Json &json, const Path &path)
    {
        return Family(JsonCodec<Base>::read(json, path));
    }
};

} // namespace platform::json
