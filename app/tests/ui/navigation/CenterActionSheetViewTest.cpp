// What a person sees of the centre-action sheet: the seven actions with exactly the current one marked,
// rows that report every tap while the sheet stays open, and content that scrolls as one in a short
// window.
#include "QmlHarness.h"
#include "QuickTestSupport.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// Opens a CenterActionSheet in a small view and checks its rows by geometry, colour and mouse
// input. The view adds each picked action to a list and counts the requests to dismiss, but acts
// on neither, so whatever stays open or marked afterwards is the sheet's own doing. Tests call
// show() first, then find rows by object name, and let the window settle after each change before
// they read it.
const QByteArray sheetView = R"(
import QtQuick
import Vintari

Item {
    id: view
    property var picked: []
    property int dismissals: 0
    property alias current: sheet.current
    readonly property color marked: Theme.colorScheme.primary
    readonly property color unmarked: Theme.colorScheme.surfaceVariant

    CenterActionSheet {
        id: sheet
        onPick: action => view.picked = view.picked.concat([action])
        onDismiss: () => view.dismissals++
    }
}
)";

// The expected order from top to bottom. The names also form the rows' object names, as in
// "centerRowROOM", so they must match those in the sheet exactly.
const QStringList actions{u"TEACHER"_s, u"ROOM"_s,       u"CURRICULUM"_s, u"EXAMS"_s,
                          u"COMPARE"_s, u"APPEARANCE"_s, u"NEWS"_s};

class CenterActionSheetViewTest : public ::testing::Test {
protected:
    void show(QmlHarness::Look look = {})
    {
        harness = std::make_unique<QmlHarness>(look);
        view = harness->loadText(sheetView);
        ASSERT_NE(view, nullptr);
    }

    [[nodiscard]] QQuickItem *row(const QString &action) const { return harness->find(u"centerRow"_s + action); }

    // Searches inside one row, because the title, tile and radio have the same object names in
    // each of them.
    [[nodiscard]] QQuickItem *inRow(const QString &action, const QString &part) const
    {
        return row(action)->findChild<QQuickItem *>(part);
    }

    // Clicks the middle of the item, converted from its own coordinates to the window's, so it
    // serves a whole row as well as a part deep inside one.
    void tap(QQuickItem *item)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        harness->settle();
    }

    std::unique_ptr<QmlHarness> harness;
    QObject *view = nullptr;
};

TEST_F(CenterActionSheetViewTest, ListsTheSevenActionsInOrderAndMarksOnlyTheCurrentOne)
{
    show({.language = AppLanguage::EN});
    EXPECT_EQ(harness->text(u"centerSheetTitle"_s), u"Custom button"_s);
    EXPECT_TRUE(harness->isShown(u"centerSheetHint"_s));
    // One pixel less than the hint's bottom, because the comparison below is strict and the first
    // row may start exactly where the hint ends.
    qreal previousY = harness->geometry(u"centerSheetHint"_s).bottom() - 1;
    for (const QString &action : actions) {
        ASSERT_TRUE(harness->isShown(u"centerRow"_s + action)) << action.toStdString();
        const QRectF geometry = harness->geometry(u"centerRow"_s + action);
        EXPECT_GT(geometry.top(), previousY) << action.toStdString();
        previousY = geometry.top();
    }
    EXPECT_EQ(inRow(u"COMPARE"_s, u"centerRowTitle"_s)->property("text").toString(), u"Compare schedules"_s);

    // The first, the last and a middle action. Moving the mark within one sheet also shows that
    // the previous row loses it.
    for (const QString &current : {u"TEACHER"_s, u"NEWS"_s, u"EXAMS"_s}) {
        view->setProperty("current", current);
        harness->settle();
        for (const QString &action : actions) {
            SCOPED_TRACE(current.toStdString() + " / " + action.toStdString());
            const bool marked = action == current;
            EXPECT_EQ(row(action)->property("checked").toBool(), marked);
            // The expected colour is read from the view by property name, so it follows the theme
            // in use instead of being written down here.
            EXPECT_EQ(inRow(action, u"centerRowTile"_s)->property("color").value<QColor>(),
                      view->property(marked ? "marked" : "unmarked").value<QColor>());
            // Relies on the radio's first child being the mark that appears when the row is
            // chosen.
            EXPECT_EQ(inRow(action, u"centerRowRadio"_s)->childItems().first()->isVisible(), marked);
        }
    }
}

