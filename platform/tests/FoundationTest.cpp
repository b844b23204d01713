/*
 * Exercises C++ classes that carry the names of Apple's Foundation API: file manager, strings,
 * URLs, bundles, locales and uncaught exceptions. The file tests share a fixture that points the
 * sandbox, the group containers and the main bundle into a temporary folder, then call the API and
 * look at the disk through Qt to confirm the effect. Hooks in ios::testing set the bundle path and
 * the entitled groups, read the write log and raise exceptions. Those settings outlive a single
 * test, so the fixture sets them up before each one and resets the bundle path and the groups
 * afterwards.
 */
#include "platform/ios/foundation/Foundation.h"
#include "platform/ios/foundation/FoundationTesting.h"

#include "FileTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ios;
using vintari::test::contentsOf;
using vintari::test::put;

namespace {

// GoogleTest builds a new fixture object for each test, so each one works in its own temporary
// folder, deleted with the object.
class FoundationTest : public ::testing::Test {
protected:
    // The validity check comes first: if the temporary folder could not be made, nothing is
    // redirected to a path built from it. The write log is cleared last, so a test counts only its
    // own writes.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Sandbox::setRoot(dir_.filePath("sandbox"));
        Sandbox::setContainersRoot(dir_.filePath("groups"));
        QDir().mkpath(dir_.filePath("bundle"));
        ios::testing::setMainBundlePath(dir_.filePath("bundle"));
        ios::testing::clearFileWrites();
    }

    // The bundle path would otherwise go on pointing into a folder that is deleted with the
    // fixture. Setting the groups to nullopt, not to an empty list, hands the decision back to the
    // bundle's profile.
    void TearDown() override
    {
        ios::testing::setMainBundlePath({});
        ios::testing::setEntitledApplicationGroups(std::nullopt);
    }

    // Built by hand from the temporary folder, so that expectations do not depend on the directory
    // lookup under test.
    QString documents() const { return dir_.filePath("sandbox/Documents"); }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(FoundationTest, TheSandboxHasItsDocumentsAndTemporaryFoldersFromTheStart)
{
    EXPECT_TRUE(QFileInfo(documents()).isDir());
    // The temporary path ends with a slash, so a file name can be appended directly, while the
    // Documents path has none.
    EXPECT_EQ(NSTemporaryDirectory(), dir_.filePath("sandbox/tmp/"));
    EXPECT_TRUE(QFileInfo(NSTemporaryDirectory()).isDir());

    const QList<NSURL> urls = NSFileManager::defaultManager().URLsForDirectory(NSDocumentDirectory,
                                                                               NSUserDomainMask);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].path(), documents());
    // Only the user domain has a Documents folder here; the system domain answers with an empty
    // list, not a failure.
    EXPECT_TRUE(NSFileManager::defaultManager().URLsForDirectory(NSDocumentDirectory, NSSystemDomainMask).isEmpty());

    // A removed Documents folder stays removed, but its address is still answered.
    ASSERT_TRUE(NSFileManager::defaultManager().removeItemAtPath(documents()));
    EXPECT_FALSE(NSFileManager::defaultManager().fileExistsAtPath(documents()));
    // The last argument is false, so the lookup gives the address without making the folder again,
    // as the final check confirms.
    const auto url = NSFileManager::defaultManager().URLForDirectory(NSDocumentDirectory, NSUserDomainMask,
                                                                      std::nullopt, false);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), documents());
    EXPECT_FALSE(QFileInfo::exists(documents()));
}

