// What the start-up programs measure: the milliseconds from the process's start to the first swapped
// frame that shows their content, the resident memory a while later, and whether a web engine process
// runs.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace startup {

// Milliseconds since the process started, from its start time in /proc/self/stat (clock ticks since
// boot) and the time since boot now.
inline double millisSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Field 22 of the file, the start time, is the 20th after the name.
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Whether a web engine helper runs among this process's children.
inline bool webEngineProcessRuns()
{
    const QByteArray self = QByteArray::number(qint64(getpid()));
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QByteArray name = text.mid(text.indexOf('(') + 1, text.lastIndexOf(')') - text.indexOf('(') - 1);
        const QByteArray parent = text.mid(text.lastIndexOf(')') + 2).split(' ').value(1);
        if (parent == self && name.startsWith("QtWebEngine"))
            return true;
    }
    return false;
}

// On the first swapped frame after which `shows` holds: prints the time to it, then two seconds later
// the resident memory (and, when asked, the web engine check) and quits. Without `shows`, the first
// frame counts.
inline void reportStartup(QQuickWindow *window, bool checkWebEngine, std::function<bool()> shows = {})
{
    // The render thread may have queued further frames before the first report disconnects.
    auto reported = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        if (*reported || (shows && !shows()))
            return;
        *reported = true;
        QObject::disconnect(*connection);
        std::printf("first_frame_ms=%.1f\n", millisSinceProcessStart());
        std::fflush(stdout);
        QTimer::singleShot(2000, window, [checkWebEngine] {
            std::printf("rss_kb=%ld\n", residentKilobytes());
            if (checkWebEngine)
                std::printf("webengine_process=%d\n", int(webEngineProcessRuns()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace startup
