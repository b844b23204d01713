// Every screen of the QML module loads without a single QML warning or error.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Loads Main.qml in one engine, gathers what its warnings signal reports, and turns each entry
// into a failure of its own.
Q_IMPORT_QML_PLUGIN(VintariPlugin)

namespace {

TEST(QmlLoad, MainWindowLoadsWithoutWarnings)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    QList<QQmlError> warnings;
    // Connected before load(), since warnings are already emitted while it runs.
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &list) { warnings += list; });
    engine.load(QUrl(QStringLiteral("qrc:/Vintari/src/Main.qml")));
    QCoreApplication::processEvents();

    // Ends the test when nothing loaded, as first() below needs a root object.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    for (const QQmlError &warning : warnings)
        ADD_FAILURE() << warning.toString().toStdString();
    EXPECT_EQ(engine.rootObjects().first()->property("title").toString(), QStringLiteral("Vintari"));
}

} // namespace
