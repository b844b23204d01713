// The lists a user builds by hand, each a JSON array under its own key, and the one rule by which all of
// them are read and rewritten so that nothing a user wrote is lost to a version that cannot read it.
#pragma once

#include "data/repository/StoredValues.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vintari {

// An element that cannot be read is kept and written back behind the readable ones; a value that is not
// a JSON array is never written over.
template <class T> struct StoredList {
    // The elements that decoded, in stored order.
    QList<T> items;
    // The elements that did not, as parsed, in stored order.
    QList<platform::json::Json> unreadable;
    // False when a value is stored under the key that is not a JSON array: it must stay as it is.
    bool intact = true;
};

// Reads one element; none when it does not decode.
template <class T> using ElementReader = std::optional<T> (*)(const platform::json::Json &);

template <class T> std::optional<T> readElement(const platform::json::Json &element)
{
    return repoJson.tryFromJson<T>(element);
}

namespace detail {

// The elements of the array stored under the key; an empty list when nothing is stored; none when the
// stored value is not the text of a JSON array (another kind of value included).
std::optional<QList<platform::json::Json>> storedElements(bool present, const std::optional<QString> &text);

QString arrayText(const QList<platform::json::Json> &elements);

} // namespace detail

template <class T, class Contents>
[[nodiscard]] StoredList<T> readStoredList(const Contents &contents, const platform::TextKey &key,
                                           ElementReader<T> read = &readElement<T>)
{
    const std::optional<QList<platform::json::Json>> elements =
        detail::storedElements(contents.contains(key.name), contents.get(key));
    StoredList<T> list;
    if (!elements) {
        list.intact = false;
        return list;
    }
    for (const platform::json::Json &element : *elements) {
        if (std::optional<T> item = read(element))
            list.items.append(std::move(*item));
        else
            list.unreadable.append(element);
    }
    return list;
}

// The stored text of a list: the records in their stored form, then the unreadable elements unchanged
// in content.
template <class T>
[[nodiscard]] QString storedListText(const QList<T> &items, const QList<platform::json::Json> &unreadable)
{
    QList<platform::json::Json> elements;
    elements.reserve(items.size() + unreadable.size());
    for (const T &item : items)
        elements.append(repoJson.toJson(item));
    elements.append(unreadable);
    return detail::arrayText(elements);
}

// One edit of a stored list, read, rule and write in one transaction of the store. The rule maps the
// readable elements to the new list, or to none to leave the stored text as it is. A failed commit
// reaches the caller; the store then holds what it held before.
template <class T, class Rule>
void editStoredList(platform::PreferencesStore &store, const platform::TextKey &key, Rule &&rule,
                    ElementReader<T> read = &readElement<T>)
{
    store.edit([&](platform::MutablePreferences &contents) {
        const StoredList<T> list = readStoredList<T>(contents, key, read);
        if (!list.intact)
            return;
        const std::optional<QList<T>> next = rule(list.items);
        if (next)
            contents.set(key, storedListText(*next, list.unreadable));
    });
}

} // namespace vintari
