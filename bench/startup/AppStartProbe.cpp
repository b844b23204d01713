// The application's own start path, measured: the main loop with the application's delegate, as main
// runs it, on a sandbox where a group is followed and its week and exams are cached. The time counts up to
// the first frame that shows the schedule's first day page (today's); the splash screen's frames before it
// do not count, but the first frame of all is reported apart, with the number of items in it.
//   startup_app_probe prepare <sandbox>: follows the group and caches its week and exams from the site.
//   startup_app_probe <sandbox>: the measured start on that sandbox.
#include "FirstPage.h"
#include "StartupFacts.h"
#include "data/model/ScheduleSubject.h"
#include "data/repository/ScheduleRepository.h"
#include "di/AppDependencies.h"
#include "launcher/AppDelegate.h"
#include "platform/async/RunBlocking.h"
#include "platform/ios/foundation/Sandbox.h"
#include "platform/ios/uikit/UIKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// A group the demo site knows.
constexpr qint32 GROUP_ID = 1187;

void useSandbox(const QString &root)
{
    ios::Sandbox::setRoot(root);
    ios::Sandbox::setContainersRoot(QDir(root).filePath(QStringLiteral("app-groups")));
}

class MeasuredDelegate : public vintari::AppDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override
    {
        startup::mark("application");
        const bool answer = AppDelegate::applicationDidFinishLaunchingWithOptions(application, launchOptions);
        startup::mark("root_view");
        QQuickWindow *window = this->window()->quickWindow();
        startup::reportStartup(window, true, [window] { return startup::showsFirstPage(window); });
        return answer;
    }
};

int prepare(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    useSandbox(QString::fromLocal8Bit(argv[2]));
    vintari::ScheduleRepository &schedule = vintari::AppDependencies::instance().scheduleRepository();
    platform::runBlocking(schedule.saveSelectedSubject(
        vintari::ScheduleSubject::FullTimeGroup{GROUP_ID, QStringLiteral("1бИВТ1")}));
    platform::runBlocking(schedule.refreshSchedule(GROUP_ID));
    // As after any refresh from the network: a start with nothing cached would fetch them.
    platform::runBlocking(schedule.refreshExamSchedule(GROUP_ID));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "prepare") == 0)
        return prepare(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_app_probe [prepare] <sandbox>\n");
        return 2;
    }
    startup::mark("main");
    useSandbox(QString::fromLocal8Bit(argv[1]));
    // The product name takes the sandbox's place.
    vintari::LaunchArguments arguments(argc - 1, argv + 1);
    ios::registerApplicationDelegateClass<MeasuredDelegate>();
    return ios::UIApplicationMain(arguments.argc(), arguments.argv(), std::nullopt,
                                  ios::NSStringFromClass<MeasuredDelegate>());
}