TEST_F(FoundationTest, AnAtomicWriteReplacesTheFileWholeAndJoinsTheWriteLog)
{
    const QString path = documents() + "/note.txt";
    // The old content is 32 bytes and the new one 19 in UTF-8, so writing over the old bytes in
    // place would leave a tail of 13 that the comparison would catch.
    put(path, "an older and much longer content");

    ASSERT_TRUE(NSString("Физика · 101").writeToFile(path, true, NSUTF8StringEncoding));
    EXPECT_EQ(contentsOf(path), QString("Физика · 101").toUtf8());
    EXPECT_EQ(NSString::stringWithContentsOfFile(path, NSUTF8StringEncoding), "Физика · 101");

    // A folder where the file should be: the write fails, is reported, and leaves the folder.
    QDir().mkpath(documents() + "/taken");
    std::optional<NSError> error;
    EXPECT_FALSE(NSString("x").writeToFile(documents() + "/taken", true, NSUTF8StringEncoding, &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(QFileInfo(documents() + "/taken").isDir());

    // A failed write is logged as well as a successful one, while put() and the read leave no
    // entry, which gives exactly two in call order.
    const QList<ios::testing::FileWrite> writes = ios::testing::fileWrites();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].path, path);
    EXPECT_TRUE(writes[0].succeeded);
    EXPECT_FALSE(writes[1].succeeded);
    // Both writes may fall in the same millisecond, so the times may be equal but must not go
    // backwards.
    EXPECT_LE(writes[0].epochMillis, writes[1].epochMillis);
}

TEST_F(FoundationTest, TextIsReadAndWrittenOnlyWhenTheEncodingHoldsIt)
{
    const QString path = documents() + "/bytes";
    struct Case {
        QByteArray bytes;
        NSStringEncoding encoding;
        std::optional<QString> text;
    };
    // C3 A9 is é in UTF-8. A lone E9 opens a three-byte sequence that never comes, and ED A0 80
    // would encode a surrogate, which UTF-8 forbids, so both give no text. In Latin-1 the same E9
    // is a whole é. An empty file is valid empty text, not a failure.
    for (const Case &c : {Case{"caf\xc3\xa9", NSUTF8StringEncoding, QString("café")},
                          Case{"caf\xe9", NSUTF8StringEncoding, std::nullopt},
                          Case{"ok \xed\xa0\x80", NSUTF8StringEncoding, std::nullopt},
                          Case{"caf\xe9", NSISOLatin1StringEncoding, QString("café")},
                          Case{"", NSUTF8StringEncoding, QString("")}}) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        put(path, c.bytes);
        std::optional<NSError> error;
        EXPECT_EQ(NSString::stringWithContentsOfFile(path, c.encoding, &error), c.text);
        // The error is set exactly when no text comes back, so a caller may test either one.
        EXPECT_EQ(error.has_value(), !c.text.has_value());
    }
    EXPECT_EQ(NSString::stringWithContentsOfFile(documents() + "/missing", NSUTF8StringEncoding), std::nullopt);

    EXPECT_TRUE(NSString("café").writeToFile(path, false, NSISOLatin1StringEncoding));
    EXPECT_EQ(contentsOf(path), QByteArray("caf\xe9"));
    // Я has no byte in Latin-1, so the write is refused. The file must still hold the previous
    // text: the encoding is checked before the file is touched, even for a write that is not
    // atomic.
    EXPECT_FALSE(NSString("Я").writeToFile(path, false, NSISOLatin1StringEncoding));
    EXPECT_EQ(contentsOf(path), QByteArray("caf\xe9"));
}

TEST_F(FoundationTest, OnlyTextThatIsAStrictUrlMakesOne)
{
    struct Case {
        QString text;
        bool url;
        // nullopt means that the URL has no such part: mailto, tel and about have a scheme but no
        // host, and "/nav?to=1" has neither.
        std::optional<QString> host = std::nullopt;
        std::optional<QString> scheme = std::nullopt;
        QString absolute = {};  // the text itself when empty
    };
    // Empty text, a bare space and an unclosed bracket are refused, not repaired. The one URL
    // whose text changes is the upper-case one: scheme and host are lowered, while port and path
    // stay as they were.
    for (const Case &c : {Case{"", false}, Case{"a b", false}, Case{"http://[::1", false},
                          Case{"https://velt.example/news?id=5#top", true, "velt.example", "https"},
                          Case{"HTTPS://Velt.Example:8080/", true, "velt.example", "https", "https://velt.example:8080/"},
                          Case{"mailto:a@b.example", true, std::nullopt, "mailto"},
                          Case{"tel:+79990001122", true, std::nullopt, "tel"}, Case{"/nav?to=1", true},
                          Case{"about:blank", true, std::nullopt, "about"}}) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<NSURL> url = NSURL::URLWithString(c.text);
        EXPECT_EQ(url.has_value(), c.url);
        if (url) {
            EXPECT_EQ(url->host(), c.host);
            EXPECT_EQ(url->scheme(), c.scheme);
            EXPECT_EQ(url->absoluteString(), c.absolute.isEmpty() ? c.text : c.absolute);
        }
    }
    // A path is not held to the strict rule for URL text: the space that URLWithString refuses is
    // accepted here, and path() gives it back undecorated together with the Cyrillic name.
    const NSURL file = NSURL::fileURLWithPath("/tmp/a b/Группа.ics");
    EXPECT_TRUE(file.isFileURL());
    EXPECT_EQ(file.path(), "/tmp/a b/Группа.ics");
    EXPECT_EQ(NSURLRequest::requestWithURL(file).URL(), file);
}

