// A child process for the launcher tests.
//   crash_probe thread <sandbox>: installs the crash handlers and lets a worker thread's exception go
//                                 uncaught.
//   crash_probe task <sandbox>:   the same with a task on the background pool that fails.
//   crash_probe launch [args...]: runs the main loop with the application's delegate the way main does,
//                                 on a sandbox of its own, prints what the key window shows once its
//                                 first page is drawn, then quits.
#include "QuickTestSupport.h"
#include "glue/PlatformValues.h"
#include "launcher/AppDelegate.h"
#include "launcher/CrashRecords.h"
#include "platform/async/Scope.h"
#include "platform/async/Task.h"
#include "platform/ios/foundation/Sandbox.h"
#include "platform/ios/uikit/UIKit.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace probe {

// Whether the browser engine's library is mapped into the process: it loads with the first web page.
bool browserEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class ReportingDelegate : public vintari::AppDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override
    {
        const bool answer = AppDelegate::applicationDidFinishLaunchingWithOptions(application, launchOptions);
        QQuickWindow *window = this->window()->quickWindow();
        auto reported = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this, answer, &application, reported] {
            QQuickWindow *shown = this->window()->quickWindow();
            // The page's title: a placeholder's, or the top bar's of a screen.
            QQuickItem *name = vintari::test::findVisibleItem(shown->contentItem(), QStringLiteral("placeholderTitle"));
            if (!name)
                name = vintari::test::findVisibleItem(shown->contentItem(), QStringLiteral("topBarTitle"));
            if (*reported || !name || name->property("text").toString().isEmpty())
                return;
            *reported = true;
            std::printf("answer=%d\n", int(answer));
            std::printf("key=%d\n", int(application.keyWindow() == this->window()));
            std::printf("size=%dx%d\n", shown->width(), shown->height());
            std::printf("visible=%d\n", int(shown->isVisible()));
            std::printf("title=%s\n", qPrintable(shown->title()));
            std::printf("shows=%s\n", name ? qPrintable(name->property("text").toString()) : "");
            std::printf("handlers=%d\n", int(vintari::platformValues().iosCrashHandlerInstalled));
            std::printf("arguments=%s\n", qPrintable(QCoreApplication::arguments().join(QLatin1Char(','))));
            std::printf("webengine=%d\n", int(browserEngineLoaded()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        });
        return answer;
    }
};

int launch(int argc, char **argv)
{
    // The probe's own name and its mode stand where the program's path is.
    vintari::LaunchArguments arguments(argc - 1, argv + 1);
    // A first launch: nothing stored.
    QTemporaryDir sandbox;
    ios::Sandbox::setRoot(sandbox.path());
    ios::Sandbox::setContainersRoot(sandbox.filePath(QStringLiteral("app-groups")));
    ios::registerApplicationDelegateClass<ReportingDelegate>();
    return ios::UIApplicationMain(arguments.argc(), arguments.argv(), std::nullopt,
                                  ios::NSStringFromClass<ReportingDelegate>());
}

int crash(int argc, char **argv, bool inTask)
{
    QCoreApplication application(argc, argv);
    ios::Sandbox::setRoot(QString::fromLocal8Bit(argv[2]));
    vintari::installAnalyticsCrashHandler();
    if (inTask) {
        platform::Scope scope(platform::backgroundExecutor());
        scope.launch([]() -> platform::Task<void> {
            throw std::runtime_error("the probe's task failed");
            co_return;
        });
        std::this_thread::sleep_for(std::chrono::seconds(10));
    } else {
        std::thread([] { throw std::runtime_error("the probe's worker failed"); }).join();
    }
    std::fprintf(stderr, "The failure did not end the process\n");
    return 3;
}

} // namespace probe

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "launch") == 0)
        return probe::launch(argc, argv);
    if (argc > 2 && (std::strcmp(mode, "thread") == 0 || std::strcmp(mode, "task") == 0))
        return probe::crash(argc, argv, std::strcmp(mode, "task") == 0);
    std::fprintf(stderr, "usage: crash_probe thread|task <sandbox> | launch [arguments...]\n");
    return 2;
}
