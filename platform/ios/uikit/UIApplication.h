// The application object, its scenes and delegate, and the main loop that starts them.
#pragma once

#include "platform/ios/foundation/ClassNames.h"
#include "platform/ios/foundation/NSURL.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace ios {

class UIApplication;
class UIWindow;

class UIResponder {
public:
    virtual ~UIResponder() = default;
};

class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    // application:didFinishLaunchingWithOptions:
    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication &application,
                                                          const QVariantMap &launchOptions) = 0;
};

class UIScene {
public:
    virtual ~UIScene() = default;
};

// The one scene of the desktop application; windows join it when they are made.
class UIWindowScene : public UIScene {
public:
    // The scene's live windows, oldest first.
    [[nodiscard]] QList<std::shared_ptr<UIWindow>> windows() const;

private:
    friend class UIWindow;
    QList<std::weak_ptr<UIWindow>> windows_;
};

class UIApplication {
public:
    // Main thread.
    [[nodiscard]] static UIApplication &sharedApplication();

    [[nodiscard]] QList<std::shared_ptr<UIScene>> connectedScenes() const;
    // The window last made key, while it lives.
    [[nodiscard]] std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    [[nodiscard]] UIApplicationDelegate *delegate() const { return delegate_.get(); }

    // Hands the URL to the desktop (a recorder takes it instead). Answers whether it was handed on.
    bool openURL(const NSURL &url);

private:
    friend class UIWindow;
    friend int UIApplicationMain(int, char **, const std::optional<QString> &, const QString &);
    UIApplication();

    std::shared_ptr<UIWindowScene> scene_;
    std::weak_ptr<UIWindow> keyWindow_;
    std::unique_ptr<UIApplicationDelegate> delegate_;
};

using UIApplicationDelegateFactory = std::function<std::unique_ptr<UIApplicationDelegate>()>;

// Makes a delegate class known under its name, so that the main loop can create it by that name.
void registerApplicationDelegateClass(const QString &className, UIApplicationDelegateFactory factory);

template <class Delegate> void registerApplicationDelegateClass()
{
    registerApplicationDelegateClass(NSStringFromClass<Delegate>(),
                                     [] { return std::make_unique<Delegate>(); });
}

// What drawing web pages into the window needs before the Qt application object exists: a shared
// OpenGL context and the OpenGL scene graph. The browser engine itself is not linked: the first web
// view's QML import loads it, so that a start without web pages never loads it.
// With `deferContext` the shared context is only reserved: the application object's constructor does not
// make it, makeSharedGraphicsContext() does, and the first UIWindow shown makes it at the latest.
void prepareWindowsForWebViews(bool deferContext = false);

// Starts making the reserved shared OpenGL context on a thread of its own (main thread; nothing when it
// is made or begun already, or was never reserved). Making it loads the OpenGL driver, which takes a
// while: a caller with other work meanwhile (answering the QML type loader) need not wait for it.
void beginSharedGraphicsContext();

// Makes the reserved shared OpenGL context, or waits until the one begun is made (main thread; nothing
// when it is made already or was never reserved).
void makeSharedGraphicsContext();

// Runs the application: prepares the windows for web views (the shared context deferred), makes the Qt
// application with the Material style, creates the delegate registered under `delegateClassName`, tells
// it that launching has finished (with no options) and runs the event loop until the application quits.
// Only the default application class exists; another principal class, or an unknown delegate, ends the
// program with 1.
int UIApplicationMain(int argc, char **argv, const std::optional<QString> &principalClassName,
                      const QString &delegateClassName);

} // namespace ios
