#include "Sandbox.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

#include <optional>

namespace ios {

namespace {

QMutex mutex;
std::optional<QString> rootPath;
std::optional<QString> containersPath;

QString prepared(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QDir().mkpath(clean + QStringLiteral("/Documents"));
    QDir().mkpath(clean + QStringLiteral("/tmp"));
    return clean;
}

} // namespace

QString Sandbox::root()
{
    QMutexLocker lock(&mutex);
    if (!rootPath)
        rootPath = prepared(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return *rootPath;
}

void Sandbox::setRoot(const QString &path)
{
    const QString clean = prepared(path);
    QMutexLocker lock(&mutex);
    rootPath = clean;
}

QString Sandbox::containersRoot()
{
    QMutexLocker lock(&mutex);
    if (!containersPath)
        containersPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/vintari-app-groups");
    return *containersPath;
}

void Sandbox::setContainersRoot(const QString &path)
{
    QMutexLocker lock(&mutex);
    containersPath = QDir::cleanPath(QDir(path).absolutePath());
}

QString NSTemporaryDirectory()
{
    return Sandbox::root() + QStringLiteral("/tmp/");
}

} // namespace ios
