// The writer in a program that carries and exports the reload entry, as the application does: every
// write asks the widget host to reload, and a host that listens hears it.
#include "app/tests/widget/WidgetWriterFixture.h"

#include "platform/ios/widgetkit/WidgetCenter.h"
#include "widget/WidgetReload.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

// A stand-in for the widget host's listener under a name of this test's own.
class Host {
public:
    Host()
    {
        ios::testing::setWidgetHostServerName(name);
        EXPECT_TRUE(server.listen(name)) << server.errorString().toStdString();
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *socket = server.nextPendingConnection())
                QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] { received += socket->readAll(); });
        });
    }
    ~Host() { ios::testing::setWidgetHostServerName({}); }

    const QString name = u"vintari-widget-host-test-%1"_s.arg(QCoreApplication::applicationPid());
    QLocalServer server;
    QByteArray received;
};

class WidgetReloadTest : public test::WidgetWriterFixture {};

TEST_F(WidgetReloadTest, EveryWriteAsksTheHostToReloadEvenWhenTheWriteFails)
{
    Host host;
    const int before = ios::testing::reloadAllTimelinesCount();

    ASSERT_TRUE(QDir().mkpath(widgetFile()));
    refresh();
    waitForWriter();
    EXPECT_FALSE(ios::testing::fileWrites().last().succeeded);
    EXPECT_EQ(ios::testing::reloadAllTimelinesCount(), before + 1);

    ASSERT_TRUE(QDir(widgetFile()).removeRecursively());
    refresh();
    waitForWriter();
    EXPECT_TRUE(QFile::exists(widgetFile()));
    EXPECT_EQ(ios::testing::reloadAllTimelinesCount(), before + 2);
    test::waitUntil([&] { return host.received == "reloadAllTimelines\nreloadAllTimelines\n"; });

    ios::testing::setEntitledApplicationGroups(QStringList{});
    refresh();
    waitForWriter();
    EXPECT_EQ(ios::testing::reloadAllTimelinesCount(), before + 2);
}

TEST(WidgetCenter, AskingWithoutAHostDoesNothingMore)
{
    ios::testing::setWidgetHostServerName(u"vintari-widget-host-absent-%1"_s.arg(QCoreApplication::applicationPid()));
    const int before = ios::testing::reloadAllTimelinesCount();
    vintari_reload_widgets();
    vintariReloadWidgets();
    EXPECT_EQ(ios::testing::reloadAllTimelinesCount(), before + 2);
    QCoreApplication::processEvents();
    ios::testing::setWidgetHostServerName({});
}

} // namespace
