/*
 * Reads text by one fixed set of rules: what counts as white space, how case changes, where pieces
 * split and which strings are numbers. The trimming functions share isTrimmable, so they agree on
 * what white space is. Both splitText overloads run one scanning loop, and readInt32 narrows what
 * readInt64 accepts. A text that isn't a number comes back as an absent value, not as zero, and no
 * function changes the caller's text.
 */
#include "data/model/TextRules.h"

#include <limits>

namespace vintari {

bool isTrimmable(char16_t c)
{
    return (c >= 0x0009 && c <= 0x000D) || (c >= 0x001C && c <= 0x0020) || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

QString trimText(QStringView text)
{
    // The copy owns its characters, so it may outlive the text it was cut from.
    return trimView(text).toString();
}

// The result points into the characters of the argument, which must stay alive while it is used.
// For a text of white space alone the first loop reaches the end, the second does nothing and the
// view is empty.
QStringView trimView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && isTrimmable(text[end - 1].unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

QString trimStart(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isTrimmable(text[begin].unicode())) {
        ++begin;
    }
    return text.sliced(begin).toString();
}

QString lowerText(QStringView text)
{
    // QString::toLower follows the Unicode tables alone; QLocale::toLower would follow the locale.
    return text.toString().toLower();
}

QString upperFirst(QStringView text)
{
    if (text.isEmpty()) {
        return QString();
    }
    const qsizetype first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    // The upper-case form is appended to, not written in place, because it can be longer than the
    // original: "ß" becomes "SS".
    return text.first(first).toString().toUpper().append(text.sliced(first));
}

QStringList splitText(QStringView text, QStringView separator)
{
    // The braces choose the overload with the separator list; without them this function would
    // call itself for ever.
    return splitText(text, {separator});
}

QStringList splitText(QStringView text, std::initializer_list<QStringView> separators)
{
    QStringList pieces;
    qsizetype pieceStart = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype matched = 0;
        for (QStringView separator : separators) {
            // An empty separator would match at each position without moving on, and a match
            // length of 0 already means that none was found.
            if (!separator.isEmpty() && text.sliced(at).startsWith(separator)) {
                matched = separator.size();
                break;
            }
        }
        if (matched == 0) {
            ++at;
            continue;
        }
        // For "a--b" split at "-", the match at 1 adds "a" and moves the piece start to 2, the
        // match at 2 adds an empty piece, and the rest after the loop is "b".
        pieces.append(text.sliced(pieceStart, at - pieceStart).toString());
        at += matched;
        pieceStart = at;
    }
    pieces.append(text.sliced(pieceStart).toString());
    return pieces;
}

std::optional<qint64> readInt64(QStringView text)
{
    qsizetype at = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        at = 1;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    // Accumulated as a negative number so that the most negative value reads too.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const int digit = c - u'0';
        // Tested before multiplying, since signed overflow is undefined. The division rounds
        // towards zero: after 922337203685477580 a digit 8 still fits and gives the lowest value,
        // while a digit 9 is refused.
        if (value < (lowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The lowest value has no positive counterpart: 9223372036854775808 reads only with a minus
    // sign.
    if (value == lowest) {
        return std::nullopt;
    }
    return -value;
}

std::optional<qint32> readInt32(QStringView text)
{
    const std::optional<qint64> value = readInt64(text);
    if (!value || *value < std::numeric_limits<qint32>::min() ||
        *value > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(*value);
}

QString withoutTrailingSlashes(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace vintari
