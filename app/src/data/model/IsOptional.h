// Whether a type is a std::optional: the field tables and the analytics extras both treat an absent
// value apart from a present one.
#pragma once

#include <optional>
#include <type_traits>

namespace vintari::detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace vintari::detail
