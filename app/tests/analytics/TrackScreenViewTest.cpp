#include "../di/ContainerFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

class TrackScreenViewTest : public test::ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        engine.addImportPath(u"qrc:/"_s);
    }

    // "name:screen" of every event posted so far.
    [[nodiscard]] QStringList views()
    {
        QStringList seen;
        for (const platform::json::Json &event : postedEvents())
            seen.append(QString::fromStdString(event.at("name").get<std::string>() + ":" +
                                               event.at("screen").get<std::string>()));
        return seen;
    }

    // An object of the QML module, as a screen would declare it.
    [[nodiscard]] std::unique_ptr<QObject> create(const QByteArray &declaration)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Vintari\n" + declaration, QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // Lets the queued reports go out.
    static void settle() { test::runQueuedCalls(); }

    QQmlEngine engine;
};

TEST_F(TrackScreenViewTest, ReportsWhenCreatedWhenTheScreenChangesAndWhenItsPageIsCurrentAgain)
{
    const std::unique_ptr<QObject> view = create("TrackScreenView { screen: \"Schedule\" }");
    ASSERT_TRUE(view);
    settle();
    EXPECT_EQ(views(), QStringList{u"screen_view:Schedule"_s});

    for (int i = 0; i < 10; ++i)
        view->setProperty("screen", u"Schedule"_s);
    view->setProperty("screen", u"Settings"_s);
    settle();
    view->setProperty("active", false);
    view->setProperty("screen", u"News"_s);
    settle();
    view->setProperty("active", true);
    settle();
    EXPECT_EQ(views(), (QStringList{u"screen_view:Schedule"_s, u"screen_view:Settings"_s, u"screen_view:News"_s}));
}

TEST_F(TrackScreenViewTest, AReportWhoseContainerWentBeforeItWasSentGoesNowhereNotToTheNextOne)
{
    const std::unique_ptr<QObject> view = create("TrackScreenView { screen: \"Schedule\" }");
    ASSERT_TRUE(view);
    // The next container comes before the report is sent, as the next test's does in one process.
    container.reset();
    container = std::make_unique<AppDependencies>(containerConfig());
    AppDependencies::install(container.get());
    settle();
    EXPECT_EQ(views(), QStringList());
}

TEST_F(TrackScreenViewTest, ACoveredPageReportsNothingWhenCreatedAndAnAnalyticsFailureStaysInside)
{
    const std::unique_ptr<QObject> view = create("TrackScreenView { screen: \"Exams\"; active: false }");
    ASSERT_TRUE(view);
    settle();

    ASSERT_TRUE(QDir(sandbox.path() + u"/Documents"_s).removeRecursively());
    view->setProperty("active", true);
    settle();
    ASSERT_TRUE(QDir().mkpath(sandbox.path() + u"/Documents"_s));
    view->setProperty("screen", u"Teacher"_s);
    settle();
    EXPECT_EQ(views(), QStringList{u"screen_view:Teacher"_s});
}

TEST_F(TrackScreenViewTest, ViewsShownTogetherWhileTheClientIsFirstBuiltNeverHangTheMainThread)
{
    const std::unique_ptr<QObject> views =
        create("QtObject { property var a: TrackScreenView { screen: \"A\" }\n"
               "           property var b: TrackScreenView { screen: \"B\" } }");
    ASSERT_TRUE(views);
    settle();
    EXPECT_TRUE(this->views().contains(u"screen_view:A"_s));

    views->property("b").value<QObject *>()->setProperty("screen", u"C"_s);
    settle();
    EXPECT_TRUE(this->views().contains(u"screen_view:C"_s));
}

} // namespace
} // namespace vintari
