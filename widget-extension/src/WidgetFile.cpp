/*
 * Decodes the JSON bytes of a widget file into a Snapshot and gives its records hashing and debug
 * output. parseSnapshot parses the text, then walks down the tree through small readers, which
 * return a checked value or end in refuse. The exception thrown there abandons the whole decoding,
 * and decodeSnapshot turns it into an empty optional. The place of each value is built on the way
 * down, so a refusal can name it. Keys that no reader asks for are ignored.
 */
#include "WidgetFile.h"

#include <QHashFunctions>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vintari::widget {

namespace {

using Json = nlohmann::json;

// Every reader below gets the place of its value in the file, only to name it when the value is refused.
[[noreturn]] void refuse(const QString &where, const char *rule)
{
    // An empty place means the root, so a broken root reads "file: not an object" and a missing
    // colour "light.primary: missing".
    throw WidgetFileError((where.isEmpty() ? QStringLiteral("file") : where).toStdString() + ": " + rule);
}

QString member(const QString &where, std::string_view key)
{
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return where.isEmpty() ? name : where + u'.' + name;
}

const Json &object(const Json &value, const QString &where)
{
    // Each record passes this check before its keys are looked up. On a non-object find() gives
    // end(), so a wrong type would otherwise be reported as a missing key.
    if (!value.is_object()) {
        refuse(where, "not an object");
    }
    return value;
}

// The value of a required key; missing and null are the same refusal.
const Json &required(const Json &record, std::string_view key, const QString &where)
{
    // find() is used because operator[] on a const object is undefined for an absent key. The
    // reference returned points into the parsed tree and is valid as long as the root in
    // parseSnapshot.
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        refuse(member(where, key), "missing");
    }
    return *found;
}

QString textOf(const Json &value, const QString &where)
{
    if (!value.is_string()) {
        refuse(where, "not a string");
    }
    // An empty string is accepted; get_ref reads the text in place without copying it first.
    return QString::fromStdString(value.get_ref<const std::string &>());
}

QString text(const Json &record, std::string_view key, const QString &where)
{
    return textOf(required(record, key, where), member(where, key));
}

std::optional<QString> optionalText(const Json &record, std::string_view key, const QString &where)
{
    const auto found = record.find(key);
    // Absent and null both mean none, but a value of another type is still refused.
    if (found == record.end() || found->is_null()) {
        return std::nullopt;
    }
    return textOf(*found, member(where, key));
}

// Any number with an integral value in the signed 64-bit range: 1.0 is 1, 1.5 and 2^63 are refused.
qint64 integer(const Json &record, std::string_view key, const QString &where)
{
    const Json &value = required(record, key, where);
    // Unsigned has to be tested first, because is_number_integer() is true for unsigned numbers
    // too. 9223372036854775808, one above the maximum, fails the bound here and falls through to
    // the refusal; the branch below would wrap it to a negative number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return static_cast<qint64>(number);
        }
    } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 itself is out of range; every double below it converts exactly.
        if (std::trunc(number) == number && number >= -0x1p63 && number < 0x1p63) {
            return static_cast<qint64>(number);
        }
    }
    refuse(member(where, key), "not an integer in the signed 64-bit range");
}

bool boolean(const Json &record, std::string_view key, const QString &where)
{
    const Json &value = required(record, key, where);
    // Nothing is converted: 0, 1 and "true" are refused.
    if (!value.is_boolean()) {
        refuse(member(where, key), "not true or false");
    }
    return value.get<bool>();
}

template <class Read> auto list(const Json &record, std::string_view key, const QString &where, Read read)
{
    const Json &value = required(record, key, where);
    const QString place = member(where, key);
    if (!value.is_array()) {
        refuse(place, "not an array");
    }
    // The item type is what `read` returns, so passing lesson gives a QList<Lesson>; the call
    // inside decltype is not executed. An empty array gives an empty list.
    QList<decltype(read(value, place))> items;
    items.reserve(static_cast<qsizetype>(value.size()));
    for (std::size_t i = 0; i < value.size(); ++i) {
        // For lessons inside "entries[2]" the first item's place is "entries[2].lessons[0]".
        const QString itemPlace = place + u'[' + QString::number(i) + u']';
        items.append(read(object(value[i], itemPlace), itemPlace));
    }
    return items;
}

Palette palette(const Json &record, std::string_view key, const QString &where)
{
    const QString place = member(where, key);
    const Json &value = object(required(record, key, where), place);
    return Palette{
        .primary = integer(value, "primary", place),
        .secondary = integer(value, "secondary", place),
        .surface = integer(value, "surface", place),
        .onSurface = integer(value, "onSurface", place),
        .onSurfaceVariant = integer(value, "onSurfaceVariant", place),
        .primaryContainer = integer(value, "primaryContainer", place),
        .onPrimaryContainer = integer(value, "onPrimaryContainer", place),
    };
}

