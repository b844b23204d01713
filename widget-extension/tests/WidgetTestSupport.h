// Readable failure messages for the extension's values: texts and instants as text, records in their
// debug form.
#pragma once

#include <QDateTime>
#include <QDebug>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime &instant, std::ostream *out)
{
    *out << instant.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

namespace vintari::widget {

template <class T>
requires requires(QDebug debug, const T &value)
{
    debug << value;
}
void PrintTo(const T &value, std::ostream *out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

} // namespace vintari::widget
