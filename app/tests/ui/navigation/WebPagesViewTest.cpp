// The navigator, news and materials pages on the web view's fake engine: which address each asks for
// and when, what the page's messages and the back arrow do, and the failure panels.
#include "ui/navigation/Bridge.h"
#include "ui/navigation/WebView.h"
#include "ui/navigation/WebViewHolder.h"

#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/webkit/WebKit.h"
#include "platform/ios/webkit/WebKitTesting.h"
#include "ui/strings/LocalStrings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using ios::testing::FakeWebEngine;
using test::QmlHarness;

// The screen as the navigation graph shows it: made first, then given its values.
const QByteArray NAVIGATOR = R"(
import QtQuick
import Vintari
Item {
    id: top
    property var to: null
    property var group: null
    property bool withBack: false
    property int backs: 0
    property var opened: []
    // A back action given after the page was composed.
    onWithBackChanged: if (loader.item && withBack) loader.item.onBack = () => { top.backs += 1 }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: Component { NavigationScreen {} }
        onLoaded: {
            item.to = Qt.binding(() => top.to)
            item.group = Qt.binding(() => top.group)
            item.language = "ar"
            if (top.withBack)
                item.onBack = () => { top.backs += 1 }
            item.onOpen = route => { top.opened = top.opened.concat([route]) }
        }
    }
}
)";

// The department reaches the screen in onLoaded, after the screen has been made, and through a
// binding, so setting it on the root later changes the screen as well. The counter records calls
// of the back action.
const QByteArray MATERIALS = R"(
import QtQuick
import Vintari
Item {
    id: top
    property string kafedra
    property int backs: 0
    Loader {
        anchors.fill: parent
        sourceComponent: Component { MaterialsScreen {} }
        onLoaded: {
            item.kafedra = Qt.binding(() => top.kafedra)
            item.onBack = () => { top.backs += 1 }
        }
    }
}
)";

// Addresses as text, one a line, so that a mismatch reads.
std::string shown(const QList<QUrl> &urls)
{
    QStringList lines;
    for (const QUrl &url : urls)
        lines.append(url.toString());
    return lines.join(u'\n').toStdString();
}

// The link is marked as aimed at the main frame. The result of URLWithString is dereferenced
// unchecked, so the text must be a valid address.
ios::WKNavigationAction mainFrameLink(const QString &url)
{
    return ios::WKNavigationAction(ios::NSURLRequest::requestWithURL(*ios::NSURL::URLWithString(url)),
                                   ios::WKFrameInfo(true));
}

// Joins the app's container with fake web engines, a recorder of addresses opened outside the app,
// and a QML window. A test calls show first, then engineWithLoads to reach the engine of the page,
// and drives that engine directly.
class WebPagesViewTest : public test::ContainerFixture {
protected:
    // The base class comes first because it provides the container. Consent is then switched off,
    // which is why the expected addresses carry analytics=0.
    void SetUp() override
    {
        ContainerFixture::SetUp();
        container->analytics().setEnabled(false);
    }

    // The page's engine once it has asked for `count` addresses.
    FakeWebEngine &engineWithLoads(qsizetype count)
    {
        // The wait ends at count or more, and settling lets a surplus request arrive, so that a
        // test comparing the list or its size notices it.
        test::waitUntil([&] { return engines.last() && engines.last()->loads().size() >= count; });
        harness->settle();
        return *engines.last();
    }

    // The fatal check ends only this helper, not the test that called it.
    void show(const QByteArray &qml, const QVariantMap &properties = {}, QmlHarness::Look look = {})
    {
        harness = std::make_unique<QmlHarness>(look);
        ASSERT_NE(harness->loadText(qml, properties), nullptr);
    }

    // Clicks the middle of the item and settles, so the effects of the click are in place when the
    // caller looks.
    void tap(const QString &objectName)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, harness->geometry(objectName).center().toPoint());
        harness->settle();
    }

    // The root theme around the view.
    QQuickItem *themeRoot()
    {
        // The theme sits somewhere above the loaded view, so the walk climbs until an item has a
        // themeMode property. It gives null when no ancestor has one.
        auto *item = qobject_cast<QQuickItem *>(harness->root());
        while (item && !item->property("themeMode").isValid())
            item = item->parentItem();
        return item;
    }

    // Built with the app's own address function, so the navigator test checks which values are
    // asked for and when, not how the address is spelled.
    QString navigatorUrl(const NavigatorRequest &request)
    {
        return navigatorPageUrl(baseUrl(), u"native=1&analytics=0"_s, request);
    }

    ios::testing::FakeWebEngines engines;
    ios::testing::Recorder recorder;
    std::unique_ptr<QmlHarness> harness;

    void TearDown() override
    {
        // The window and its pages go first, while the container they were built on is still up.
        harness.reset();
        ContainerFixture::TearDown();
    }
};

