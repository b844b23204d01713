// The yardstick of start-up: a bare Qt Quick Controls window in the Material style with a tool bar and
// a list of eight rows.
#include "StartupFacts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char **argv)
{
    startup::mark("main");
    QGuiApplication application(argc, argv);
    startup::mark("application");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &application, [](QObject *root, const QUrl &) {
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            startup::reportStartup(window, false);
        else
            QCoreApplication::exit(1);
    });
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    title: "Bare"
    header: ToolBar {
        Label { anchors.centerIn: parent; text: "Bare" }
    }
    ListView {
        anchors.fill: parent
        model: 8
        delegate: ItemDelegate { width: ListView.view.width; text: "Row " + (index + 1) }
    }
}
)");
    startup::mark("root_view");
    return QGuiApplication::exec();
}
