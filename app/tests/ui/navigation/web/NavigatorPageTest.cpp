// The campus navigator on the real browser engine, with the demo site's web application: the page gets
// the address built for it and its two messages reach the application.
#include "ui/navigation/Bridge.h"

#include "app/tests/di/ContainerFixture.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// The values of "to" and "language" must match those given to navigatorPageUrl in the test,
// because the page's title is compared with that address. The onOpen handler assigns a new array
// from concat, so the root's property holds the routes in order of arrival.
const QByteArray SCREEN = R"(
import QtQuick
import Vintari
Item {
    id: top
    property int backs: 0
    property var opened: []
    NavigationScreen {
        anchors.fill: parent
        to: "A 1"
        language: "ru"
        onBack: () => { top.backs += 1 }
        onOpen: route => { top.opened = top.opened.concat([route]) }
    }
}
)";

class NavigatorPageTest : public test::ContainerFixture {
protected:
    // The engine's view is the first child of the host item. Null is returned until it is there,
    // which lets the waits poll from the start.
    QQuickItem *page(QmlHarness &harness)
    {
        QQuickItem *host = harness.find(u"webViewHost"_s);
        return host && !host->childItems().isEmpty() ? host->childItems().first() : nullptr;
    }

    QString pageTitle(QmlHarness &harness)
    {
        QQuickItem *shown = page(harness);
        return shown ? shown->property("title").toString() : QString();
    }

    // The script runs asynchronously in the page, so each caller waits for the effect afterwards.
    // The page must exist already, as no null check is made here.
    void click(QmlHarness &harness, const char *id)
    {
        QMetaObject::invokeMethod(page(harness), "runJavaScript",
                                  Q_ARG(QString, u"document.getElementById('%1').click()"_s.arg(QLatin1String(id))));
    }
};

TEST_F(NavigatorPageTest, ThePageReadsItsAddressAndItsBackAndOpenMessagesReachTheApplication)
{
    // Has to come before the screen is loaded, so that the page's query matches the "analytics=0"
    // expected below.
    container->analytics().setEnabled(false);
    QmlHarness harness;
    // The browser engine says a few things of its own on its first start.
    harness.allowWarning(QRegularExpression(u"neither a QObject"_s));
    harness.allowWarning(QRegularExpression(u"^js: "_s));
    QObject *root = harness.loadText(SCREEN);
    ASSERT_TRUE(root);

    const QString url = navigatorPageUrl(baseUrl(), u"native=1&analytics=0"_s,
                                         {.to = u"A 1"_s, .language = u"ru"_s,
                                          .palette = toUrlPalette(harness.colorScheme()), .back = true});
    // The page titles itself "webapp " and then its own address from the question mark on, so an
    // equal title proves that the whole query and fragment arrived.
    const QString shown = u"webapp "_s + url.mid(url.indexOf(u'?'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle(harness) == shown; }, 20000)) << pageTitle(harness).toStdString();
    // The title can be set before loading ends; the clicks wait until the page is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page(harness)->property("loading").toBool(); }, 10000));

    click(harness, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !root->property("opened").toList().isEmpty(); }, 10000));
    // The text comes back as "A 1" with its space, the other two fields empty.
    EXPECT_EQ(root->property("opened").toList().first().value<NavigationRoute>(),
              (NavigationRoute{std::nullopt, u"A 1"_s, std::nullopt}));
    click(harness, "back");
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("backs").toInt() == 1; }, 10000));
    // A number is no message of the page's.
    click(harness, "number");
    // Messages are handled in the order the page sends them, so once this second "back" is counted
    // the number has been dealt with too, and no fixed pause is needed.
    click(harness, "back");
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("backs").toInt() == 2; }, 10000));
    EXPECT_EQ(root->property("opened").toList().size(), 1);
}

} // namespace
} // namespace vintari
