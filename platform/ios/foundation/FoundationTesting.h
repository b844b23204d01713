// What the Foundation stand-in keeps for tests to read, and the hooks through which tests play the
// parts of the phone that a desktop lacks.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ios {
class NSException;
}

namespace ios::testing {

// One file write through Foundation, successful or not, with its moment in epoch milliseconds.
struct FileWrite {
    QString path;
    qint64 epochMillis = 0;
    bool succeeded = false;
};

// Every file write since the process started or the log was last cleared, oldest first.
[[nodiscard]] QList<FileWrite> fileWrites();
void clearFileWrites();

// Calls the hook on the writing thread after each file write through Foundation, successful or not,
// before the write returns: the bytes are in place, and the writer is held there as a disk slow to
// finish the write would hold it. An empty hook removes it.
void setAfterFileWrite(std::function<void(const QString &path)> hook);

// Replaces the application groups that the program's provisioning profile entitles; none restores
// the reading of the profile.
void setEntitledApplicationGroups(std::optional<QStringList> groups);

// Points the main bundle at another folder; an empty path restores the executable's folder.
void setMainBundlePath(const QString &path);

// Plays an Objective-C exception that nothing caught: calls the handler that
// NSSetUncaughtExceptionHandler installed, if any, on the calling thread.
void raiseUncaughtException(const NSException *exception);

} // namespace ios::testing
