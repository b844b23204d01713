// The application's own start path, measured: the main loop with the application's delegate, as main
// runs it, reporting from the key window's first swapped frame.
#include "StartupFacts.h"
#include "launcher/AppDelegate.h"
#include "platform/ios/uikit/UIKit.h"

namespace {

class MeasuredDelegate : public vintari::AppDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override
    {
        const bool answer = AppDelegate::applicationDidFinishLaunchingWithOptions(application, launchOptions);
        startup::reportStartup(window()->quickWindow(), true);
        return answer;
    }
};

} // namespace

int main(int argc, char **argv)
{
    vintari::LaunchArguments arguments(argc, argv);
    ios::registerApplicationDelegateClass<MeasuredDelegate>();
    return ios::UIApplicationMain(arguments.argc(), arguments.argv(), std::nullopt,
                                  ios::NSStringFromClass<MeasuredDelegate>());
}
