/*
 * Splits the stored text of a list into separate JSON elements and joins them again, so that
 * readStoredList and editStoredList can judge each element by itself.
 */
#include "data/repository/StoredList.h"

namespace vintari::detail {

std::optional<QList<platform::json::Json>> storedElements(bool present, const std::optional<QString> &text)
{
    if (!present)
        return QList<platform::json::Json>();
    // The key is present but gives no text, so it holds another kind of value, which must not pass
    // for an empty list.
    if (!text)
        return std::nullopt;
    platform::json::Json parsed;
    try {
        parsed = platform::json::parse(*text);
    } catch (const platform::IllegalArgument &) {
        return std::nullopt;
    }
    if (!parsed.is_array())
        return std::nullopt;
    QList<platform::json::Json> elements;
    elements.reserve(static_cast<qsizetype>(parsed.size()));
    for (platform::json::Json &element : parsed)
        elements.append(std::move(element));
    return elements;
}

QString arrayText(const QList<platform::json::Json> &elements)
{
    // Starting from an array makes an empty list come out as [] and not null.
    platform::json::Json array = platform::json::Json::array();
    for (const platform::json::Json &element : elements)
        array.push_back(element);
    return platform::json::dump(array);
}

} // namespace vintari::detail