TEST_F(WebPagesViewTest, TheNavigatorAsksForItsAddressWithTheValuesItWasFirstGivenAndAgainOnlyWhenOneChanges)
{
    const ScheduleSubject::FullTimeGroup group{1187, u"1бИВТ1"_s};
    show(NAVIGATOR, {{u"to"_s, u"A 1"_s}, {u"group"_s, QVariant::fromValue(group)}, {u"withBack"_s, true}});
    // The request mirrors what the QML hands over in onLoaded. The language is the "ar" set there,
    // not that of the window, and back is true because withBack was set before loading.
    NavigatorRequest request{.to = u"A 1"_s, .group = group, .language = u"ar"_s,
                             .palette = toUrlPalette(harness->colorScheme()), .back = true};
    FakeWebEngine &engine = engineWithLoads(1);
    // The values are assigned one after another, yet the list must hold a single address that has
    // them all.
    EXPECT_EQ(shown(engine.loads()), shown({QUrl(navigatorUrl(request))}));
    EXPECT_TRUE(harness->isShown(u"navigationScreen"_s));
    EXPECT_FALSE(harness->isShown(u"navigatorLoadError"_s));
    EXPECT_FALSE(harness->find(u"webTopBar"_s)) << "the page has no bar of its own";

    // A new theme is a new palette; the route changes the fragment.
    themeRoot()->setProperty("themeMode", u"LIGHT"_s);
    harness->settle();
    // Read again only after settling, when the colours of the light theme are in force.
    request.palette = toUrlPalette(harness->colorScheme());
    engineWithLoads(2);
    EXPECT_EQ(shown({engine.loads().last()}), shown({QUrl(navigatorUrl(request))}));
    harness->root()->setProperty("to", u"Б 2"_s);
    request.to = u"Б 2"_s;
    engineWithLoads(3);
    EXPECT_EQ(shown({engine.loads().last()}), shown({QUrl(navigatorUrl(request))}));
    // The same values again ask for nothing.
    harness->root()->setProperty("group", QVariant::fromValue(group));
    harness->settle();
    // The group set again is an equal value in a new QVariant, so the count stays at 3. The next
    // check shows that a single engine served the three loads: the page was never made anew.
    EXPECT_EQ(engine.loads().size(), 3);
    EXPECT_EQ(engines.engines().size(), 1);
}

TEST_F(WebPagesViewTest, ThePageOpensWhatTheFragmentNamesAndLeavesOnlyWithABackAction)
{
    show(NAVIGATOR);
    FakeWebEngine &engine = engineWithLoads(1);
    EXPECT_FALSE(engine.loads().first().toString().contains(u"back=1"_s));
    QObject *root = harness->root();

    // No back action has been given yet, so this message has nothing to call.
    engine.post(WEB_MESSAGE_HANDLER, u"back"_s);
    // None of these may open anything: a route the page does not hand over, an escape that is not
    // hexadecimal, and a teacher address without a name. The size check below would count them.
    for (const QString &ignored : {u"open:/news"_s, u"open:/nav?to=%G1"_s, u"open:/settings/teacher/5"_s})
        engine.post(WEB_MESSAGE_HANDLER, ignored);
    engine.post(WEB_MESSAGE_HANDLER, u"open:/nav?to=A%201"_s);
    // A leading # is accepted as well. The number in the path becomes fullTimeId, the plus sign
    // reads as a space, and the missing extramural key becomes empty text.
    engine.post(WEB_MESSAGE_HANDLER, u"open:#/settings/teacher/3952?name=X&ftName=+"_s);
    const QVariantList opened = root->property("opened").toList();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].value<NavigationRoute>(), (NavigationRoute{std::nullopt, u"A 1"_s, std::nullopt}));
    EXPECT_EQ(opened[1].value<TeacherScheduleRoute>(), (TeacherScheduleRoute{u"X"_s, 3952, u" "_s, u""_s}));

    // A back action given later is the one called, but the address keeps what the first one said.
    root->setProperty("withBack", true);
    engine.post(WEB_MESSAGE_HANDLER, u"back"_s);
    EXPECT_EQ(root->property("backs").toInt(), 1);
    harness->settle();
    // Had the new back action entered the address, the page would have loaded a second time and
    // lost its state.
    EXPECT_EQ(engine.loads().size(), 1);
}

