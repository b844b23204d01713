#include "launcher/MainViewController.h"

#include "launcher/CrashRecords.h"
#include "platform/ios/uikit/UIApplication.h"
#include "platform/ios/uikit/UIViewController.h"
#include "ui/QmlEngine.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace vintari {

std::shared_ptr<ios::UIViewController> MainViewController()
{
    // The root view's types, and the Qt Quick modules they import, load on the QML loader thread, which
    // needs this thread to answer it now and then; the OpenGL driver loads meanwhile on a thread of its
    // own, for the window the caller makes next.
    struct PendingView {
        std::unique_ptr<QQmlEngine> engine = createQmlEngine();
        std::unique_ptr<QQmlComponent> root = std::make_unique<QQmlComponent>(
            engine.get(), qmlFileUrl(QStringLiteral("shell/Root.qml")), QQmlComponent::Asynchronous);
    };
    auto pending = std::make_shared<PendingView>();
    ios::beginSharedGraphicsContext();
    // The accessibility bridge connects to its bus while this thread would only wait; the first item laid
    // out would wait for it otherwise.
    (void)QAccessible::isActive();
    // Loading the same address again, without asking for asynchrony, waits for the load under way.
    if (pending->root->isLoading())
        pending->root->loadUrl(pending->root->url());
    // The screen a returning user sees first loads on the loader thread while the window and the root
    // view are made.
    new QQmlComponent(pending->engine.get(), qmlFileUrl(QStringLiteral("ui/schedule/ScheduleScreen.qml")),
                      QQmlComponent::Asynchronous, pending->engine.get());
    return ios::UIViewController::create([pending]() -> QQuickItem * {
        if (!pending->root)
            return nullptr;
        auto *view = qobject_cast<QQuickItem *>(pending->root->create());
        const QString error = pending->root->errorString();
        pending->root.reset();
        if (!view) {
            qWarning("The root view could not be made: %s", qPrintable(error));
            pending->engine.reset();
            return nullptr;
        }
        // The view's objects live in the engine: it goes with the view, after it.
        pending->engine.release()->setParent(view);
        return view;
    });
}

void RootViewFunctions::installAnalyticsCrashHandler()
{
    vintari::installAnalyticsCrashHandler();
}

} // namespace vintari