TEST_F(FoundationTest, AContainerIsGivenOnlyForAGroupTheProgramsProfileLists)
{
    const QString bundle = dir_.filePath("bundle");
    struct Case {
        const char *what;
        std::optional<QByteArray> profile;
        QString group;
        bool container;
    };
    // Bytes that are not text surround the property list, so the reader has to find the list
    // inside a larger binary file. group.three stands after the end of the array under another key
    // and must not be taken for a listed group.
    const QByteArray listing = "\x30\x82\x01<plist><dict>"
                               "<key>com.apple.security.application-groups</key>\n\t<array>\n"
                               "\t\t<string>group.one</string>\n\t\t<string>group.two</string>\n\t</array>"
                               "<key>other</key><string>group.three</string></dict></plist>\xff";
    // Without a profile only the built-in identifier gets a container; once a profile exists, that
    // identifier must be listed like any other. A single string is accepted in place of an array.
    // The ".." case is refused although it is listed, since it would name a folder outside the
    // groups root.
    for (const Case &c : {
             Case{"listed", listing, "group.two", true},
             Case{"unlisted", listing, "group.three", false},
             Case{"built-in not listed", listing, "group.su.korvel.vintari", false},
             Case{"empty identifier", listing, "", false},
             Case{"no profile", std::nullopt, "group.su.korvel.vintari", true},
             Case{"no profile, another group", std::nullopt, "group.one", false},
             Case{"no key", QByteArray("<plist><dict></dict></plist>"), "group.su.korvel.vintari", false},
             Case{"one string", QByteArray("<key>com.apple.security.application-groups</key><string>g.x</string>"),
                  "g.x", true},
             Case{"a path", QByteArray("<key>com.apple.security.application-groups</key><string>..</string>"),
                  "..", false},
         }) {
        SCOPED_TRACE(c.what);
        // The previous case's profile would otherwise remain and turn "no profile" into a listed
        // case. It also means that each lookup has to go by the file as it is now, not by an
        // earlier answer.
        QFile::remove(bundle + "/embedded.mobileprovision");
        if (c.profile)
            put(bundle + "/embedded.mobileprovision", *c.profile);
        const auto url = NSFileManager::defaultManager().containerURLForSecurityApplicationGroupIdentifier(c.group);
        ASSERT_EQ(url.has_value(), c.container);
        if (url) {
            // Being granted a container also creates it: the folder exists on disk under the
            // groups root, and its URL ends with a slash as a directory's does.
            EXPECT_EQ(url->path(), dir_.filePath("groups/" + c.group));
            EXPECT_TRUE(url->url().toString().endsWith('/'));
            EXPECT_TRUE(QFileInfo(url->path()).isDir());
        }
    }

    // Another program's bundle is read for that program alone.
    QDir().mkpath(dir_.filePath("plugin"));
    put(dir_.filePath("plugin/embedded.mobileprovision"), listing);
    const auto plugin = NSBundle::bundleWithPath(dir_.filePath("plugin"));
    ASSERT_TRUE(plugin);
    // The main bundle still holds the profile of the last case, which lists only "..", so
    // group.one can come only from the plugin's own profile.
    EXPECT_TRUE(NSFileManager::defaultManager().containerURLForSecurityApplicationGroupIdentifier("group.one", *plugin));

    // The override takes the place of the profile: no profile above lists group.test, yet it is
    // given.
    ios::testing::setEntitledApplicationGroups(QStringList{"group.test"});
    EXPECT_TRUE(NSFileManager::defaultManager().containerURLForSecurityApplicationGroupIdentifier("group.test"));
    EXPECT_FALSE(NSFileManager::defaultManager().containerURLForSecurityApplicationGroupIdentifier("g.x"));
}

