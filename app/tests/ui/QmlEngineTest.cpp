// The application's QML engine and the harness that views are tested in.
#include "QmlHarness.h"

#include "ui/QmlEngine.h"
#include "ui/strings/Strings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// Each label takes a different path from QML to a value: a named field, a lookup by key, a lookup
// of an unknown key, and a property of the container. The test finds the labels by objectName.
const QByteArray textsView = R"(
import QtQuick
import QtQuick.Controls
import Vintari

Column {
    Label { objectName: "field"; text: LocalStrings.strings.scheduleTitle }
    Label { objectName: "keyed"; text: LocalStrings.strings.text("tomorrow") }
    Label { objectName: "missing"; text: LocalStrings.strings.text("noSuchKey") }
    Label { objectName: "navigator"; text: AppDependencies.navAvailable ? "on" : "off" }
}
)";

TEST(QmlEngine, EveryEngineReadsTheTextsOfTheCurrentLanguageAndTheContainer)
{
    // One engine after another share the process-wide singletons, as a test run does.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR, AppLanguage::RU}) {
        // A new harness, and with it a new engine, for each pass; Russian comes again last, so a
        // text left over from the Arabic pass would show.
        QmlHarness harness({.language = language});
        ASSERT_TRUE(harness.loadText(textsView));
        EXPECT_EQ(harness.text(u"field"_s), stringsFor(language).scheduleTitle);
        EXPECT_EQ(harness.text(u"keyed"_s), stringsFor(language).text(u"tomorrow"_s));
        // An unknown key comes back as the key itself rather than as an empty text, and without a
        // QML warning, which would fail the harness.
        EXPECT_EQ(harness.text(u"missing"_s), u"noSuchKey"_s);
        EXPECT_EQ(harness.text(u"navigator"_s), u"off"_s);
    }
}

TEST(QmlEngine, FindsTheModuleFilesByTheirPathUnderTheSources)
{
    // Declared before the component, so that the engine outlives it.
    const std::unique_ptr<QQmlEngine> engine = createQmlEngine();
    // The file is compiled but no object is created from it, so it needs no initial properties
    // here.
    QQmlComponent component(engine.get(), qmlFileUrl(u"shell/App.qml"_s));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
}

TEST(QmlHarness, ShowsTheViewSettledAndReadsWhatAPersonSees)
{
    QmlHarness harness({.language = AppLanguage::AR, .themeMode = u"LIGHT"_s});
    ASSERT_TRUE(harness.loadText(R"(
import QtQuick
Item {
    property color fill: "red"
    Rectangle {
        objectName: "fading"
        x: 10; y: 20; width: 100; height: 50
        color: parent.fill
        opacity: 0
        NumberAnimation on opacity { to: 1; duration: 400 }
    }
    Rectangle { objectName: "hidden"; visible: false; width: 10; height: 10 }
    Item {
        clip: true
        width: 50; height: 50
        Rectangle { objectName: "clippedAway"; y: 60; width: 10; height: 10 }
    }
    Text { objectName: "start"; anchors.left: parent.left; text: "x" }
}
)",
                                 {{u"fill"_s, QColor(0, 0, 255)}}));
    // The fade starts at 0 and takes 400 ms; the value is exactly 1 because loading returns only
    // once finite animations have ended.
    EXPECT_EQ(harness.opacity(u"fading"_s), 1.0);
    EXPECT_EQ(harness.geometry(u"fading"_s), QRectF(10, 20, 100, 50));
    // The middle of the rectangle: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45. Blue shows that the
    // initial property replaced the view's own red.
    EXPECT_EQ(harness.pixel(60, 45), QColor(0, 0, 255));
    EXPECT_TRUE(harness.isShown(u"fading"_s));
    EXPECT_FALSE(harness.isShown(u"hidden"_s));
    // It is visible and inside the window, but starts at y 60 in a parent that clips at 50.
    EXPECT_FALSE(harness.isShown(u"clippedAway"_s));
    EXPECT_FALSE(harness.isShown(u"noSuchItem"_s));
    // Right to left for Arabic: what is anchored to the left lies at the right edge.
    const QRectF start = harness.geometry(u"start"_s);
    EXPECT_EQ(start.right(), QmlHarness::WIDTH);
}

TEST(QmlHarness, CollectsEveryWarningOfTheView)
{
    QmlHarness harness;
    // One pattern covers both messages. Allowed warnings fail nothing but are still collected,
    // which the count below relies on.
    harness.allowWarning(QRegularExpression(u"TypeError|left behind"_s));
    ASSERT_TRUE(harness.loadText(R"(
import QtQuick
Item {
    property var missing
    width: missing.size
    Component.onCompleted: console.warn("left behind")
}
)"));
    const QStringList warnings = harness.warnings();
    ASSERT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.join(u'\n').contains(u"TypeError"_s));
    EXPECT_TRUE(warnings.join(u'\n').contains(u"left behind"_s));
}

} // namespace
} // namespace vintari
