// Readable failure messages for the model's values: enums by entry name, records and texts by their
// debug form.
#pragma once

#include "data/model/ModelJson.h"
#include "data/model/RecordSupport.h"

#include <QDebug>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vintari {

template <ModelEnum E> void PrintTo(const E &value, std::ostream *out)
{
    *out << enumName(value).toStdString();
}

template <class T>
requires(!ModelEnum<T>) && requires(QDebug debug, const T &value)
{
    debug << value;
}
void PrintTo(const T &value, std::ostream *out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

} // namespace vintari

namespace vintari::test {

// A JSON text read as T; a text that does not read throws the decoding failure.
template <class T> T read(const char *text)
{
    return platform::json::decode<T>(QString::fromUtf8(text));
}

template <class T>
QString written(const T &value, platform::json::Defaults defaults = platform::json::Defaults::Omit)
{
    return platform::json::encode(value, defaults);
}

// Whether the text fails to read as T with the JSON decoding failure.
template <class T> bool failsToRead(const char *text)
{
    try {
        (void)read<T>(text);
    } catch (const platform::JsonDecodingError &) {
        return true;
    }
    return false;
}

} // namespace vintari::test
