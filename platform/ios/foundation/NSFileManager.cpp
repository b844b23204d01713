/*
 * Maps Foundation's folder, file and application-group calls onto the sandbox's folders through
 * Qt. The standard folders lie under the sandbox root, while group containers lie under a separate
 * containers' root and are given out only for groups the program is entitled to. That list comes
 * from the test override if one is set, else from the provisioning profile in the program's
 * bundle, else from the built-in group. The override is the only state kept here, and a mutex
 * guards it.
 */
#include "NSFileManager.h"

#include "platform/ios/foundation/FoundationTesting.h"
#include "platform/ios/foundation/NSBundle.h"
#include "platform/ios/foundation/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

namespace ios {

namespace {

const QString errorDomain = QStringLiteral("NSCocoaErrorDomain");
const QLatin1String groupsKey("<key>com.apple.security.application-groups</key>");

QMutex entitledMutex;
std::optional<QStringList> entitledOverride;

QString folderOf(NSSearchPathDirectory directory)
{
    switch (directory) {
    case NSDocumentDirectory:
        return Sandbox::root() + QStringLiteral("/Documents");
    case NSCachesDirectory:
        return Sandbox::root() + QStringLiteral("/Library/Caches");
    }
    return {};
}

// The profile is a signed property list: its XML text sits in binary framing, so it is read as
// ISO Latin-1 and searched as text.
QStringList groupsInProfile(const QString &text)
{
    const qsizetype key = text.indexOf(groupsKey);
    if (key < 0)
        return {};
    // The anchor ties the match to the value right after the key, so a later key's strings are not
    // taken for groups. An <array> holding <string>a</string><string>b</string> fills capture 1
    // and yields a and b; a lone <string>a</string> fills capture 2 and yields a.
    static const QRegularExpression value(
        QStringLiteral(R"(\A\s*(?:<array>(.*?)</array>|<string>(.*?)</string>))"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = value.match(text.mid(key + groupsKey.size()));
    if (!match.hasMatch())
        return {};
    // A capture that took no part starts at -1, which tells an array from a lone string even when
    // the string is empty.
    if (match.capturedStart(2) >= 0)
        return {match.captured(2)};
    static const QRegularExpression element(QStringLiteral("<string>(.*?)</string>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList groups;
    for (const QRegularExpressionMatch &string : element.globalMatch(match.captured(1)))
        groups.append(string.captured(1));
    return groups;
}

// A group's identifier names a folder of the containers' root, and nothing beyond it.
bool isFolderName(const QString &identifier)
{
    // The identifier is appended to the containers' root as one path component: "group.a" passes,
    // while "../a" is refused for its slash and ".." by name.
    return !identifier.isEmpty() && identifier != QLatin1String(".") && identifier != QLatin1String("..") &&
           !identifier.contains(QLatin1Char('/')) && !identifier.contains(QChar(0));
}

} // namespace

// A missing or unopenable profile falls back to the built-in group, but a profile that is read and
// lacks the key entitles the program to no group at all. The lock covers only the copy of the
// override, not the file reading.
QStringList entitledApplicationGroups(const NSBundle &program)
{
    {
        QMutexLocker lock(&entitledMutex);
        if (entitledOverride)
            return *entitledOverride;
    }
    const std::optional<QString> profile =
        program.pathForResource(QStringLiteral("embedded"), QStringLiteral("mobileprovision"));
    if (!profile)
        return {builtInApplicationGroup};
    QFile file(*profile);
    if (!file.open(QIODevice::ReadOnly))
        return {builtInApplicationGroup};
    // Latin-1 maps each byte to one character, so the binary framing cannot upset the decoding of
    // the text around it.
    return groupsInProfile(QString::fromLatin1(file.readAll()));
}

NSFileManager &NSFileManager::defaultManager()
{
    static NSFileManager manager;
    return manager;
}

QList<NSURL> NSFileManager::URLsForDirectory(NSSearchPathDirectory directory,
                                             NSSearchPathDomainMask domains) const
{
    if (domains != NSUserDomainMask)
        return {};
    return {NSURL::fileURLWithPath(folderOf(directory) + QLatin1Char('/'))};
}

std::optional<NSURL> NSFileManager::URLForDirectory(NSSearchPathDirectory directory,
                                                    NSSearchPathDomainMask domain,
                                                    const std::optional<NSURL> &, bool create,
                                                    NSErrorOut error) const
{
    const QList<NSURL> urls = URLsForDirectory(directory, domain);
    if (urls.isEmpty()) {
        if (error)
            *error = NSError{errorDomain, 4, QStringLiteral("There is no such folder in this domain.")};
        return std::nullopt;
    }
    // Without `create` the URL comes back whether or not the folder exists. `error` is written
    // only on failure, so a report left from an earlier call survives a success.
    if (create && !QDir().mkpath(folderOf(directory))) {
        if (error)
            *error = NSError{errorDomain, 513, QStringLiteral("The folder could not be created.")};
        return std::nullopt;
    }
    return urls.first();
}

bool NSFileManager::fileExistsAtPath(const QString &path) const
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool NSFileManager::removeItemAtPath(const QString &path, NSErrorOut error) const
{
    const QFileInfo item(path);
    // isDir follows links, so a link to a folder is singled out and removed as a link; recursing
    // into it would delete the target's contents. A recursive removal that fails may already have
    // deleted part of the folder.
    const bool removed = item.isDir() && !item.isSymLink() ? QDir(path).removeRecursively()
                                                          : QFile::remove(path);
    if (!removed && error)
        *error = NSError{errorDomain, item.exists() ? 513 : 4,
                         item.exists() ? QStringLiteral("The item could not be removed.")
                                       : QStringLiteral("There is no such file.")};
    return removed;
}

std::optional<NSURL>
NSFileManager::containerURLForSecurityApplicationGroupIdentifier(const QString &groupIdentifier) const
{
    return containerURLForSecurityApplicationGroupIdentifier(groupIdentifier, NSBundle::mainBundle());
}

std::optional<NSURL>
NSFileManager::containerURLForSecurityApplicationGroupIdentifier(const QString &groupIdentifier,
                                                                 const NSBundle &program) const
{
    // The name is checked as well as the entitlement, since the list comes from profile text or a
    // test and may hold an unusable name, such as an empty one.
    if (!isFolderName(groupIdentifier) || !entitledApplicationGroups(program).contains(groupIdentifier))
        return std::nullopt;
    const QString folder = Sandbox::containersRoot() + QLatin1Char('/') + groupIdentifier;
    // The container is created on first request; mkpath also succeeds when it already exists, so
    // repeated calls give the same folder.
    if (!QDir().mkpath(folder))
        return std::nullopt;
    return NSURL::fileURLWithPath(folder + QLatin1Char('/'));
}

namespace testing {

void setEntitledApplicationGroups(std::optional<QStringList> groups)
{
    QMutexLocker lock(&entitledMutex);
    entitledOverride = std::move(groups);
}

} // namespace testing

} // namespace ios
