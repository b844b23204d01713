// Readable failure messages for the model's values: enums by entry name, records and texts by their
// debug form.
#pragma once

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