TEST_F(CenterActionSheetViewTest, EveryRowTapIsReportedAndTheSheetStaysOpen)
{
    show();
    view->setProperty("current", u"ROOM"_s);
    harness->settle();
    // ROOM is already current, so its tap shows that choosing the same action again is reported
    // too. The next two taps land on a radio and a title, which must answer for their whole row.
    tap(row(u"ROOM"_s));
    tap(inRow(u"NEWS"_s, u"centerRowRadio"_s));
    tap(inRow(u"TEACHER"_s, u"centerRowTitle"_s));
    EXPECT_EQ(view->property("picked").toStringList(), (QStringList{u"ROOM"_s, u"NEWS"_s, u"TEACHER"_s}));
    EXPECT_EQ(view->property("dismissals").toInt(), 0);
    EXPECT_TRUE(harness->isShown(u"centerRowROOM"_s));
    // The choice is the owner's to keep: the mark stays where `current` says.
    EXPECT_TRUE(row(u"ROOM"_s)->property("checked").toBool());
}

TEST_F(CenterActionSheetViewTest, ATapOutsideAsksToDismissButLeavesTheSheetOpen)
{
    show();
    // Ten pixels below the window's top edge, above the sheet.
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, QPoint(QmlHarness::WIDTH / 2, 10));
    harness->settle();
    // The request arrives once, and since the view only counts it, the sheet has to remain.
    EXPECT_EQ(view->property("dismissals").toInt(), 1);
    EXPECT_TRUE(harness->isShown(u"centerRowTEACHER"_s));
}

TEST_F(CenterActionSheetViewTest, InAShortWindowTheTitleScrollsWithTheRows)
{
    show();
    // At this height the last row lies out of sight, which leaves something to scroll to.
    harness->window().resize(QmlHarness::WIDTH, 420);
    harness->settle();
    EXPECT_TRUE(harness->isShown(u"centerSheetTitle"_s));
    EXPECT_FALSE(harness->isShown(u"centerRowNEWS"_s));
    // Both positions are taken before the drag; they are what the movement is measured from.
    const qreal titleTop = harness->geometry(u"centerSheetTitle"_s).top();
    const qreal rowTop = harness->geometry(u"centerRowROOM"_s).top();

    const QPoint from(QmlHarness::WIDTH / 2, 380);
    QTest::mousePress(&harness->window(), Qt::LeftButton, {}, from);
    // Ten steps of 25 pixels, 10 ms apart, take the pointer from 380 up to 130, so the sheet sees
    // a gradual drag and not a single jump. The release is at the last point reached.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&harness->window(), from - QPoint(0, 25 * step), 10);
    QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, from - QPoint(0, 250));
    harness->settle();

    const qreal moved = titleTop - harness->geometry(u"centerSheetTitle"_s).top();
    // Positive when the content went up. The bound is far below the 250 pixels dragged, since only
    // a clear scroll is asked for, not its exact length.
    EXPECT_GT(moved, 50);
    // A title fixed above a scrolling list would not move with the row; equal distances show that
    // both belong to one scrolled content.
    EXPECT_NEAR(rowTop - harness->geometry(u"centerRowROOM"_s).top(), moved, 0.5);
    EXPECT_TRUE(harness->isShown(u"centerRowNEWS"_s));
    // Pressing, dragging and releasing within the sheet must not be taken for a tap outside it.
    EXPECT_EQ(view->property("dismissals").toInt(), 0);
}

} // namespace
} // namespace vintari
