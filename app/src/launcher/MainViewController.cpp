#include "launcher/MainViewController.h"

#include "launcher/CrashRecords.h"
#include "platform/ios/uikit/UIViewController.h"
#include "ui/QmlEngine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace vintari {

std::shared_ptr<ios::UIViewController> MainViewController()
{
    return ios::UIViewController::create([]() -> QQuickItem * {
        std::unique_ptr<QQmlEngine> engine = createQmlEngine();
        QQmlComponent component(engine.get(), qmlFileUrl(QStringLiteral("Root.qml")));
        auto *view = qobject_cast<QQuickItem *>(component.create());
        if (!view) {
            qWarning("The root view could not be made: %s", qPrintable(component.errorString()));
            return nullptr;
        }
        // The view's objects live in the engine: it goes with the view, after it.
        engine.release()->setParent(view);
        return view;
    });
}

void RootViewFunctions::installAnalyticsCrashHandler()
{
    vintari::installAnalyticsCrashHandler();
}

} // namespace vintari
