#include "UIApplication.h"

#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/uikit/UIWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QOpenGLContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThread>

#include <cstdio>
#include <thread>
#include <utility>

// Qt's own hook for the context every window shares; the browser engine reads it back.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace ios {

namespace {

QMutex registryMutex;

// The shared context reserved by prepareWindowsForWebViews(true): set as the global share context before
// the application object exists, so that its constructor does not make one, and made later; and the
// thread making it, while it runs.
QOpenGLContext *reservedContext = nullptr;
std::thread contextMaker;

// Gives the reserved context the screen and format the application object gives the one it makes.
void prepareReservedContext()
{
    reservedContext->setScreen(QGuiApplication::primaryScreen());
    reservedContext->setFormat(QSurfaceFormat::defaultFormat());
}

void createReservedContext()
{
    if (!reservedContext->create())
        qWarning("The OpenGL context shared with web views could not be made");
}

// Gives up the reserved context before the application object goes (it is not the application's own).
void releaseReservedContext()
{
    if (contextMaker.joinable())
        contextMaker.join();
    if (!reservedContext)
        return;
    qt_gl_set_global_share_context(nullptr);
    delete std::exchange(reservedContext, nullptr);
}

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

void prepareWindowsForWebViews(bool deferContext)
{
    // What the browser engine's own initialisation sets; it warns and draws nothing when these are not
    // set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    if (deferContext && !reservedContext && !QOpenGLContext::globalShareContext()) {
        reservedContext = new QOpenGLContext;
        qt_gl_set_global_share_context(reservedContext);
    }
}

void beginSharedGraphicsContext()
{
    if (!reservedContext || contextMaker.joinable() || reservedContext->isValid())
        return;
    prepareReservedContext();
    contextMaker = std::thread([mainThread = QThread::currentThread()] {
        createReservedContext();
        // The context's share group is made on this thread: it goes to the main thread, which owns it.
        if (QOpenGLContextGroup *group = reservedContext->shareGroup())
            group->moveToThread(mainThread);
    });
}

void makeSharedGraphicsContext()
{
    if (contextMaker.joinable()) {
        contextMaker.join();
        return;
    }
    if (!reservedContext || reservedContext->isValid())
        return;
    prepareReservedContext();
    createReservedContext();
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

    prepareWindowsForWebViews(true);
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
    releaseReservedContext();
    return code;
}

} // namespace ios
