// Start-up: the argument vector, the delegate's window, and the launched program as a person sees it.
#include "WindowWaits.h"
#include "launcher/AppDelegate.h"
#include "BuildPaths.h"
#include "platform/ios/uikit/UIKit.h"
#include "ui/strings/Strings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// The product name takes the place of the program's path, so "/opt/vintari/bin/Vintari" becomes
// "Vintari" and the rest follows unchanged. A count of 0 still yields the name, and nothing is
// read from the vector.
TEST(LaunchArguments, PutTheProductNameFirstAndKeepTheProcessArgumentsInOrder)
{
    char program[] = "/opt/vintari/bin/Vintari", first[] = "--reverse", second[] = "два";
    char *argv[] = {program, first, second, nullptr};
    struct Case {
        int argc;
        QList<QByteArray> expected;
    };
    for (const Case &c : {Case{1, {"Vintari"}}, Case{3, {"Vintari", "--reverse", "два"}}, Case{0, {"Vintari"}}}) {
        LaunchArguments arguments(c.argc, argv);
        // The loop indexes the expected list by this count, so a mismatch must stop the test
        // first.
        ASSERT_EQ(arguments.argc(), c.expected.size());
        for (int i = 0; i < arguments.argc(); ++i)
            EXPECT_EQ(QByteArray(arguments.argv()[i]), c.expected[i]);
        // As with main's own vector, a null pointer follows the last argument.
        EXPECT_EQ(arguments.argv()[arguments.argc()], nullptr);
    }
}

TEST(AppDelegate, BuildsTheKeyWindowAndAnswersTrueWhateverTheOptions)
{
    ios::UIApplication &application = ios::UIApplication::sharedApplication();
    for (const QVariantMap &options : {QVariantMap(), QVariantMap{{u"url"_s, u"vintari://open"_s}, {u"x"_s, 1}}}) {
        // A new delegate for each set of options, since the window must be absent before launching
        // and present after it.
        AppDelegate delegate;
        EXPECT_EQ(delegate.window(), nullptr);
        EXPECT_TRUE(delegate.applicationDidFinishLaunchingWithOptions(application, options));
        ASSERT_NE(delegate.window(), nullptr);
        EXPECT_TRUE(delegate.window()->isKeyWindow());
        QQuickWindow *window = delegate.window()->quickWindow();
        EXPECT_TRUE(test::waitUntilExposed(window));
        EXPECT_EQ(window->size(), QSize(390, 844));
    }
    // The delegates' views go with deferred deletes: they end with this test, not in the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Launch, AFirstLaunchShowsTheGroupPickerInAPhoneSizedWindowNamedVintariWithoutTheBrowserEngine)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe drops its own path and lets "launch" stand in its place, which the product name
    // then replaces. That is why the arguments come back as Vintari, --first and second.
    child.start(buildPath(VINTARI_CRASH_PROBE), {u"launch"_s, u"--first"_s, u"second"_s});
    ASSERT_TRUE(child.waitForFinished(60000));
    // A crashed child has printed few or no facts, so the comparison below would only hide the
    // cause.
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    QMap<QString, QString> facts;
    // Each line is split at its first equals sign only, so a value may contain others.
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        facts.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    // Comparing the whole map also catches a fact that is missing or unexpected. The engine's 0
    // shows that the first page did not load the browser library.
    EXPECT_EQ(facts, (QMap<QString, QString>{{u"answer"_s, u"1"_s},
                                             {u"key"_s, u"1"_s},
                                             {u"size"_s, u"390x844"_s},
                                             {u"visible"_s, u"1"_s},
                                             {u"title"_s, u"Vintari"_s},
                                             {u"shows"_s, stringsRu().groupSelectionTitle},
                                             {u"handlers"_s, u"1"_s},
                                             {u"arguments"_s, u"Vintari,--first,second"_s},
                                             {u"webengine"_s, u"0"_s}}));
}

} // namespace
} // namespace vintari
