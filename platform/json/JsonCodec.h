// Strict JSON reading and writing of records, on nlohmann::ordered_json. A record declares its form
// with a field table (JsonFields.h); this header turns the table into a reader and a writer:
//
//   struct Booking {
//       QString title;
//       QList<Seat> seats;
//       QList<QString> tags;                  // missing key: empty list (the initialiser)
//       std::optional<qint32> room;           // nullable; missing key: null
//       static auto jsonFields()
//       {
//           using namespace platform::json;
//           return fields(required("title", &Booking::title), required("seats", &Booking::seats),
//                         defaulted("tags", &Booking::tags), defaulted("room", &Booking::room));
//       }
//   };
//   using namespace platform::json;
//   auto booking = decode<Booking>(text);                 // throws JsonDecodingError
//   QString stored = encode(booking, Defaults::Omit);     // "tags" and "room" left out at defaults
//
// A case of a closed family (a std::variant of records) also declares its serial name,
// `static constexpr std::string_view jsonType = "...";`, written first as the "type" key.
//
// Reading is strict: a missing required key, a null where the type is not std::optional, a value of
// the wrong JSON kind, a number outside the integer type or with a fraction or exponent, an enum name
// that is no entry (case matters) and an unknown "type" fail the whole value with a
// JsonDecodingError naming the key's path ("days[2].lessons[0].type"). Unknown keys are ignored.
// A default fills a missing key, never a null. Writing is compact, keys in declaration order.
//
// Leaf types: bool, integers of any width (range-checked), double, QString, QDate (isoDateText),
// enums (Q_ENUM/Q_ENUM_NS or EnumNames), std::optional, QList, QMap<QString, V>, records and
// families. Another type joins by specialising JsonCodec<T> with `static Json write(const T &,
// Defaults)` and `static T read(const Json &, const Path &)`.
#pragma once

#include "platform/failures/Failures.h"
#include "platform/json/JsonFields.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QMetaEnum>
#include <QString>

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform::json {

using Json = nlohmann::ordered_json;

// Where a value sits in the document being read, kept on the stack and spelt out only for a failure.
class Path {
public:
    Path() = default;

    [[nodiscard]] Path key(std::string_view name) const { return Path(this, name, 0); }
    [[nodiscard]] Path index(std::size_t position) const { return Path(this, {}, position + 1); }

    // "days[2].lessons[0].type"; empty at the top level.
    [[nodiscard]] std::string text() const;

private:
    Path(const Path *parent, std::string_view name, std::size_t indexPlusOne)
        : m_parent(parent), m_name(name), m_indexPlusOne(indexPlusOne)
    {
    }

    const Path *m_parent = nullptr;
    std::string_view m_name;
    std::size_t m_indexPlusOne = 0;
};

[[noreturn]] void failMissing(const Path &path);
[[noreturn]] void failKind(const Path &path, const Json &found, std::string_view expected);
[[noreturn]] void failName(const Path &path, std::string_view what, const std::string &name);

template <class T> struct JsonCodec;

template <class T>
concept Record = requires
{
    T::jsonFields();
};

// An enum declared with Q_ENUM or Q_ENUM_NS.
template <class T>
concept QtEnum = std::is_enum_v<T> && bool(QtPrivate::IsQEnumHelper<T>::Value);

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires
{
    EnumNames<T>::entries;
};

template <class T>
concept FamilyCase = Record<T> && requires
{
    std::string_view(T::jsonType);
};

template <> struct JsonCodec<bool> {
    static Json write(bool value, Defaults) { return value; }
    static bool read(const Json &json, const Path &path)
    {
        if (!json.is_boolean())
            failKind(path, json, "a Boolean");
        return json.get<bool>();
    }
};

// nlohmann converts silently (1.5, true, 1e2 and 4294967297 all read as some int32), so the kind and
// the range are checked here; a number written with a fraction or an exponent is not an integer.
template <std::integral Integer>
requires(!std::same_as<Integer, bool>) struct JsonCodec<Integer> {
    static Json write(Integer value, Defaults) { return value; }
    static Integer read(const Json &json, const Path &path)
    {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (std::in_range<Integer>(value))
                return static_cast<Integer>(value);
        } else if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if (std::in_range<Integer>(value))
                return static_cast<Integer>(value);
        }
        failKind(path, json, description());
    }

private:
    static std::string description()
    {
        return std::string(std::is_signed_v<Integer> ? "a " : "an unsigned ") +
               std::to_string(8 * sizeof(Integer)) + "-bit integer";
    }
};

