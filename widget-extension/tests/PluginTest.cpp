// The built plug-in as the widget host meets it: loaded by path, asked for its widget, and carrying
// nothing of the application.
#include "WidgetTestSupport.h"
#include "BuildPaths.h"

#include "platform/ios/widgetkit/WidgetExtension.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const QString plugin = buildPath(VINTARI_WIDGET_PLUGIN);

// Reads the property through the meta-object that the value's own type carries, so the test needs
// no C++ definition of the plug-in's entry. A type without a meta-object fails the expectation and
// gives an invalid QVariant, so null is not dereferenced.
QVariant gadgetProperty(const QVariant &gadget, const char *name)
{
    const QMetaObject *meta = gadget.metaType().metaObject();
    EXPECT_NE(meta, nullptr) << gadget.metaType().name();
    return meta ? meta->property(meta->indexOfProperty(name)).readOnGadget(gadget.constData()) : QVariant();
}

TEST(WidgetPlugin, HostLoadsThePluginAndGetsTheScheduleWidget)
{
    QPluginLoader loader(plugin);
    // The metadata is JSON embedded in the library and can be read without running its code; the
    // interface id and the kind are therefore checked before instance() loads the plug-in.
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral(IosWidgetExtension_iid));
    EXPECT_EQ(loader.metaData()
                  .value(QStringLiteral("MetaData"))
                  .toObject()
                  .value(QStringLiteral("kind"))
                  .toString(),
              QStringLiteral("VintariSchedule"));
    const auto *extension = qobject_cast<ios::WidgetExtension *>(loader.instance());
    // A failed load or cast leaves the pointer null and the calls below go through it, so the test
    // has to stop here.
    ASSERT_NE(extension, nullptr) << loader.errorString().toStdString();

    QTemporaryDir containers;
    // Noon lies between the fixture's entries of 11:30 and 13:00. That gives the two entries
    // expected below: index 1, dated now instead of 11:30, and the one of 13:00.
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), QTimeZone("Europe/Moscow"));
    const ios::StaticConfiguration widget = extension->widget(
        {ios::PluginBundle(QFileInfo(plugin).path()), containers.path(), [now] { return now; }});

    EXPECT_EQ(widget.kind(), QStringLiteral("VintariSchedule"));
    EXPECT_EQ(widget.supportedFamilies(),
              (QList{ios::WidgetFamily::systemSmall, ios::WidgetFamily::systemMedium,
                     ios::WidgetFamily::systemLarge, ios::WidgetFamily::accessoryInline,
                     ios::WidgetFamily::accessoryCircular, ios::WidgetFamily::accessoryRectangular}));
    EXPECT_EQ(widget.displayName(), ios::LocalizedText{QStringLiteral("Vintari")});
    EXPECT_EQ(widget.description(), (ios::LocalizedText{QStringLiteral("description"),
                                                        QStringLiteral("Текущая и ближайшие пары")}));

    // The application writes into the container of the group both programs' profiles name.
    const QString container = containers.filePath(QStringLiteral("group.su.korvel.vintari"));
    ASSERT_TRUE(QDir().mkpath(container));
    ASSERT_TRUE(
        QFile::copy(buildPath(VINTARI_WIDGET_FIXTURES, "/widget.json"), container + "/widget.json"));
    ios::Timeline<ios::AnyTimelineEntry> timeline;
    // The lambda fills a local by reference and the assertions follow at once, so the answer has
    // to come before getTimeline returns.
    widget.getTimeline({}, [&](const ios::Timeline<ios::AnyTimelineEntry> &answer) { timeline = answer; });
    ASSERT_EQ(timeline.entries.size(), 2);
    EXPECT_EQ(timeline.entries.at(0).date, now);
    EXPECT_EQ(gadgetProperty(timeline.entries.at(0).value, "index").toInt(), 1);
    // `entry` is itself a gadget inside the timeline value, so the flag takes two reads, the outer
    // property first.
    EXPECT_EQ(gadgetProperty(gadgetProperty(timeline.entries.at(1).value, "entry"), "ongoing").toBool(),
              true);
    EXPECT_EQ(timeline.policy, ios::TimelineReloadPolicy::atEnd());
}

// Returns one line of nm output per symbol the plug-in defines. Without -C the names stay mangled
// and a search for `vintari::` would match nothing; --defined-only drops the symbols that are
// merely imported.
QStringList definedSymbols(const QStringList &options)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             options + QStringList{QStringLiteral("-C"), QStringLiteral("--defined-only"), plugin});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    return QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(WidgetPlugin, CarriesNoCodeOfTheApplicationAndExportsOnlyItsEntry)
{
    // The application's static libraries would bring symbols of `vintari::` outside the extension's own.
    const QRegularExpression foreign(QStringLiteral("vintari::(?!widget::)"));
    const QStringList symbols = definedSymbols({});
    // On an empty symbol table the loop below would pass without checking a name; asking for a
    // symbol that must be there rules that out.
    EXPECT_TRUE(symbols.filter(QStringLiteral("vintari::widget::Provider")).size() > 0) << "no symbol table";
    for (const QString &symbol : symbols) {
        EXPECT_FALSE(foreign.match(symbol).hasMatch()) << symbol.toStdString();
    }

    // -D reads the dynamic table, the names other binaries can link to. Here even
    // `vintari::widget::`, which the first loop lets through, must not appear.
    for (const QString &symbol : definedSymbols({QStringLiteral("-D")})) {
        EXPECT_FALSE(symbol.contains(QStringLiteral("vintari::")) || symbol.contains(QStringLiteral("ios::")))
            << symbol.toStdString();
    }
}

} // namespace
