// The root view controller: it hosts the root view, which installs the crash handlers and then shows the
// application.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ios {
class UIViewController;
}

namespace vintari {

// A controller whose view is the module's Root.qml, in an engine of its own: its types are loaded when
// the controller is made (the OpenGL driver loading meanwhile), and the view is made when the window
// first shows it. Main thread.
[[nodiscard]] std::shared_ptr<ios::UIViewController> MainViewController();

// What the root view calls before it shows the application.
class RootViewFunctions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Launcher)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void installAnalyticsCrashHandler();
};

} // namespace vintari
