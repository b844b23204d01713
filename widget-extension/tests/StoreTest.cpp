// Finding the widget file: the group named in the extension's own profile, then that group's container.
#include "Store.h"
#include "BuildPaths.h"
#include "WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace vintari::widget {
namespace {

const QString builtIn = QStringLiteral("group.su.korvel.vintari");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The listing already holds a `<string>`, the profile's name, ahead of the inserted groups. A
// reader that took the first string of the file instead of the first one after the groups key
// would return that name.
QByteArray profileListing(const QByteArray &groups)
{
    // A real profile wraps its property list in signed binary data; the bytes around it are no UTF-8.
    return QByteArray("0\x82\x1f\xd2\x06\t*\x86H\xff\xfe") +
           "<?xml version=\"1.0\"?><plist><dict>"
           "<key>Name</key><string>Vintari Widget</string>" +
           groups + "</dict></plist>" + QByteArray("\xa0\x82\x0c\xe9", 4);
}

struct ProfileCase {
    const char *name;
    std::optional<QByteArray> profile; // none: the bundle has no profile
    QString expected;
};

// The id is found by position: the key, then the first complete string element after it. If either
// is missing, or the element is empty, the built-in id stands in. Line breaks and tabs between the
// key and the element do not matter, but a space inside the element is kept. The byte 0xE9 must
// come out as the one character U+00E9, which reading the profile as UTF-8 would not give.
TEST(WidgetStore, GroupIdComesFromTheProfileOrIsTheBuiltInOne)
{
    const QByteArray key = "<key>com.apple.security.application-groups</key>";
    const ProfileCase cases[] = {
        {"no profile", std::nullopt, builtIn},
        {"no key", profileListing("<key>get-task-allow</key><false/>"), builtIn},
        {"key without a string", profileListing(key + "<array/>"), builtIn},
        {"string never closed", profileListing(key + "<array><string>group.a"), builtIn},
        {"empty string element", profileListing(key + "<array><string></string></array>"), builtIn},
        {"an id, taken as it stands",
         profileListing(key + "\n\t<array>\n\t\t<string> group.su.korvel.staff</string>"),
         QStringLiteral(" group.su.korvel.staff")},
        {"the first of two ids",
         profileListing(key + "<array><string>group.a</string><string>group.b</string>"),
         QStringLiteral("group.a")},
        {"a byte above 127 is its own character", profileListing(key + "<string>group.caf\xe9</string>"),
         QStringLiteral("group.caf\u00e9")},
    };
    for (const ProfileCase &c : cases) {
        QTemporaryDir bundle;
        // Without a profile nothing is written, so the fresh folder of this case stays empty.
        if (c.profile) {
            writeFile(bundle.filePath(QStringLiteral("embedded.mobileprovision")), *c.profile);
        }
        EXPECT_EQ(Store::groupId(ios::PluginBundle(bundle.path())), c.expected) << c.name;
    }
}

TEST(WidgetStore, AnUnreadableProfileGivesTheBuiltInId)
{
    QTemporaryDir bundle;
    // The tests run as root, for whom no permission makes a file unreadable; a folder in the profile's
    // place cannot be read as one.
    ASSERT_TRUE(QDir(bundle.path()).mkdir(QStringLiteral("embedded.mobileprovision")));
    EXPECT_EQ(Store::groupId(ios::PluginBundle(bundle.path())), builtIn);
}

TEST(WidgetStore, LoadsTheFileOfTheProfilesGroupContainer)
{
    QTemporaryDir bundle;
    QTemporaryDir container;
    writeFile(
        bundle.filePath(QStringLiteral("embedded.mobileprovision")),
        profileListing("<key>com.apple.security.application-groups</key><array><string>group.x</string>"));
    QFile::copy(buildPath(VINTARI_WIDGET_FIXTURES, "/widget.json"),
                container.filePath(QStringLiteral("widget.json")));
    // Records each id the lookup is asked for. The comparison at the end then shows that the
    // container was looked up once, under the profile's id and not the built-in one.
    QStringList asked;
    const ContainerLookup lookup = [&](const QString &id) -> std::optional<QString> {
        asked.append(id);
        return container.path();
    };

    const std::optional<Snapshot> snapshot = Store::load(ios::PluginBundle(bundle.path()), lookup);

    ASSERT_NE(snapshot, std::nullopt);
    // The group's text exists just in the copied fixture, so it shows that the snapshot came from
    // the container and not from the bundle.
    EXPECT_EQ(snapshot->group, QStringLiteral("ИВТ-21"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("group.x")});
}

TEST(WidgetStore, GivesNoSnapshotWithoutAContainerOrAReadableValidFile)
{
    QTemporaryDir bundle;
    QTemporaryDir root;
    const QDir folder(root.path());
    const QString empty = root.filePath(QStringLiteral("empty"));
    const QString invalid = root.filePath(QStringLiteral("invalid"));
    const QString folderInPlace = root.filePath(QStringLiteral("folder"));
    folder.mkpath(QStringLiteral("empty"));
    folder.mkpath(QStringLiteral("invalid"));
    // This is well-formed JSON, so parsing succeeds; it is the check of the contents that has to
    // reject a group that is a number.
    writeFile(invalid + QStringLiteral("/widget.json"), "{\"group\": 1}");
    // A folder named widget.json makes the path exist although it cannot be read as a file, so
    // testing for existence would not be enough.
    folder.mkpath(QStringLiteral("folder/widget.json"));

    const struct {
        const char *name;
        std::optional<QString> container;
    } cases[] = {
        {"no container", std::nullopt},
        {"no file", empty},
        {"a file that breaks a rule", invalid},
        {"a folder in the file's place", folderInPlace},
    };
    // The bundle is empty and the lookup ignores the id, so the container is the one thing that
    // differs between the cases.
    for (const auto &c : cases) {
        const auto lookup = [&](const QString &) { return c.container; };
        EXPECT_EQ(Store::load(ios::PluginBundle(bundle.path()), lookup), std::nullopt) << c.name;
    }
}

} // namespace
} // namespace vintari::widget