template <> struct JsonCodec<double> {
    static Json write(double value, Defaults);
    static double read(const Json &json, const Path &path);
};

template <> struct JsonCodec<QString> {
    static Json write(const QString &value, Defaults) { return value.toStdString(); }
    static QString read(const Json &json, const Path &path)
    {
        if (!json.is_string())
            failKind(path, json, "a text");
        return QString::fromStdString(json.get_ref<const std::string &>());
    }
};

template <> struct JsonCodec<QDate> {
    static Json write(const QDate &value, Defaults);
    static QDate read(const Json &json, const Path &path);
};

template <QtEnum Enum> struct JsonCodec<Enum> {
    static Json write(Enum value, Defaults)
    {
        const char *name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
        if (name == nullptr)
            throw IllegalArgument(std::string("no entry name for the value ") +
                                  std::to_string(static_cast<long long>(value)));
        return name;
    }
    static Enum read(const Json &json, const Path &path)
    {
        if (!json.is_string())
            failKind(path, json, "an entry name");
        // keyToValue would also accept "Scope::NAME"; only the exact entry name is a name here.
        const auto &name = json.get_ref<const std::string &>();
        const QMetaEnum meta = QMetaEnum::fromType<Enum>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (name == meta.key(i))
                return static_cast<Enum>(meta.value(i));
        }
        failName(path, "entry", name);
    }
};

template <NamedEnum Enum> struct JsonCodec<Enum> {
    static Json write(Enum value, Defaults)
    {
        for (const auto &[entry, name] : EnumNames<Enum>::entries) {
            if (entry == value)
                return std::string(name);
        }
        throw IllegalArgument(std::string("no entry name for the value ") +
                              std::to_string(static_cast<long long>(value)));
    }
    static Enum read(const Json &json, const Path &path)
    {
        if (!json.is_string())
            failKind(path, json, "an entry name");
        const auto &name = json.get_ref<const std::string &>();
        for (const auto &[entry, entryName] : EnumNames<Enum>::entries) {
            if (entryName == name)
                return entry;
        }
        failName(path, "entry", name);
    }
};

// Null is a value only where the type says so: a defaulted field given null reads as null.
template <class T> struct JsonCodec<std::optional<T>> {
    static Json write(const std::optional<T> &value, Defaults defaults)
    {
        return value ? JsonCodec<T>::write(*value, defaults) : Json(nullptr);
    }
    static std::optional<T> read(const Json &json, const Path &path)
    {
        if (json.is_null())
            return std::nullopt;
        return JsonCodec<T>::read(json, path);
    }
};

template <class T> struct JsonCodec<QList<T>> {
    static Json write(const QList<T> &values, Defaults defaults)
    {
        Json array = Json::array();
        for (const T &value : values)
            array.push_back(JsonCodec<T>::write(value, defaults));
        return array;
    }
    static QList<T> read(const Json &json, const Path &path)
    {
        if (!json.is_array())
            failKind(path, json, "an array");
        QList<T> values;
        values.reserve(static_cast<qsizetype>(json.size()));
        for (std::size_t i = 0; i < json.size(); ++i)
            values.append(JsonCodec<T>::read(json[i], path.index(i)));
        return values;
    }
};

// A map from free-form keys (device names, teacher keys) to values, written in key order.
template <class T> struct JsonCodec<QMap<QString, T>> {
    static Json write(const QMap<QString, T> &values, Defaults defaults)
    {
        Json object = Json::object();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            object[it.key().toStdString()] = JsonCodec<T>::write(it.value(), defaults);
        return object;
    }
    static QMap<QString, T> read(const Json &json, const Path &path)
    {
        if (!json.is_object())
            failKind(path, json, "an object");
        QMap<QString, T> values;
        for (const auto &[key, value] : json.items())
            values.insert(QString::fromStdString(key), JsonCodec<T>::read(value, path.key(key)));
        return values;
    }
};

namespace detail {

// The record's defaults: the value it holds when built with no arguments.
template <Record T> const T &defaultsOf()
{
    static const T defaults{};
    return defaults;
}

template <Record T> void writeFields(Json &object, const T &value, Defaults defaults)
{
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    const auto &member = value.*(field.member);
                    if (defaults == Defaults::Omit && field.presence == Presence::Defaulted &&
                        member == defaultsOf<T>().*(field.member))
                        return;
                    using Value = std::remove_cvref_t<decltype(member)>;
                    object[std::string(field.name)] = JsonCodec<Value>::write(member, defaults);
                }(),
                ...);
        },
        T::jsonFields());
}

