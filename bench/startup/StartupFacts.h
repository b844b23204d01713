// What the start-up programs measure: the milliseconds from the process's start to the first swapped
// frame that shows their content, the resident memory a while later, and whether a web engine process
// runs or its libraries are loaded.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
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

// The CPU time of the whole process (every thread, user and system), in milliseconds.
inline double cpuMillis()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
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

// Whether the browser engine's library is mapped into this process.
inline bool webEngineLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// The items under `item`, itself included.
inline int countItems(const QQuickItem *item)
{
    int count = 1;
    for (const QQuickItem *child : item->childItems())
        count += countItems(child);
    return count;
}

// One step of the start: its time since the process started, the process's CPU time and its resident
// memory then, printed as <name>_ms, <name>_cpu_ms and <name>_kb.
inline void mark(const char *name)
{
    std::printf("%s_ms=%.1f\n%s_cpu_ms=%.1f\n%s_kb=%ld\n", name, millisSinceProcessStart(), name, cpuMillis(), name,
                residentKilobytes());
    std::fflush(stdout);
}

// Watches the window's frames, judging each by what was synchronised into it (read while the GUI thread
// waits in the synchronisation, so a frame is never credited with what the GUI thread made after it) and
// timing it at its swap: marks "frame" with the item count at the first frame of all, and "content" at
// the first frame after whose synchronisation `shows` held (without `shows`, the first frame); two
// seconds later prints the resident memory (and, when asked, the web engine checks) and quits.
inline void reportStartup(QQuickWindow *window, bool checkWebEngine, std::function<bool()> shows = {})
{
    struct Frames {
        std::mutex lock;
        int syncedItems = 0;
        bool syncedContent = false;
        bool firstSynced = false;
        bool firstRendered = false;
        bool firstSwapped = false;
        bool contentSwapped = false;
    };
    auto frames = std::make_shared<Frames>();
    // The steps of the first frame: the scene graph ready on the render thread, the first synchronisation
    // begun (the GUI thread's work for the frame done) and the frame rendered.
    QObject::connect(window, &QQuickWindow::sceneGraphInitialized, window, [] { mark("scene_graph"); },
                     Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [frames] {
            const std::lock_guard guard(frames->lock);
            if (!std::exchange(frames->firstRendered, true))
                mark("rendered");
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [frames, window, shows] {
            const int items = countItems(window->contentItem());
            const bool content = !shows || shows();
            // STARTUP_DUMP_ITEMS: the item tree of the first frame with content on stderr (type, name,
            // visibility, items below), to see what the first page makes.
            static bool dumped = false;
            if (content && !dumped && qEnvironmentVariableIsSet("STARTUP_DUMP_ITEMS")) {
                dumped = true;
                std::function<void(QQuickItem *, int)> dump = [&](QQuickItem *item, int depth) {
                    std::fprintf(stderr, "%*s%s %s v=%d n=%d\n", depth, "", item->metaObject()->className(),
                                 qPrintable(item->objectName()), item->isVisible(), countItems(item));
                    for (QQuickItem *child : item->childItems())
                        dump(child, depth + 1);
                };
                dump(window->contentItem(), 0);
            }
            const std::lock_guard guard(frames->lock);
            if (!std::exchange(frames->firstSynced, true))
                mark("synced");
            frames->syncedItems = items;
            frames->syncedContent = content;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [frames, window, checkWebEngine] {
            const std::lock_guard guard(frames->lock);
            if (!std::exchange(frames->firstSwapped, true)) {
                mark("frame");
                std::printf("frame_items=%d\n", frames->syncedItems);
            }
            if (!frames->syncedContent || std::exchange(frames->contentSwapped, true))
                return;
            mark("content");
            std::printf("content_items=%d\n", frames->syncedItems);
            std::fflush(stdout);
            QMetaObject::invokeMethod(window, [window, checkWebEngine] {
                QTimer::singleShot(2000, window, [checkWebEngine] {
                    std::printf("rss_kb=%ld\n", residentKilobytes());
                    if (checkWebEngine) {
                        std::printf("webengine_process=%d\n", int(webEngineProcessRuns()));
                        std::printf("webengine_library=%d\n", int(webEngineLibraryLoaded()));
                    }
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace startup