Lesson lesson(const Json &value, const QString &where)
{
    // Braced initialisers run in the order written, so with both time and room missing it is time
    // that gets reported.
    return Lesson{
        .time = text(value, "time", where),
        .subject = text(value, "subject", where),
        .room = text(value, "room", where),
        .teacher = text(value, "teacher", where),
        .startAt = integer(value, "startAt", where),
        .endAt = integer(value, "endAt", where),
    };
}

Entry entry(const Json &value, const QString &where)
{
    // focus is taken as it stands, even beyond the lessons; focusedIndex checks it against the
    // list when it is used.
    return Entry{
        .at = integer(value, "at", where),
        .day = text(value, "day", where),
        .week = text(value, "week", where),
        .lessons = list(value, "lessons", where, lesson),
        .focus = integer(value, "focus", where),
        .ongoing = boolean(value, "ongoing", where),
        .message = optionalText(value, "message", where),
        .detail = optionalText(value, "detail", where),
    };
}

// A QString is printed in quotes and this literal without, so a text "null" and no text look
// different. The QDebug copy shares its stream with the caller's, which lets the caller go on
// writing to the result.
QDebug optionalDebug(QDebug debug, const std::optional<QString> &text)
{
    if (text) {
        debug << *text;
    } else {
        debug << "null";
    }
    return debug;
}

} // namespace

Snapshot parseSnapshot(QByteArrayView bytes)
{
    // The last two arguments mean no parser callback and no exceptions: a syntax error or empty
    // input gives a discarded value, which is then refused like any other broken rule.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) {
        refuse({}, "not JSON");
    }
    object(root, {});
    const QString top;
    return Snapshot{
        .group = text(root, "group", top),
        .nowLabel = text(root, "nowLabel", top),
        .nextLabel = text(root, "nextLabel", top),
        .light = palette(root, "light", top),
        .dark = palette(root, "dark", top),
        .entries = list(root, "entries", top, entry),
    };
}

std::optional<Snapshot> decodeSnapshot(QByteArrayView bytes)
{
    try {
        return parseSnapshot(bytes);
    } catch (const WidgetFileError &) {
        return std::nullopt;
    }
}

// A new member joins the defaulted == by itself but has to be added to the hash by hand. Left out,
// equal records still hash alike, but records differing just there collide.
size_t qHash(const Palette &palette, size_t seed)
{
    return qHashMulti(seed, palette.primary, palette.secondary, palette.surface, palette.onSurface,
                      palette.onSurfaceVariant, palette.primaryContainer, palette.onPrimaryContainer);
}

size_t qHash(const Lesson &lesson, size_t seed)
{
    return qHashMulti(seed, lesson.time, lesson.subject, lesson.room, lesson.teacher, lesson.startAt,
                      lesson.endAt);
}

size_t qHash(const Entry &entry, size_t seed)
{
    // has_value() is hashed beside the text, so no message and an empty message feed different
    // input. The result then seeds the hash of the lessons, whose order counts.
    seed = qHashMulti(seed, entry.at, entry.day, entry.week, entry.focus, entry.ongoing,
                      entry.message.has_value(), entry.message.value_or(QString()), entry.detail.has_value(),
                      entry.detail.value_or(QString()));
    return qHashRange(entry.lessons.begin(), entry.lessons.end(), seed);
}

size_t qHash(const Snapshot &snapshot, size_t seed)
{
    seed = qHashMulti(seed, snapshot.group, snapshot.nowLabel, snapshot.nextLabel, snapshot.light,
                      snapshot.dark);
    return qHashRange(snapshot.entries.begin(), snapshot.entries.end(), seed);
}

QDebug operator<<(QDebug debug, const Palette &palette)
{
    // Restores the caller's spacing and number base on return; without it, numbers printed later
    // would stay in hexadecimal.
    QDebugStateSaver saver(debug);
    debug.nospace() << Qt::hex << "Palette(primary=" << palette.primary << ", secondary=" << palette.secondary
                    << ", surface=" << palette.surface << ", onSurface=" << palette.onSurface
                    << ", onSurfaceVariant=" << palette.onSurfaceVariant
                    << ", primaryContainer=" << palette.primaryContainer
                    << ", onPrimaryContainer=" << palette.onPrimaryContainer << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Lesson &lesson)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Lesson(time=" << lesson.time << ", subject=" << lesson.subject
                    << ", room=" << lesson.room << ", teacher=" << lesson.teacher
                    << ", startAt=" << lesson.startAt << ", endAt=" << lesson.endAt << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Entry &entry)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Entry(at=" << entry.at << ", day=" << entry.day << ", week=" << entry.week
                    << ", lessons=" << entry.lessons << ", focus=" << entry.focus
                    << ", ongoing=" << entry.ongoing << ", message=";
    optionalDebug(debug, entry.message) << ", detail=";
    optionalDebug(debug, entry.detail) << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Snapshot &snapshot)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Snapshot(group=" << snapshot.group << ", nowLabel=" << snapshot.nowLabel
                    << ", nextLabel=" << snapshot.nextLabel << ", light=" << snapshot.light
                    << ", dark=" << snapshot.dark << ", entries=" << snapshot.entries << ')';
    return debug;
}

} // namespace vintari::widget
