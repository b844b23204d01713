/*
 * Finds a program's folder and the resource files in it, looking at the disk on each call. The
 * main bundle is worked out afresh each time, from the folder a test has set or else from the
 * running executable, so a bundle already handed out keeps its old path. URL lookups go through
 * the path lookup, so both find the same files.
 */
#include "NSBundle.h"

#include "platform/ios/foundation/FoundationTesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace ios {

namespace {

QMutex mutex;
QString repointedPath;

QString executableFolder()
{
    // Qt can tell the folder only once an application object exists; before that the
    // /proc/self/exe link is resolved.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

NSBundle NSBundle::mainBundle()
{
    {
        QMutexLocker lock(&mutex);
        if (!repointedPath.isEmpty())
            return NSBundle(repointedPath);
    }
    return NSBundle(executableFolder());
}

std::optional<NSBundle> NSBundle::bundleWithPath(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.isDir())
        return std::nullopt;
    return NSBundle(QDir::cleanPath(folder.absoluteFilePath()));
}

std::optional<QString> NSBundle::pathForResource(const QString &name, const QString &type) const
{
    // "embedded" with type "mobileprovision" gives embedded.mobileprovision; with an empty type,
    // plain "embedded", without a dot.
    const QString file = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    const QString path = path_ + QLatin1Char('/') + file;
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

std::optional<NSURL> NSBundle::URLForResource(const QString &name, const QString &extension) const
{
    const std::optional<QString> path = pathForResource(name, extension);
    if (!path)
        return std::nullopt;
    return NSURL::fileURLWithPath(*path);
}

namespace testing {

void setMainBundlePath(const QString &path)
{
    QMutexLocker lock(&mutex);
    repointedPath = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace testing

} // namespace ios
