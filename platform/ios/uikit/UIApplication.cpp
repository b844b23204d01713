#include "UIApplication.h"

#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/uikit/UIWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace ios {

namespace {

QMutex registryMutex;

QHash<QString, UIApplicationDelegateFactory> &registry()
{
    static QHash<QString, UIApplicationDelegateFactory> classes;
    return classes;
}

UIApplicationDelegateFactory delegateClass(const QString &name)
{
    QMutexLocker lock(&registryMutex);
    return registry().value(name);
}

} // namespace

QList<std::shared_ptr<UIWindow>> UIWindowScene::windows() const
{
    QList<std::shared_ptr<UIWindow>> live;
    for (const std::weak_ptr<UIWindow> &window : windows_) {
        if (std::shared_ptr<UIWindow> alive = window.lock())
            live.append(std::move(alive));
    }
    return live;
}

UIApplication::UIApplication() : scene_(std::make_shared<UIWindowScene>()) {}

UIApplication &UIApplication::sharedApplication()
{
    static UIApplication *const application = new UIApplication;
    return *application;
}

QList<std::shared_ptr<UIScene>> UIApplication::connectedScenes() const
{
    return {scene_};
}

bool UIApplication::openURL(const NSURL &url)
{
    if (testing::Recorder *recorder = testing::Recorder::current()) {
        recorder->recordOpenedUrl(url);
        return true;
    }
    return QDesktopServices::openUrl(url.url());
}

void registerApplicationDelegateClass(const QString &className, UIApplicationDelegateFactory factory)
{
    QMutexLocker lock(&registryMutex);
    registry().insert(className, std::move(factory));
}

void prepareWindowsForWebViews()
{
    // What the browser engine's own initialisation sets; it warns and draws nothing when these are not
    // set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
}

int UIApplicationMain(int argc, char **argv, const std::optional<QString> &principalClassName,
                      const QString &delegateClassName)
{
    if (principalClassName && !principalClassName->isEmpty() &&
        *principalClassName != QLatin1String("UIApplication")) {
        std::fprintf(stderr, "Unknown application class %s\n", qPrintable(*principalClassName));
        return 1;
    }
    const UIApplicationDelegateFactory makeDelegate = delegateClass(delegateClassName);
    if (!makeDelegate) {
        std::fprintf(stderr, "Unknown application delegate class %s\n", qPrintable(delegateClassName));
        return 1;
    }

    prepareWindowsForWebViews();
    QGuiApplication qtApplication(argc, argv);
    if (argc > 0 && argv[0])
        QGuiApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    QQuickStyle::setStyle(QStringLiteral("Material"));

    UIApplication &application = UIApplication::sharedApplication();
    application.delegate_ = makeDelegate();
    application.delegate_->applicationDidFinishLaunchingWithOptions(application, QVariantMap());
    const int code = QGuiApplication::exec();
    // The delegate's window goes before the Qt application it lives in.
    application.delegate_.reset();
    return code;
}

} // namespace ios
