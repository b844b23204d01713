/*
 * Exercises the glue between the application and the platform layer: locales, screen metrics,
 * sharing, the preferences store, links, the clipboard and the calendar locale wrapper. Each test
 * gets a temporary folder as its sandbox root, so files written by the glue can be inspected and
 * disappear afterwards. What would leave the application, such as a presented sheet or an opened
 * link, is read from a recorder.
 */
#include "WindowWaits.h"
#include "glue/Platform.h"

#include "AsyncTestSupport.h"
#include "FileTestSupport.h"
#include "QuickTestSupport.h"
#include "platform/failures/Failures.h"
#include "platform/ios/foundation/Foundation.h"
#include "platform/ios/uikit/UIKit.h"
#include "platform/ios/uikit/UIKitTesting.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vintari::test::contentsOf;
using vintari::test::findVisibleItem;
using vintari::test::put;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid folder the sandbox root would be an empty path, so the test stops here.
        ASSERT_TRUE(dir_.isValid());
        ios::Sandbox::setRoot(dir_.path());
    }

    QString documents() const { return dir_.filePath("Documents"); }

    QTemporaryDir dir_;
    ios::testing::Recorder recorder_;
};

} // namespace

// The region sets the first weekday and the language sets the words: "en-RU" starts its week on
// Monday and still calls the third month March. Hyphens become underscores, also around a script
// as in zh_Hant_TW.
TEST_F(PlatformTest, ALanguageTagBecomesTheLocaleOfItsLanguageAndRegion)
{
    struct Case {
        QString tag;
        QString identifier;
        Qt::DayOfWeek firstWeekday;
    };
    for (const Case &c : {Case{"en-RU", "en_RU", Qt::Monday}, Case{"zh-Hant-TW", "zh_Hant_TW", Qt::Sunday},
                          Case{"ar-RU", "ar_RU", Qt::Monday}, Case{"en", "en", Qt::Sunday}}) {
        SCOPED_TRACE(c.tag.toStdString());
        const ios::NSLocale locale = vintari::calendarLocale(c.tag);
        EXPECT_EQ(locale.localeIdentifier(), c.identifier);
        EXPECT_EQ(locale.firstWeekday(), c.firstWeekday);
    }
    EXPECT_EQ(vintari::calendarLocale("en-RU").languageLocale().standaloneMonthName(3), "March");
}

// Sizes are cut toward zero, so 414.7 gives 414 and -0.9 gives 0. NaN also gives 0, and values
// outside a 32-bit integer stop at its ends, as 1e10 does at 2147483647. The scale keeps at least
// one decimal and never uses an exponent, even for 1e21.
TEST_F(PlatformTest, ScreenMetricsCutTheSizesAndWriteTheScaleWithAPoint)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width;
        double height;
        double scale;
        QString text;
    };
    for (const Case &c : {Case{414.7, 896.2, 3, "414x896pt scale=3.0 model=Desktop"},
                          Case{390, 844, 2.625, "390x844pt scale=2.625 model=Desktop"},
                          Case{-0.9, nan, 1.5, "0x0pt scale=1.5 model=Desktop"},
                          Case{1e10, -1e10, 0.1, "2147483647x-2147483648pt scale=0.1 model=Desktop"},
                          Case{2147483647.9, 0, 1e21, "2147483647x0pt scale=1000000000000000000000.0 model=Desktop"}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(vintari::formatScreenMetrics(c.width, c.height, c.scale, "Desktop"), c.text);
    }
    // The size is that of the simulated phone screen, but the scale comes from the real primary
    // screen and differs between machines.
    EXPECT_EQ(vintari::screenMetrics(),
              vintari::formatScreenMetrics(390, 844, QGuiApplication::primaryScreen()->devicePixelRatio(), "Desktop"));
    EXPECT_EQ(vintari::getPlatformName(), "iOS " + QSysInfo::productVersion());
}

