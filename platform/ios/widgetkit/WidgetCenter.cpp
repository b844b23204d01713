#include "WidgetCenter.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QMutex>
#include <QTimer>

#include <atomic>

namespace ios {

namespace {

std::atomic<int> reloadCount = 0;

QMutex serverNameMutex;
QString serverNameOverride;

QString hostServerName()
{
    QMutexLocker lock(&serverNameMutex);
    return serverNameOverride.isEmpty() ? widgetHostServerName : serverNameOverride;
}

// Runs on the application's thread, whose event loop carries the connection: the caller never waits
// for the host, and a host that accepts but never reads cannot hold a socket for long.
void sendReload(const QString &serverName)
{
    auto *socket = new QLocalSocket(QCoreApplication::instance());
    QObject::connect(socket, &QLocalSocket::connected, socket, [socket] {
        socket->write("reloadAllTimelines\n");
        socket->disconnectFromServer();
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->connectToServer(serverName, QIODevice::WriteOnly);
}

} // namespace

WidgetCenter &WidgetCenter::shared()
{
    static WidgetCenter center;
    return center;
}

void WidgetCenter::reloadAllTimelines()
{
    ++reloadCount;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [serverName = hostServerName()] { sendReload(serverName); }, Qt::QueuedConnection);
}

namespace testing {

int reloadAllTimelinesCount()
{
    return reloadCount.load();
}

void setWidgetHostServerName(const QString &name)
{
    QMutexLocker lock(&serverNameMutex);
    serverNameOverride = name;
}

} // namespace testing

} // namespace ios
