// The one way the system trims, lower-cases, splits and reads numbers from text. Qt's own helpers
// differ in small ways (QString::trimmed has another space set, toInt skips spaces), so rules use these.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace vintari {

// U+0009–U+000D, U+001C–U+0020, U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
[[nodiscard]] bool isTrimmable(char16_t c);

// The text without trimmable characters at both ends (trimStart: at the start only).
[[nodiscard]] QString trimText(QStringView text);
[[nodiscard]] QStringView trimView(QStringView text);
[[nodiscard]] QString trimStart(QStringView text);

// Unicode lower case, the same on every machine whatever its locale.
[[nodiscard]] QString lowerText(QStringView text);

// The text with its first character (a whole surrogate pair) in Unicode upper case, the rest as it is.
[[nodiscard]] QString upperFirst(QStringView text);

// The pieces between the separators, empty pieces kept: "a--b" split at "-" gives "a", "", "b".
// With several separators, each position takes the first of them, in the order given, found there.
[[nodiscard]] QStringList splitText(QStringView text, QStringView separator);
[[nodiscard]] QStringList splitText(QStringView text, std::initializer_list<QStringView> separators);

// A base-10 whole number with an optional leading "+" or "-"; absent for an empty text, any other
// character (spaces included) or a value out of range.
[[nodiscard]] std::optional<qint32> readInt32(QStringView text);
[[nodiscard]] std::optional<qint64> readInt64(QStringView text);

// An address with every "/" at its end removed, so that a path can be appended to it.
[[nodiscard]] QString withoutTrailingSlashes(QString address);

} // namespace vintari
