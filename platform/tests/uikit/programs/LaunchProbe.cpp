// Runs the UIKit main loop with a delegate that reports what it finds at launch and then quits after the
// window's first frame, reporting whether the window's OpenGL context shares with the one web views use.
// Arguments: the delegate class name to ask for.
#include "platform/ios/uikit/UIKit.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>
#include <utility>

namespace probe {

// Prints its findings as key=value lines, which the launch test compares as one text, so their
// order and wording matter. Most come at launch, and the last follows the first frame.
class ReportingDelegate : public ios::UIResponder, public ios::UIApplicationDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(ios::UIApplication &application,
                                                  const QVariantMap &launchOptions) override
    {
        window_ = ios::UIWindow::initWithFrame(ios::UIScreen::mainScreen().bounds());
        window_->setRootViewController(ios::UIViewController::create());
        window_->makeKeyAndVisible();
        std::printf("name=%s\n", qPrintable(QCoreApplication::applicationName()));
        std::printf("style=%s\n", qPrintable(QQuickStyle::name()));
        std::printf("sharedContexts=%d\n", int(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)));
        std::printf("options=%d\n", int(launchOptions.size()));
        std::printf("key=%d\n", int(application.keyWindow() == window_));
        std::printf("size=%dx%d\n", window_->quickWindow()->width(), window_->quickWindow()->height());
        // Sends the launch lines out now, so they can be read even if no frame follows.
        std::fflush(stdout);
        QQuickWindow *window = window_->quickWindow();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window] {
                static bool reported = false;
                // The signal comes with each frame; exchange returns the old flag, so the first
                // call alone goes on.
                if (std::exchange(reported, true))
                    return;
                auto *context = static_cast<QOpenGLContext *>(window->rendererInterface()->getResource(
                    window, QSGRendererInterface::OpenGLContextResource));
                const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
                // Without an OpenGL context or a global share context the answer is 0, and
                // areSharing is not called with a null pointer.
                std::printf("sharesContext=%d\n",
                            int(context && shared && QOpenGLContext::areSharing(context, const_cast<QOpenGLContext *>(shared))));
                std::fflush(stdout);
                // The direct connection runs this on the thread that emits the signal, which may
                // be a render thread. Queuing on qApp moves the exit to the application's thread
                // and event loop.
                QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        return true;
    }

private:
    // Keeps the window alive after the launch method has returned.
    std::shared_ptr<ios::UIWindow> window_;
};

} // namespace probe

int main(int argc, char **argv)
{
    // Must come before the main loop starts, which finds the delegate by its class name.
    ios::registerApplicationDelegateClass<probe::ReportingDelegate>();
    const QString delegate = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    char name[] = "Vintari";
    // The application sees a program name and no arguments, ending with the null that argv
    // requires. The delegate name is passed separately.
    char *arguments[] = {name, nullptr};
    return ios::UIApplicationMain(1, arguments, std::nullopt, delegate);
}
