// The application's window: a Qt Quick window of the screen's size in points whose content is the
// root view controller's view.
#pragma once

#include "platform/ios/uikit/UIGeometry.h"

#include <memory>

class QQuickWindow;

namespace ios {

class UIViewController;
class UIWindowScene;

class UIWindow : public std::enable_shared_from_this<UIWindow> {
public:
    // A hidden window in the application's first scene (main thread).
    [[nodiscard]] static std::shared_ptr<UIWindow> initWithFrame(CGRect frame);
    ~UIWindow();
    UIWindow(const UIWindow &) = delete;
    UIWindow &operator=(const UIWindow &) = delete;

    [[nodiscard]] std::shared_ptr<UIViewController> rootViewController() const { return root_; }
    // The controller's view fills the window; it is loaded when the window is shown.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // Shows the window and makes it the application's key window.
    void makeKeyAndVisible();
    [[nodiscard]] bool isKeyWindow() const;

    [[nodiscard]] std::shared_ptr<UIWindowScene> windowScene() const { return scene_.lock(); }
    [[nodiscard]] QQuickWindow *quickWindow() const { return window_.get(); }

private:
    UIWindow() = default;
    void installRootView();

    std::unique_ptr<QQuickWindow> window_;
    std::shared_ptr<UIViewController> root_;
    std::weak_ptr<UIWindowScene> scene_;
};

} // namespace ios
