// What a person sees of room chips: grey and inert until the navigator knows the room, then a coloured
// button with footprints that routes to the first room of the text.
#include "app/tests/di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::waitUntil;

const QString knownPath = u"/api/navigation/known"_s;

// Three badges: a room the navigator knows (first of two), one it does not, and one without an action.
const QByteArray badges = R"(
import QtQuick
import Vintari

Column {
    id: view
    property string routedTo
    readonly property color routableColor: Theme.colorScheme.secondaryContainer
    readonly property color inertColor: Theme.colorScheme.surfaceVariant
    spacing: 8

    RoomBadge { objectName: "known"; room: "ауд. 101, ауд. 102"; onRoute: room => view.routedTo = room }
    RoomBadge { objectName: "unknown"; room: "ауд. 999"; onRoute: room => view.routedTo = room }
    RoomBadge { objectName: "noAction"; room: "ауд. 305" }
}
)";

class RoomChipViewTest : public test::ContainerFixture {
protected:
    [[nodiscard]] QList<demo::RecordedRequest> knownRequests() { return site().requests(u"GET"_s, knownPath); }

    void waitForAnswer()
    {
        waitUntil([&] { return container->navRooms().value().contains(u"ауд. 999"_s); });
        harness->settle();
    }

    // The chip's colour at its end, where neither picture nor text is drawn.
    [[nodiscard]] QColor fillOf(const QString &name)
    {
        const QRectF chip = harness->geometry(name);
        return harness->pixel(int(chip.right()) - 4, int(chip.center().y()));
    }

    [[nodiscard]] bool footprintsShown(const QString &name)
    {
        return test::findVisibleItem(harness->find(name), u"roomChipFootprints"_s) != nullptr;
    }

    // With a finger, as on a phone. A mouse rests on the chip after its click, and a frame drawn before it
    // leaves starts the hover highlight, whose fade the scene graph runs where settling cannot see it.
    void tap(const QString &name)
    {
        static QPointingDevice *const finger = QTest::createTouchDevice();
        const QPoint at = harness->geometry(name).center().toPoint();
        QTest::touchEvent(&harness->window(), finger).press(0, at);
        QTest::touchEvent(&harness->window(), finger).release(0, at);
        harness->settle();
    }

    std::unique_ptr<QmlHarness> harness;
};

TEST_F(RoomChipViewTest, AChipTurnsIntoARouteButtonOnceTheNavigatorKnowsItsFirstRoom)
{
    // Held back, so that the chips are seen before the answer.
    site().setFault({.prefix = knownPath, .held = true});
    harness = std::make_unique<QmlHarness>();
    QObject *view = harness->loadText(badges);
    ASSERT_NE(view, nullptr);
    const QColor routable = view->property("routableColor").value<QColor>();
    const QColor inert = view->property("inertColor").value<QColor>();
    ASSERT_NE(routable, inert);

    for (const QString &name : {u"known"_s, u"unknown"_s, u"noAction"_s}) {
        EXPECT_EQ(fillOf(name), inert) << name.toStdString();
        EXPECT_FALSE(footprintsShown(name)) << name.toStdString();
        EXPECT_EQ(harness->geometry(name).height(), 30) << name.toStdString();
    }
    tap(u"known"_s);
    EXPECT_EQ(view->property("routedTo").toString(), QString()) << "no route before the answer";

    site().clearFaults();
    site().release();
    waitForAnswer();
    EXPECT_EQ(fillOf(u"known"_s), routable);
    EXPECT_TRUE(footprintsShown(u"known"_s));
    for (const QString &name : {u"unknown"_s, u"noAction"_s}) {
        EXPECT_EQ(fillOf(name), inert) << name.toStdString();
        EXPECT_FALSE(footprintsShown(name)) << name.toStdString();
    }
    ASSERT_EQ(knownRequests().size(), 1);
    const QStringList asked = knownRequests().first().query.split(u'&');
    EXPECT_EQ(QSet<QString>(asked.begin(), asked.end()),
              (QSet<QString>{u"client=web"_s, u"room=%D0%B0%D1%83%D0%B4.%20101"_s, u"room=%D0%B0%D1%83%D0%B4.%20999"_s}))
        << "the badge without an action asks nothing";

    tap(u"unknown"_s);
    tap(u"noAction"_s);
    EXPECT_EQ(view->property("routedTo").toString(), QString());
    tap(u"known"_s);
    EXPECT_EQ(view->property("routedTo").toString(), u"ауд. 101"_s);
}

TEST_F(RoomChipViewTest, ARouteButtonIsDescribedAsTheWayToItsRoom)
{
    harness = std::make_unique<QmlHarness>();
    ASSERT_NE(harness->loadText(badges), nullptr);
    waitForAnswer();

    const auto description = [&](const QString &name) {
        QQuickItem *chip = test::findVisibleItem(harness->find(name), u"roomChip"_s);
        QAccessibleInterface *accessible = chip ? QAccessible::queryAccessibleInterface(chip) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : u"(none)"_s;
    };
    EXPECT_EQ(description(u"known"_s), u"Как пройти: ауд. 101, ауд. 102"_s);
    EXPECT_EQ(description(u"unknown"_s), QString());
}

TEST_F(RoomChipViewTest, RightToLeftTheFootprintsLeadFromTheRight)
{
    harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = AppLanguage::AR});
    ASSERT_NE(harness->loadText(badges), nullptr);
    waitForAnswer();

    QQuickItem *known = harness->find(u"known"_s);
    QQuickItem *footprints = test::findVisibleItem(known, u"roomChipFootprints"_s);
    QQuickItem *text = test::findVisibleItem(known, u"roomChipText"_s);
    ASSERT_NE(footprints, nullptr);
    ASSERT_NE(text, nullptr);
    const QRectF chip = harness->geometry(u"known"_s);
    const QRectF picture = footprints->mapRectToScene(footprints->boundingRect());
    EXPECT_GT(picture.left(), text->mapRectToScene(text->boundingRect()).right());
    EXPECT_NEAR(chip.right() - picture.right(), 8, 0.5);
}

} // namespace
} // namespace vintari
