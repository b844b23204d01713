// What every record and enum of the model shares: entry-name tables of the enums, hashes of optional
// values and maps, and the debug text form "Name(field=value, ...)" read from a gadget's properties.
#pragma once

#include "platform/failures/Failures.h"
#include "platform/json/JsonFields.h"

#include <QDebug>
#include <QHashFunctions>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace vintari {

// Specialised for every enum of the model: `typeName` and the entry `names` in declaration order
// (entries are numbered from 0 in that order).
template <class E> struct EnumNames;

template <class E>
concept ModelEnum = std::is_enum_v<E> && requires
{
    EnumNames<E>::typeName;
    EnumNames<E>::names;
};

// Every entry in declaration order.
template <ModelEnum E> constexpr auto enumEntries()
{
    constexpr std::size_t count = EnumNames<E>::names.size();
    std::array<E, count> entries{};
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = static_cast<E>(i);
    }
    return entries;
}

template <ModelEnum E> [[nodiscard]] QString enumName(E value)
{
    const auto index = static_cast<std::size_t>(value);
    if (index >= EnumNames<E>::names.size()) {
        return QString::number(index);
    }
    const std::string_view name = EnumNames<E>::names[index];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The entry whose name is exactly the text (letter case counts), or absence.
template <ModelEnum E> [[nodiscard]] std::optional<E> enumFromName(QStringView name)
{
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        const std::string_view entry = EnumNames<E>::names[i];
        if (name == QLatin1String(entry.data(), static_cast<qsizetype>(entry.size()))) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The entry whose name is exactly the text; any other text is an IllegalArgument.
template <ModelEnum E> [[nodiscard]] E enumValueOf(QStringView name)
{
    if (const std::optional<E> entry = enumFromName<E>(name)) {
        return *entry;
    }
    throw platform::IllegalArgument(QStringLiteral("No %1 entry named \"%2\"")
                                        .arg(QLatin1String(EnumNames<E>::typeName), name.toString()));
}

template <ModelEnum E> [[nodiscard]] size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<std::underlying_type_t<E>>(value), seed);
}

template <ModelEnum E> QDebug operator<<(QDebug debug, E value)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(value);
    return debug;
}

// Hashes of field kinds Qt has no qHash for, and of any other field through its qHash.
template <class T> [[nodiscard]] size_t hashOf(const T &value, size_t seed = 0)
{
    // The model's own qHash overloads would otherwise hide Qt's for plain numbers.
    using ::qHash;
    return qHash(value, seed);
}

template <class K, class V> [[nodiscard]] size_t hashOf(const QMap<K, V> &map, size_t seed = 0)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        seed = qHashMulti(seed, it.key(), it.value());
    }
    return seed;
}

template <class T> [[nodiscard]] size_t hashOf(const std::optional<T> &value, size_t seed = 0)
{
    return value ? hashOf(*value, ::qHash(true, seed)) : ::qHash(false, seed);
}

// An optional field as QML and the debug form see it: the value, or an invalid QVariant.
template <class T> [[nodiscard]] QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// An optional closed family as QML sees it: its current case, whose properties QML can read, or an
// invalid QVariant.
template <class Family> [[nodiscard]] QVariant caseOf(const std::optional<Family> &value)
{
    if (!value)
        return {};
    return std::visit([](const auto &known) { return QVariant::fromValue(known); },
                      static_cast<const typename Family::variant &>(*value));
}

// The way back from QML: the family whose case the QVariant holds; none for an invalid QVariant or a
// value of any other type.
template <class Family> [[nodiscard]] std::optional<Family> familyOfCase(const QVariant &value)
{
    using Cases = typename Family::variant;
    std::optional<Family> family;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using Case = std::variant_alternative_t<I, Cases>;
                if (!family && value.metaType() == QMetaType::fromType<Case>())
                    family.emplace(value.value<Case>());
            }(),
            ...);
    }(std::make_index_sequence<std::variant_size_v<Cases>>{});
    return family;
}

// "Name(field=value, ...)" over the gadget's properties in declaration order. The name defaults to
// the gadget's class name without its namespace.
QDebug debugGadget(QDebug debug, const QMetaObject &meta, const void *gadget, const char *name = nullptr);

template <class T> QDebug debugRecord(QDebug debug, const T &record, const char *name = nullptr)
{
    return debugGadget(std::move(debug), T::staticMetaObject, &record, name);
}

// The entries as pairs of value and name, the form the JSON codec reads.
template <ModelEnum E> constexpr auto enumEntryNames()
{
    constexpr std::size_t count = EnumNames<E>::names.size();
    std::array<std::pair<E, std::string_view>, count> entries{};
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = {static_cast<E>(i), EnumNames<E>::names[i]};
    }
    return entries;
}

} // namespace vintari

// The model's enums are written by their entry names.
template <vintari::ModelEnum E> struct platform::json::EnumNames<E> {
    static constexpr auto entries = vintari::enumEntryNames<E>();
};
