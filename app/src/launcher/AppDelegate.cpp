/*
 * Builds the window when launching ends and lays out the argument vector for the main loop.
 */
#include "launcher/AppDelegate.h"

#include "launcher/MainViewController.h"
#include "platform/ios/uikit/UIScreen.h"
#include "platform/ios/uikit/UIWindow.h"

namespace vintari {

bool AppDelegate::applicationDidFinishLaunchingWithOptions(ios::UIApplication &, const QVariantMap &)
{
    // The controller first: its view's types load while the OpenGL driver does.
    std::shared_ptr<ios::UIViewController> rootViewController = MainViewController();
    std::shared_ptr<ios::UIWindow> window = ios::UIWindow::initWithFrame(ios::UIScreen::mainScreen().bounds());
    window->setRootViewController(std::move(rootViewController));
    window->makeKeyAndVisible();
    _window = std::move(window);
    return true;
}

LaunchArguments::LaunchArguments(int argc, char **argv)
{
    arguments_.append(QByteArrayLiteral("Vintari"));
    for (int i = 1; i < argc; ++i)
        arguments_.append(QByteArray(argv[i]));
    // A second pass, once the list is complete: data() gives every argument a writable buffer, the
    // literal's included, that the list keeps alive.
    for (QByteArray &argument : arguments_)
        pointers_.push_back(argument.data());
    // Not counted by argc(): three arguments make four pointers.
    pointers_.push_back(nullptr);
}

} // namespace vintari
