// What a person sees of the menu's building blocks: dividers between a panel's rows, the row's height,
// tile colours and chevron, left to right and right to left, and a switch row that only asks.
#include "QmlHarness.h"
#include "QuickTestSupport.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// One panel with a single row and one with three, so dividers can be checked with and without
// neighbours. The switch row is bound to "stored" and only records its requests in "asked", which
// nothing here writes back. The list is replaced by a new one each time, because a change made
// inside it would not notify the property.
const QByteArray rowsView = R"(
import QtQuick
import Vintari

Column {
    id: view
    property var asked: []
    property bool stored: true
    width: 390
    spacing: 16

    MenuGroup {
        objectName: "single"
        width: parent.width
        MenuRow { objectName: "onlyRow"; icon: Res.drawable.ms_palette; title: "Оформление"; onClick: () => {} }
    }
    MenuGroup {
        objectName: "three"
        width: parent.width
        MenuRow {
            objectName: "tinted"
            icon: Res.drawable.ms_person_search
            title: "Расписание преподавателя"
            subtitle: "Поиск по фамилии"
            onClick: () => {}
        }
        MenuRow {
            objectName: "plain"
            icon: Res.drawable.ms_bug_report
            title: "Сообщить об ошибке"
            tint: false
            chevron: false
            onClick: () => {}
        }
        MenuSwitchRow {
            objectName: "switchRow"
            title: "Анонимная статистика"
            subtitle: "Помогает находить ошибки"
            checked: view.stored
            onCheckedChange: v => view.asked = view.asked.concat([v])
        }
    }
}
)";

class MenuRowsViewTest : public ::testing::Test {
protected:
    // Can be called again within one test: each call builds a new window and points view at the
    // new root, so items found earlier must not be used afterwards.
    void show(QmlHarness::Look look = {})
    {
        harness = std::make_unique<QmlHarness>(look);
        view = harness->loadText(rowsView);
        ASSERT_NE(view, nullptr);
    }

    // The dividers the panel draws, top first.
    [[nodiscard]] QList<QQuickItem *> shownDividers(const QString &group) const
    {
        // Looks only at the panel's direct children, so a divider deeper inside a row would not
        // count. Hidden ones are left out because a panel may hold a divider it does not show.
        QList<QQuickItem *> shown;
        for (QQuickItem *item : harness->find(group)->childItems())
            if (item->objectName() == u"menuDivider"_s && item->isVisible())
                shown.append(item);
        // Children come in the order they were added or stacked, which need not be their order on
        // screen, so they are sorted by height before being matched to rows.
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return shown;
    }

    // Every row uses the same names for its parts, so the search starts at the row and not at the
    // window.
    [[nodiscard]] QQuickItem *part(const QString &row, const QString &name) const
    {
        return harness->find(row)->findChild<QQuickItem *>(name);
    }

    // Item positions are relative to their parents. Scene coordinates make parts of different rows
    // comparable, and are also what a click needs.
    [[nodiscard]] QRectF geometryOf(const QQuickItem *item) const
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Sends a real click at a point of the window, so whatever item lies on top there receives it,
    // as with a finger.
    void tapAt(QPointF at)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        harness->settle();
    }

    std::unique_ptr<QmlHarness> harness;
    // Owned by the harness, and valid only as long as the harness that loaded it.
    QObject *view = nullptr;
};

TEST_F(MenuRowsViewTest, APanelDrawsADividerBetweenNeighboursOnly)
{
    show();
    EXPECT_TRUE(shownDividers(u"single"_s).isEmpty());
    const QList<QQuickItem *> dividers = shownDividers(u"three"_s);
    // Three rows have two gaps. The check is fatal because the loop below indexes both dividers.
    ASSERT_EQ(dividers.size(), 2);
    const QRectF panel = harness->geometry(u"three"_s);
    const QRectF rows[] = {harness->geometry(u"tinted"_s), harness->geometry(u"plain"_s),
                           harness->geometry(u"switchRow"_s)};
    for (int i = 0; i < 2; ++i) {
        const QRectF line = geometryOf(dividers[i]);
        // Each line has to fill the gap exactly: it starts where row i ends and stops where row i
        // + 1 begins. Half a pixel is allowed for rounding.
        EXPECT_NEAR(line.top(), rows[i].bottom(), 0.5) << i;
        EXPECT_NEAR(line.bottom(), rows[i + 1].top(), 0.5) << i;
        EXPECT_NEAR(line.width(), panel.width(), 0.5) << "no inset";
        EXPECT_EQ(dividers[i]->property("color").value<QColor>(), harness->colorScheme().outlineVariant);
    }
    // The 2 is two dividers of one pixel each; any padding inside the panel would break the sum.
    EXPECT_NEAR(panel.height(), rows[0].height() + rows[1].height() + rows[2].height() + 2, 0.5);
}

