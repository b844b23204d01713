// Keys of list rows, which must be unique although the names they come from may repeat.
#pragma once

#include <QSet>
#include <QString>

namespace vintari {

// The name itself the first time; a repeat gets its running number (" #2", " #3", ...), skipping any
// key already taken. The answer is added to `taken`.
[[nodiscard]] QString uniqueKey(QSet<QString> &taken, const QString &name);

} // namespace vintari