TEST_F(FoundationTest, TheMainBundleIsTheProgramsFolderUnlessRepointed)
{
    // An empty path cancels the override made in SetUp, so the bundle falls back to the folder of
    // the running program.
    ios::testing::setMainBundlePath({});
    EXPECT_EQ(NSBundle::mainBundle().bundlePath(), QCoreApplication::applicationDirPath());
    ios::testing::setMainBundlePath(dir_.filePath("bundle"));
    put(dir_.filePath("bundle/embedded.mobileprovision"), "x");
    EXPECT_EQ(NSBundle::mainBundle().pathForResource("embedded", "mobileprovision"),
              dir_.filePath("bundle/embedded.mobileprovision"));
    // The file exists under the same name with another extension, so the type must take part in
    // the lookup.
    EXPECT_EQ(NSBundle::mainBundle().pathForResource("embedded", "plist"), std::nullopt);
    EXPECT_FALSE(NSBundle::bundleWithPath(dir_.filePath("nowhere")));
}

TEST(NSLocaleTest, NamesComeFromTheLanguageAndTheFirstWeekdayFromTheRegion)
{
    struct Case {
        QString identifier;
        Qt::DayOfWeek firstWeekday;
        QString january;
    };
    // en_RU and en_US share their month names but differ in the first weekday, and ar_RU has an
    // Arabic month with Russia's Monday. Without a region the language alone decides: en gives
    // Sunday and fr Monday. The unknown region ZZ falls back to Sunday. The Russian month is in
    // the nominative, as it stands without a day.
    for (const Case &c : {Case{"en_RU", Qt::Monday, "January"}, Case{"en_US", Qt::Sunday, "January"},
                          Case{"en", Qt::Sunday, "January"}, Case{"ru_RU", Qt::Monday, "январь"},
                          Case{"ar_RU", Qt::Monday, "يناير"}, Case{"pt_BR", Qt::Sunday, "janeiro"},
                          Case{"fr", Qt::Monday, "janvier"}, Case{"en_ZZ", Qt::Sunday, "January"}}) {
        SCOPED_TRACE(c.identifier.toStdString());
        const NSLocale locale(c.identifier);
        EXPECT_EQ(locale.localeIdentifier(), c.identifier);
        EXPECT_EQ(locale.firstWeekday(), c.firstWeekday);
        EXPECT_EQ(locale.languageLocale().standaloneMonthName(1), c.january);
    }
}

namespace {

// The handler is a plain function pointer with no room for context, so it reports through these
// variables.
std::optional<QString> handledName;
int handled = 0;

void recordingHandler(const NSException *exception)
{
    ++handled;
    handledName = exception ? exception->name() : std::nullopt;
}

} // namespace

TEST(NSExceptionTest, AnUncaughtExceptionReachesTheLastInstalledHandlerOnly)
{
    // No handler is installed yet, so raising must do nothing, even with a null exception.
    ios::testing::raiseUncaughtException(nullptr);
    EXPECT_EQ(handled, 0);

    NSSetUncaughtExceptionHandler(&recordingHandler);
    const NSException exception(QString("NSRangeException"), QString("index 3 beyond bounds"));
    ios::testing::raiseUncaughtException(&exception);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(handledName, "NSRangeException");

    // Installing null removes the handler; the count staying at 1 shows that the earlier one is
    // not called again.
    NSSetUncaughtExceptionHandler(nullptr);
    ios::testing::raiseUncaughtException(&exception);
    EXPECT_EQ(handled, 1);
}

namespace vintari_test {
// Sits in a named namespace so that the expected string shows the qualifier being kept.
struct AppDelegate {};
} // namespace vintari_test

TEST(ClassNamesTest, AClassIsNamedWithItsNamespace)
{
    EXPECT_EQ(NSStringFromClass<vintari_test::AppDelegate>(), "vintari_test::AppDelegate");
}