TEST_F(MenuRowsViewTest, RowsAre56HighWithTintedOrPlainTilesAndAnOptionalChevron)
{
    show();
    const ColorScheme colors = harness->colorScheme();
    EXPECT_NEAR(harness->geometry(u"onlyRow"_s).height(), 56, 0.5);
    EXPECT_NEAR(harness->geometry(u"tinted"_s).height(), 56, 0.5) << "a title and a one-line subtitle";

    QColor tile = part(u"tinted"_s, u"menuRowTile"_s)->property("color").value<QColor>();
    // rgb() leaves the alpha out, so the hue is compared exactly here and the transparency
    // separately, with a tolerance because alpha is stored rounded.
    EXPECT_EQ(tile.rgb(), colors.primary.rgb());
    EXPECT_NEAR(tile.alphaF(), 0.14, 0.01);
    EXPECT_EQ(part(u"tinted"_s, u"menuRowIcon"_s)->property("color").value<QColor>(), colors.primary);
    // An untinted tile uses its colour at full strength, so the whole value is compared, alpha
    // included.
    EXPECT_EQ(part(u"plain"_s, u"menuRowTile"_s)->property("color").value<QColor>(), colors.surfaceVariant);
    EXPECT_EQ(part(u"plain"_s, u"menuRowIcon"_s)->property("color").value<QColor>(), colors.onSurfaceVariant);

    EXPECT_TRUE(part(u"tinted"_s, u"menuRowChevron"_s)->isVisible());
    EXPECT_FALSE(part(u"plain"_s, u"menuRowChevron"_s)->isVisible());
    // Without a chevron the title reaches the end padding.
    EXPECT_NEAR(geometryOf(part(u"plain"_s, u"menuRowTitle"_s)).right(), harness->geometry(u"plain"_s).right() - 12, 0.5);
    // The row was given no subtitle, so its line is hidden rather than shown empty.
    EXPECT_FALSE(part(u"plain"_s, u"menuRowSubtitle"_s)->isVisible());
}

TEST_F(MenuRowsViewTest, RightToLeftPutsTheTileAtTheRightAndTheChevronAtTheLeft)
{
    // The same row is measured in both directions. The padding of 12 stays and only the sides
    // change, so a layout that ignored the language would fail in the Arabic pass.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(int(language));
        show({.language = language});
        const QRectF row = harness->geometry(u"tinted"_s);
        const QRectF tile = geometryOf(part(u"tinted"_s, u"menuRowTile"_s));
        const QRectF chevron = geometryOf(part(u"tinted"_s, u"menuRowChevron"_s));
        if (language == AppLanguage::AR) {
            EXPECT_NEAR(tile.right(), row.right() - 12, 0.5);
            EXPECT_NEAR(chevron.left(), row.left() + 12, 0.5);
        } else {
            EXPECT_NEAR(tile.left(), row.left() + 12, 0.5);
            EXPECT_NEAR(chevron.right(), row.right() - 12, 0.5);
        }
    }
}

TEST_F(MenuRowsViewTest, ASwitchRowAsksForTheOppositeOnceAndShowsOnlyWhatIsStored)
{
    show();
    QQuickItem *toggle = part(u"switchRow"_s, u"switchRowSwitch"_s);
    ASSERT_NE(toggle, nullptr);
    // A tap on the row's text, then one on the switch itself: each asks once, for off.
    tapAt(geometryOf(part(u"switchRow"_s, u"switchRowTitle"_s)).center());
    tapAt(geometryOf(toggle).center());
    // Both requests are for off because the stored value stayed on in between. Had the switch
    // flipped itself on the first tap, the second would have asked for on.
    EXPECT_EQ(view->property("asked").toList(), QVariantList({false, false}));
    EXPECT_TRUE(toggle->property("checked").toBool()) << "nothing stored: the switch stays on";

    // Plays the part of the app storing the answer: only now does the switch move, and the next
    // tap asks for on.
    view->setProperty("stored", false);
    harness->settle();
    EXPECT_FALSE(toggle->property("checked").toBool());
    tapAt(geometryOf(toggle).center());
    EXPECT_EQ(view->property("asked").toList().last(), QVariant(true));
}

} // namespace
} // namespace vintari
