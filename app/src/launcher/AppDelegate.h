// The application's delegate: when launching has finished it makes the one window, with the root
// controller, and keeps it for the life of the process.
#pragma once

#include "platform/ios/uikit/UIApplication.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <vector>

namespace ios {
class UIWindow;
}

namespace vintari {

class AppDelegate : public ios::UIResponder, public ios::UIApplicationDelegate {
public:
    AppDelegate() = default;

    // Builds the window and shows it; the options are not read. Always true.
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override;

    [[nodiscard]] std::shared_ptr<ios::UIWindow> window() const { return _window; }
    void setWindow(std::shared_ptr<ios::UIWindow> window) { _window = std::move(window); }

private:
    std::shared_ptr<ios::UIWindow> _window;
};

// The argument vector that the program hands to the main loop: the product name in the program's place,
// then the process's own arguments in order.
class LaunchArguments {
public:
    LaunchArguments(int argc, char **argv);

    [[nodiscard]] int argc() const { return int(arguments_.size()); }
    // Null-terminated, as a C main receives it; valid while this object lives.
    [[nodiscard]] char **argv() { return pointers_.data(); }

private:
    QList<QByteArray> arguments_;
    std::vector<char *> pointers_;
};

} // namespace vintari