TEST_F(PlatformTest, ASharedTextReplacesItsFileAndShowsTheSheetFromTheRootController)
{
    // Sharing presents from the key window's root controller, so both must be in place before the
    // call.
    const auto window = ios::UIWindow::initWithFrame(ios::UIScreen::mainScreen().bounds());
    const auto root = ios::UIViewController::create();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    ASSERT_TRUE(vintari::test::waitUntilExposed(window->quickWindow()));
    const QString path = ios::NSTemporaryDirectory() + "1бИВТ1.ics";
    // The old content is longer on purpose: writing over it without truncating would leave its
    // tail behind the new calendar.
    put(path, "an older calendar, longer than the new one");

    vintari::shareText("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "1бИВТ1.ics");

    EXPECT_EQ(contentsOf(path), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(recorder_.presentations().size(), 1);
    // The recorder holds the presenting controller weakly, so it has to be locked before the
    // comparison.
    EXPECT_EQ(recorder_.presentations()[0].presenting.lock(), root);
    const auto sheet = std::dynamic_pointer_cast<ios::UIActivityViewController>(recorder_.presentations()[0].presented);
    ASSERT_TRUE(sheet);
    // The sheet is given the file's URL, not the calendar text itself.
    EXPECT_EQ(sheet->activityItems(), QList<ios::NSURL>{ios::NSURL::fileURLWithPath(path)});

    QQuickItem *name = nullptr;
    // The predicate stores what it finds, so the wait ends with the pointer already set.
    vintari::test::waitUntil([&] { return (name = findVisibleItem(window->quickWindow()->contentItem(), "activityFileName")); });
    EXPECT_EQ(name->property("text").toString(), "1бИВТ1.ics");
    QQuickItem *copy = nullptr;
    vintari::test::waitUntil([&] { return (copy = findVisibleItem(window->quickWindow()->contentItem(), "activityCopyPath")); });
    // An item can be found before it has reached full opacity, so the click waits for that.
    vintari::test::waitUntil([&] { return copy->opacity() == 1.0; });
    // The click needs window coordinates, hence the mapping of the button's centre into the scene.
    QTest::mouseClick(window->quickWindow(), Qt::LeftButton, {},
                      copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
    // One click does two things: it dismisses the sheet and puts the file's path on the clipboard.
    vintari::test::waitUntil([&] { return !root->presentedViewController(); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path);
}

// Slashes in the name become underscores, so "../../escape.ics" ends up as the plain file name
// ".._.._escape.ics" and cannot climb out of the folder.
TEST_F(PlatformTest, WithoutAKeyWindowOnlyTheFileIsWrittenAndItStaysInTheTemporaryFolder)
{
    vintari::shareText("text", "../../escape.ics");

    EXPECT_EQ(contentsOf(ios::NSTemporaryDirectory() + ".._.._escape.ics"), "text");
    EXPECT_FALSE(QFile::exists(dir_.filePath("escape.ics")));
    EXPECT_TRUE(recorder_.presentations().isEmpty());
}

TEST_F(PlatformTest, ADamagedStoreReadsAsEmptyAndTheFirstCommitReplacesIt)
{
    const QString file = documents() + "/vintari_prefs.preferences_pb";
    // The explicit length keeps the zero byte in the data, where a C string would end.
    put(file, QByteArray("\xff\xfe not preferences \x00\x01", 22));
    const platform::TextKey key{"selected_group"};
    {
        // The block destroys this store before another one opens the same file, so the value
        // checked below has come from disk and not from memory.
        const std::unique_ptr<platform::PreferencesStore> store = vintari::createDataStore();
        EXPECT_EQ(store->filePath(), file);
        EXPECT_TRUE(store->snapshot().values().isEmpty());
        store->edit([&](platform::MutablePreferences &prefs) { prefs.set(key, "1бИВТ1"); });
    }
    EXPECT_EQ(vintari::createDataStore()->snapshot().get(key), "1бИВТ1");

    // Without the Documents folder nothing is there to read, and nothing can be written.
    ASSERT_TRUE(QDir(documents()).removeRecursively());
    // Creating and reading a store succeeds even without its folder; the failure comes only with
    // the edit, as an exception.
    const std::unique_ptr<platform::PreferencesStore> store = vintari::createDataStore();
    EXPECT_TRUE(store->snapshot().values().isEmpty());
    EXPECT_THROW(store->edit([&](platform::MutablePreferences &prefs) { prefs.set(key, "x"); }),
                 platform::IllegalState);
}

TEST_F(PlatformTest, OnlyTextThatIsAUrlIsOpenedAndCopiedTextReachesTheClipboard)
{
    // Text that is no URL is ignored without an exception. The list of opened links holds one
    // entry afterwards, which shows that neither call reached the system.
    EXPECT_NO_THROW(vintari::openUrl("a b"));
    EXPECT_NO_THROW(vintari::openUrl(""));
    vintari::openUrl("https://velt.example/#/news?lang=ru");
    ASSERT_EQ(recorder_.openedUrls().size(), 1);
    EXPECT_EQ(recorder_.openedUrls()[0].absoluteString(), "https://velt.example/#/news?lang=ru");

    vintari::copyText("{\"app\":\"Vintari\"}");
    EXPECT_EQ(recorder_.pasteboardTexts(), QStringList{"{\"app\":\"Vintari\"}"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "{\"app\":\"Vintari\"}");

    // The two timeouts differ so that swapping connect and socket would be noticed.
    const auto client = vintari::createHttpClient({std::chrono::milliseconds(1500), std::chrono::milliseconds(2500)});
    EXPECT_EQ(client->timeouts().connect, std::chrono::milliseconds(1500));
    EXPECT_EQ(client->timeouts().socket, std::chrono::milliseconds(2500));
}

TEST_F(PlatformTest, TheCalendarLocaleWrapperShowsItsContentUnchanged)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/");
    QQmlComponent component(&engine);
    // The tag goes in as an application would write it, and the rectangle's fixed size gives the
    // wrapper something to measure.
    component.setData("import QtQuick\nimport Vintari\n"
                      "WithCalendarLocale { languageTag: \"en-RU\"\n"
                      "  Rectangle { objectName: \"content\"; width: 120; height: 40 } }",
                      QUrl());
    const std::unique_ptr<QObject> object(component.create());
    // A null object means the QML did not compile or could not be created; the component's error
    // text says why.
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *wrapper = qobject_cast<QQuickItem *>(object.get());
    QQuickItem *content = findVisibleItem(wrapper, "content");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isVisible());
    // The wrapper takes its implicit size from its content, so putting it around a page does not
    // disturb the layout.
    EXPECT_EQ(wrapper->implicitWidth(), 120);
    EXPECT_EQ(wrapper->implicitHeight(), 40);
}