TEST_F(WebPagesViewTest, TheNavigatorsFailurePanelOpensTheWholeAddressAndGoesWithIt)
{
    show(NAVIGATOR, {{u"to"_s, u"A 1"_s}});
    FakeWebEngine &engine = engineWithLoads(1);
    // A cancelled load is no failure to the user, so the panel stays hidden; the refused
    // connection below does bring it up, with the error's own text.
    engine.fail({u"NSURLErrorDomain"_s, -999, u"cancelled"_s});
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"navigatorLoadError"_s));
    engine.fail({u"NSURLErrorDomain"_s, -1004, u"Connection refused"_s});
    harness->settle();
    ASSERT_TRUE(harness->isShown(u"navigatorLoadError"_s));
    EXPECT_EQ(harness->text(u"loadErrorTitle"_s), LocalStrings::instance().strings().navFloorLoadFailed);
    EXPECT_EQ(harness->text(u"loadErrorText"_s), u"Connection refused"_s);
    tap(u"openInBrowserButton"_s);
    ASSERT_EQ(recorder.openedUrls().size(), 1);
    // The browser gets the address exactly as the page asked for it, query and fragment included.
    // Both sides pass through QUrl so that they are compared in the same text form.
    EXPECT_EQ(shown({QUrl(recorder.openedUrls()[0].absoluteString())}), shown({engine.loads().first()}));

    // A new destination means a new address, and the panel of the old one must not stay over it.
    harness->root()->setProperty("to", u"A 2"_s);
    engineWithLoads(2);
    EXPECT_FALSE(harness->isShown(u"navigatorLoadError"_s));
}

TEST_F(WebPagesViewTest, TheNewsArrowWalksTheWebHistoryThenLeaves)
{
    show(R"(
import QtQuick
import Vintari
Item {
    property int backs: 0
    NewsScreen {
        anchors.fill: parent
        onBack: () => { parent.backs += 1 }
    }
}
)");
    FakeWebEngine &engine = engineWithLoads(1);
    // The query comes before the # and the news section is named in the fragment after it.
    const QString page = baseUrl() + u"/?native=1&analytics=0#/news"_s;
    EXPECT_EQ(shown(engine.loads()), shown({QUrl(page)}));
    EXPECT_EQ(harness->text(u"webTitle"_s), LocalStrings::instance().strings().newsTitle);
    // Consent changes reach the address only when the page is shown anew.
    container->analytics().setEnabled(true);

    // Two followed links make the history three long: the news page, page2 and page3.
    engine.navigate(mainFrameLink(baseUrl() + u"/page2"_s));
    engine.navigate(mainFrameLink(baseUrl() + u"/page3"_s));
    ASSERT_EQ(engine.history().size(), 3);
    QObject *root = harness->root();
    // Two taps step from page3 over page2 to the news page. The back action must not run until the
    // history has nothing left to step back to, which is the third tap.
    tap(u"webBackButton"_s);
    tap(u"webBackButton"_s);
    EXPECT_EQ(shown(engine.history()), shown({QUrl(page)}));
    EXPECT_EQ(root->property("backs").toInt(), 0);
    tap(u"webBackButton"_s);
    EXPECT_EQ(root->property("backs").toInt(), 1);
    // Neither following links nor stepping back counts as a load, so 1 also shows that the change
    // of consent did not reload the page.
    EXPECT_EQ(engine.loads().size(), 1);

    engine.fail({u"NSURLErrorDomain"_s, -1004, u"Connection refused"_s});
    harness->settle();
    ASSERT_TRUE(harness->isShown(u"webLoadError"_s));
    EXPECT_EQ(harness->text(u"loadErrorTitle"_s), LocalStrings::instance().strings().newsLoadFailed);
}

TEST_F(WebPagesViewTest, MaterialsAskOnlyForTheDepartmentGivenAndNameItOrTheSection)
{
    show(MATERIALS, {{u"kafedra"_s, u"Кафедра физики"_s}});
    FakeWebEngine &engine = engineWithLoads(1);
    // One address only: the screen must not first ask for the page of all departments before its
    // own arrives.
    EXPECT_EQ(shown(engine.loads()),
              shown({QUrl(materialsPageUrl(baseUrl(), u"native=1&analytics=0"_s, u"Кафедра физики"_s))}));
    EXPECT_EQ(harness->text(u"webTitle"_s), u"Кафедра физики"_s);
    engine.fail({u"NSURLErrorDomain"_s, -1004, u"Connection refused"_s});
    harness->settle();
    EXPECT_EQ(harness->text(u"loadErrorTitle"_s), LocalStrings::instance().strings().text(u"materialsLoadFailed"_s));
    // No link was followed, so there is no history and the first tap already leaves.
    tap(u"webBackButton"_s);
    EXPECT_EQ(harness->root()->property("backs").toInt(), 1);

    // Every department's, in a language whose texts lack the section's name: the key shows.
    Strings lacking = stringsFor(AppLanguage::EN);
    lacking.texts.remove(u"materialsMenu"_s);
    LocalStrings::instance().setStrings(lacking);
    // An empty department stands for all of them: the address ends at the section, and the title
    // falls back to the section's name, whose text was removed above.
    harness->root()->setProperty("kafedra", QString());
    engineWithLoads(2);
    EXPECT_EQ(shown({engine.loads().last()}), shown({QUrl(baseUrl() + u"/?native=1&analytics=0#/materials"_s)}));
    EXPECT_EQ(harness->text(u"webTitle"_s), u"materialsMenu"_s);
    EXPECT_FALSE(harness->isShown(u"webLoadError"_s)) << "the failure went with its address";
}

} // namespace
} // namespace vintari
