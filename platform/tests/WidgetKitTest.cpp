// The widget stand-in as a host sees it: a configuration that hands entries over without their type,
// and a plug-in's bundle with its localisation tables.
#include "platform/ios/widgetkit/PluginBundle.h"
#include "platform/ios/widgetkit/StaticConfiguration.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <memory>

using namespace ios;

namespace {

// The entry type given to the provider. Its number tells entries apart once the configuration has
// passed them on without their type, and a default Lap carries 0.
struct Lap {
    QDateTime date;
    int number = 0;
};

// Times lie within one hour of one UTC day, so at(5) is 09:05. The minute must be 0 to 59, since
// QTime is invalid beyond that.
QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 3, 2), QTime(9, minute), QTimeZone::utc());
}

// Answers with fixed entries that differ by call: minute 0 for the placeholder, 1 for the
// snapshot, 1 and 2 for the timeline. Both completions run before the method returns, and the test
// relies on that by checking results right after the call.
class Laps final : public TimelineProvider<Lap> {
public:
    Lap placeholder(const TimelineProviderContext &context) const override
    {
        // The number depends on the context, so reading -1 back proves that isPreview reached the
        // provider.
        return {at(0), context.isPreview ? -1 : 0};
    }
    void getSnapshot(const TimelineProviderContext &,
                     const std::function<void(const Lap &)> &completion) const override
    {
        completion({at(1), 1});
    }
    void getTimeline(const TimelineProviderContext &,
                     const std::function<void(const Timeline<Lap> &)> &completion) const override
    {
        completion({{{at(1), 1}, {at(2), 2}}, TimelineReloadPolicy::after(at(5))});
    }
};

TEST(WidgetKit, ConfigurationHandsTheProvidersEntriesOverWithTheirDates)
{
    StaticConfiguration configuration(QStringLiteral("Laps"), std::make_shared<Laps>(),
                                      QUrl("qrc:/Laps.qml"));
    // Checked before the setter runs, so these are the defaults. QList compares element by
    // element, so the order counts too.
    EXPECT_EQ(configuration.supportedFamilies(),
              (QList{WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge}));
    // The setter replaces the default families: afterwards the list holds the inline family alone.
    configuration.configurationDisplayName({QStringLiteral("laps")})
        .supportedFamilies({WidgetFamily::accessoryInline});
    EXPECT_EQ(configuration.kind(), QStringLiteral("Laps"));
    EXPECT_EQ(configuration.displayName(), LocalizedText{QStringLiteral("laps")});
    EXPECT_EQ(configuration.supportedFamilies(), QList{WidgetFamily::accessoryInline});
    EXPECT_EQ(configuration.content(), QUrl("qrc:/Laps.qml"));

    const AnyTimelineEntry preview = configuration.placeholder({.isPreview = true});
    EXPECT_EQ(preview.date, at(0));
    EXPECT_EQ(preview.value.value<Lap>().number, -1);

    // The expectations inside the callback would pass unnoticed if it never ran, so the calls are
    // counted and exactly one is required.
    int snapshots = 0;
    configuration.getSnapshot({}, [&](const AnyTimelineEntry &entry) {
        ++snapshots;
        EXPECT_EQ(entry.date, at(1));
        EXPECT_EQ(entry.value.value<Lap>().number, 1);
    });
    EXPECT_EQ(snapshots, 1);

    Timeline<AnyTimelineEntry> timeline;
    configuration.getTimeline({}, [&](const Timeline<AnyTimelineEntry> &answer) { timeline = answer; });
    // Stops the test on a wrong count, because at(1) below needs two entries.
    ASSERT_EQ(timeline.entries.size(), 2);
    EXPECT_EQ(timeline.entries.at(1).date, at(2));
    EXPECT_EQ(timeline.entries.at(1).value.value<Lap>().number, 2);
    EXPECT_EQ(timeline.policy, TimelineReloadPolicy::after(at(5)));
}

class PluginBundleTexts : public ::testing::Test {
protected:
    // Gives the tables different texts for the same key, so that the answer shows which language
    // was read. The Russian one also holds a number, and the German folder stays empty.
    void SetUp() override
    {
        write(QStringLiteral("ru.lproj/Localizable.json"), R"({"Vintari": "Винтари", "description": 5})");
        write(QStringLiteral("en.lproj/Localizable.json"),
              R"({"Vintari": "Vintari EN", "Other": "Other EN"})");
        QDir(folder_.path()).mkpath(QStringLiteral("de.lproj"));
    }
    // The default locale belongs to the whole process, so a test that changes it must not leave it
    // to the next one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = folder_.filePath(relative);
        // QFile does not create folders, so the parent has to exist before the file is opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
};

TEST_F(PluginBundleTexts, TakeTheTableOfOneLanguageAndShowTheKeyOrDefaultWhereItLacksOne)
{
    const struct {
        const char *locale;
        QString key;
        QString defaultValue;
        QString expected;
    } cases[] = {
        {"ru_RU", "Vintari", "", "Винтари"},
        {"ru_RU", "Other", "", "Other"},                // not looked for in another language
        {"ru_RU", "description", "Текущая", "Текущая"}, // a value that is no text
        {"fr_FR", "Vintari", "", "Vintari EN"},         // no French folder: the development language
        {"fr_FR", "Missing", "Default", "Default"},
        {"de_DE", "Vintari", "", "Vintari"}, // a folder without the table
    };
    // Built once, before the loop changes the locale, so the cases pass only if the language is
    // chosen at each lookup and not when the bundle is created.
    const PluginBundle bundle(folder_.path());
    for (const auto &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(bundle.localizedStringForKey(c.key, c.defaultValue).toStdString(), c.expected.toStdString())
            << c.locale << ' ' << c.key.toStdString();
    }
}

TEST_F(PluginBundleTexts, FindResourcesAtTheTopOfTheFolderOnly)
{
    write(QStringLiteral("embedded.mobileprovision"), "profile");
    const PluginBundle bundle(folder_.path());
    EXPECT_EQ(bundle.pathForResource(QStringLiteral("embedded"), QStringLiteral("mobileprovision")),
              folder_.filePath(QStringLiteral("embedded.mobileprovision")));
    // The tables written by SetUp have this name but lie inside the language folders, so the
    // search must not descend into them.
    EXPECT_EQ(bundle.pathForResource(QStringLiteral("Localizable"), QStringLiteral("json")), std::nullopt);
    EXPECT_EQ(PluginBundle().pathForResource(QStringLiteral("embedded"), QStringLiteral("mobileprovision")),
              std::nullopt);
}

} // namespace
