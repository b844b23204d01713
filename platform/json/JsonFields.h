// The field table through which a record declares its JSON form. Light on purpose: record headers
// include this, and only the code that reads or writes JSON includes JsonCodec.h.
#pragma once

#include <string_view>
#include <tuple>
#include <utility>

namespace platform::json {

enum class Presence {
    // The key must be present; a missing key fails the whole value. Always written, as null too.
    Required,
    // A missing key takes the member's initialiser in the record, which is also the value that the
    // writer leaves out under Defaults::Omit.
    Defaulted,
};

// Whether the writer leaves out defaulted fields equal to their defaults (the preferences store) or
// writes every key (files and codes read by other programs).
enum class Defaults { Omit, Write };

template <class Record, class Value> struct Field {
    std::string_view name;
    Value Record::*member;
    Presence presence;
};

template <class Record, class Value>
constexpr Field<Record, Value> required(std::string_view name, Value Record::*member)
{
    return {name, member, Presence::Required};
}

template <class Record, class Value>
constexpr Field<Record, Value> defaulted(std::string_view name, Value Record::*member)
{
    return {name, member, Presence::Defaulted};
}

// The fields of a record in declaration order, which is also the order of the written keys.
template <class... Fields> constexpr std::tuple<Fields...> fields(Fields... all)
{
    return {all...};
}

// Entry names of an enum that is not declared with Q_ENUM or Q_ENUM_NS, specialised beside the enum:
//   template<> struct platform::json::EnumNames<Weekday> {
//       static constexpr std::pair<Weekday, std::string_view> entries[] = {{Weekday::Mon, "MON"}, ...};
//   };
template <class Enum> struct EnumNames;

} // namespace platform::json
