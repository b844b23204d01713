// The application's own start path, measured: the main loop with the application's delegate, as main
// runs it, on a sandbox where a group is followed and its week is cached. The time counts up to the
// first frame that shows the schedule's first day page; the splash screen's frames before it do not
// count, but the first of them is reported apart.
//   startup_app_probe prepare <sandbox>: follows the group and caches its week from the site, then quits.
//   startup_app_probe <sandbox>: the measured start on that sandbox.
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
#include <memory>
#include <utility>

namespace {

// A group the demo site knows.
constexpr qint32 GROUP_ID = 1187;

void useSandbox(const QString &root)
{
    ios::Sandbox::setRoot(root);
    ios::Sandbox::setContainersRoot(QDir(root).filePath(QStringLiteral("app-groups")));
}

// Whether a person sees an item of that name: it and everything above it visible and not transparent.
bool showsItem(const QQuickItem *item, const QString &name)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](const QQuickItem *child) { return showsItem(child, name); });
}

class MeasuredDelegate : public vintari::AppDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override
    {
        const bool answer = AppDelegate::applicationDidFinishLaunchingWithOptions(application, launchOptions);
        QQuickWindow *window = this->window()->quickWindow();
        auto rootShown = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [rootShown] {
            if (std::exchange(*rootShown, true))
                return;
            std::printf("root_frame_ms=%.1f\n", startup::millisSinceProcessStart());
            std::fflush(stdout);
        });
        startup::reportStartup(window, true,
                               [window] { return showsItem(window->contentItem(), QStringLiteral("schedulePagerPage")); });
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
    useSandbox(QString::fromLocal8Bit(argv[1]));
    // The product name takes the sandbox's place.
    vintari::LaunchArguments arguments(argc - 1, argv + 1);
    ios::registerApplicationDelegateClass<MeasuredDelegate>();
    return ios::UIApplicationMain(arguments.argc(), arguments.argv(), std::nullopt,
                                  ios::NSStringFromClass<MeasuredDelegate>());
}
