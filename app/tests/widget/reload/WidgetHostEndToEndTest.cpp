// The application and the widget host as two programs: the host runs on the test's containers root
// and prints every timeline it takes; the application's writer writes the widget file and asks for the
// reload; the host takes a new timeline that carries the written file.
#include "app/tests/widget/WidgetWriterFixture.h"
#include "BuildPaths.h"

#include "platform/ios/widgetkit/WidgetCenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

class WidgetHostEndToEnd : public test::WidgetWriterFixture {
protected:
    void TearDown() override
    {
        host.kill();
        host.waitForFinished();
        ios::testing::setWidgetHostServerName({});
        WidgetWriterFixture::TearDown();
    }

    // The host's output once it has printed `timelines` timelines.
    QString timelinesPrinted(int timelines)
    {
        test::waitUntil([&] {
            output += QString::fromUtf8(host.readAllStandardOutput());
            return output.count(u"timeline "_s) >= timelines || host.state() == QProcess::NotRunning;
        });
        return output;
    }

    QProcess host;
    QString output;
};

TEST_F(WidgetHostEndToEnd, TheHostShowsTheFileTheApplicationWroteAfterItsReload)
{
    const QString server = u"vintari-widget-host-e2e-%1"_s.arg(QCoreApplication::applicationPid());
    ios::testing::setWidgetHostServerName(server);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    host.setProcessEnvironment(environment);
    host.start(buildPath(VINTARI_WIDGET_HOST),
               {u"--containers-root"_s, containers.path(), u"--server-name"_s, server, u"--print-timelines"_s});
    ASSERT_TRUE(host.waitForStarted());

    // Nothing written yet: the placeholder alone.
    const QString first = timelinesPrinted(1);
    ASSERT_EQ(first.count(u"timeline "_s), 1) << first.toStdString() << host.readAllStandardError().toStdString();
    EXPECT_TRUE(first.contains(u"snapshot=null"_s)) << first.toStdString();

    refresh();
    waitForWriter();
    ASSERT_TRUE(QFile::exists(widgetFile()));
    const QString second = timelinesPrinted(2).section(u"timeline "_s, 2);
    ASSERT_FALSE(second.isEmpty()) << output.toStdString() << host.readAllStandardError().toStdString();
    EXPECT_TRUE(second.contains(u"snapshot=Snapshot(group="_s)) << second.toStdString();
    EXPECT_FALSE(second.contains(u"snapshot=null"_s)) << second.toStdString();
}

} // namespace
