// One record of a fatal failure, kept in a file so that the next start can send it, and the two
// handlers that write it: the native handler of uncaught exceptions and the C++ runtime's terminate
// hook.
#pragma once

#include <QString>

#include <optional>

namespace vintari {

// Installs both handlers, replacing whatever was installed before; once per process, later calls do
// nothing. Main thread.
void installAnalyticsCrashHandler();

// Writes the record to the crash file atomically, replacing an earlier one. Without a Documents folder
// nothing is written; a failed write leaves no trace.
void saveCrashRecord(const QString &json);

// The stored record, removing the file whether or not it could be read; none when there is no file or
// it is not UTF-8.
[[nodiscard]] std::optional<QString> takeCrashRecord();

} // namespace vintari
