// The program entry of Vintari: the phone's main loop with the application's delegate.
#include "launcher/AppDelegate.h"
#include "platform/ios/foundation/ClassNames.h"

int main(int argc, char **argv)
{
    vintari::LaunchArguments arguments(argc, argv);
    ios::registerApplicationDelegateClass<vintari::AppDelegate>();
    return ios::UIApplicationMain(arguments.argc(), arguments.argv(), std::nullopt,
                                  ios::NSStringFromClass<vintari::AppDelegate>());
}
