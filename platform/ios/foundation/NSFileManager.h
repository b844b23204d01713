// Foundation's file manager: the sandbox's standard folders, files, and the application-group
// containers that a program's provisioning profile entitles it to.
#pragma once

#include "platform/ios/foundation/NSError.h"
#include "platform/ios/foundation/NSURL.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ios {

class NSBundle;

enum class NSSearchPathDirectory { NSDocumentDirectory, NSCachesDirectory };
enum class NSSearchPathDomainMask { NSUserDomainMask, NSLocalDomainMask, NSSystemDomainMask };

using enum NSSearchPathDirectory;
using enum NSSearchPathDomainMask;

// The identifier a program without a provisioning profile is entitled to.
inline const QString builtInApplicationGroup = QStringLiteral("group.su.korvel.vintari");

// The application groups that the provisioning profile "embedded.mobileprovision" of `program`
// entitles: the strings of the array under the application-groups key. A missing or unreadable
// profile gives the built-in group; tests may replace the whole answer.
[[nodiscard]] QStringList entitledApplicationGroups(const NSBundle &program);

class NSFileManager {
public:
    [[nodiscard]] static NSFileManager &defaultManager();

    // The folder's URL in the sandbox, whether or not the folder exists now; empty outside the user
    // domain.
    [[nodiscard]] QList<NSURL> URLsForDirectory(NSSearchPathDirectory directory,
                                                NSSearchPathDomainMask domains) const;
    // As above; `create` makes the folder first, and none (with the reason in `error`) is answered
    // when that fails. The URL argument is not read.
    [[nodiscard]] std::optional<NSURL> URLForDirectory(NSSearchPathDirectory directory,
                                                       NSSearchPathDomainMask domain,
                                                       const std::optional<NSURL> &appropriateForURL,
                                                       bool create, NSErrorOut error = nullptr) const;

    [[nodiscard]] bool fileExistsAtPath(const QString &path) const;
    // Removes a file, or a folder with everything in it.
    bool removeItemAtPath(const QString &path, NSErrorOut error = nullptr) const;

    // The folder of the application group, created when first asked for, for a group that the
    // running program's own profile (in its main bundle) entitles; none for any other identifier,
    // "" included. The answer ends in "/".
    [[nodiscard]] std::optional<NSURL>
    containerURLForSecurityApplicationGroupIdentifier(const QString &groupIdentifier) const;
    // The same for the program whose bundle is `program` (a plug-in that the host loaded).
    [[nodiscard]] std::optional<NSURL>
    containerURLForSecurityApplicationGroupIdentifier(const QString &groupIdentifier,
                                                      const NSBundle &program) const;

private:
    NSFileManager() = default;
};

} // namespace ios