template <Record T> T readFields(const Json &object, const Path &path)
{
    T value{};
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    const Path fieldPath = path.key(field.name);
                    const auto found = object.find(field.name);
                    if (found == object.end()) {
                        if (field.presence == Presence::Required)
                            failMissing(fieldPath);
                        return;
                    }
                    using Value = std::remove_cvref_t<decltype(value.*(field.member))>;
                    value.*(field.member) = JsonCodec<Value>::read(*found, fieldPath);
                }(),
                ...);
        },
        T::jsonFields());
    return value;
}

} // namespace detail

template <Record T> struct JsonCodec<T> {
    static Json write(const T &value, Defaults defaults)
    {
        Json object = Json::object();
        detail::writeFields(object, value, defaults);
        return object;
    }
    static T read(const Json &json, const Path &path)
    {
        if (!json.is_object())
            failKind(path, json, "an object");
        return detail::readFields<T>(json, path);
    }
};

// A closed family: "type" holds the case's serial name, first on writing, anywhere on reading.
template <FamilyCase... Cases> struct JsonCodec<std::variant<Cases...>> {
    using Family = std::variant<Cases...>;

    static Json write(const Family &value, Defaults defaults)
    {
        return std::visit(
            [&](const auto &item) {
                Json object = Json::object();
                object["type"] = std::string(std::remove_cvref_t<decltype(item)>::jsonType);
                detail::writeFields(object, item, defaults);
                return object;
            },
            value);
    }
    static Family read(const Json &json, const Path &path)
    {
        if (!json.is_object())
            failKind(path, json, "an object");
        const Path typePath = path.key("type");
        const auto type = json.find("type");
        if (type == json.end())
            failMissing(typePath);
        if (!type->is_string())
            failKind(typePath, *type, "a case name");
        const auto &name = type->template get_ref<const std::string &>();
        std::optional<Family> result;
        ((!result && name == std::string_view(Cases::jsonType)
              ? void(result.emplace(std::in_place_type<Cases>, detail::readFields<Cases>(json, path)))
              : void()),
         ...);
        if (!result)
            failName(typePath, "case", name);
        return std::move(*result);
    }
};

template <class T> Json toJson(const T &value, Defaults defaults)
{
    return JsonCodec<T>::write(value, defaults);
}

template <class T> T fromJson(const Json &json)
{
    return JsonCodec<T>::read(json, Path());
}

// Arrays and objects nested deeper than this make the text malformed: copying or writing such a value
// recurses once per level and would overflow the stack.
inline constexpr int maxNestingDepth = 512;

// What the reader makes of numbers. Parsed: numbers, and one too large for a double (1e400) fails
// the text. HugeAsWritten: numbers, but one too large for a double is kept as the text written, as a
// JSON text value. AsWritten: every number kept so ("-0", "1.50", "1E5" and "1e400" stay as they
// are), for readers that take a primitive's text as written; a number and a text with the same
// characters then read alike.
enum class Numbers { Parsed, HugeAsWritten, AsWritten };

// One JSON document; malformed text (comments, trailing commas, NaN, trailing garbage, broken UTF-8,
// nesting deeper than maxNestingDepth) fails with a JsonDecodingError, whatever `numbers` says.
Json parse(const QString &text, Numbers numbers = Numbers::Parsed);
Json parseUtf8(const QByteArray &text, Numbers numbers = Numbers::Parsed);

// The text of a primitive: a text value without its quotes, a number as written when the document was
// read with Numbers::AsWritten, true, false and null by their names. None for an array or an object.
std::optional<QString> primitiveText(const Json &value);

// A date as ISO 8601 writes it: "yyyy-MM-dd" for the years 1 to 9999, else the expanded form with a
// sign and at least five digits of the astronomical year ("+10000-01-01"; "0000" is 1 BC).
QString isoDateText(const QDate &date);
// The date of such a text; invalid when the text is no such form or names no real day.
QDate readIsoDate(QStringView text);

// Compact text: no indentation, no spaces between tokens.
QString dump(const Json &json);
// The same text as UTF-8 bytes, without a detour through UTF-16 (files written for other programs).
QByteArray dumpUtf8(const Json &json);

template <class T> T decode(const QString &text)
{
    return fromJson<T>(parse(text));
}

template <class T> QString encode(const T &value, Defaults defaults)
{
    return dump(toJson(value, defaults));
}

} // namespace platform::json
