// What a person sees of the bottom bar: which tabs it shows and in what order, which one is marked,
// and what taps and long presses on them do.
#include "QmlHarness.h"

#include "platform/ios/uikit/UIKitTesting.h"
#include "ui/navigation/AppTab.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// Drives one AppBottomBar inside a small view and checks it through the window, by geometry,
// opacity, pixels and mouse input. The view's handlers only record: a chosen tab is appended to
// `selected` and a long press on the centre raises a counter, while aliases let a test set the
// bar's state from outside. A test calls show() first, because the fixture's helpers work on the
// harness and view it creates. After a property change it calls settle() before looking, so that
// it reads the finished state.
const QByteArray barView = R"(
import QtQuick
import Vintari

Item {
    id: view
    property var selected: []
    property int longPresses: 0
    property alias current: bar.current
    property alias centerAction: bar.centerAction
    property alias showNavigator: bar.showNavigator
    readonly property color outline: Theme.colorScheme.outlineVariant
    readonly property color surface: Theme.colorScheme.surface

    AppBottomBar {
        id: bar
        objectName: "bar"
        x: 14
        y: 200
        width: view.width - 28
        onSelect: tab => view.selected = view.selected.concat([tab])
        onCenterLongPress: () => view.longPresses++
    }
}
)";

// The position in this list is also the tab's number, as `current` takes it and `selected` reports
// it: schedule 0, navigator 1, centre 2, menu 3.
const QStringList allTabs{u"scheduleTab"_s, u"navigatorTab"_s, u"centerTab"_s, u"menuTab"_s};

class AppBottomBarViewTest : public ::testing::Test {
protected:
    // May be called again within a test to start afresh with another look. The new harness is
    // complete before the assignment destroys the old one, and `view` is then set anew, so nothing
    // fetched from the earlier view may be kept across the call.
    void show(QmlHarness::Look look = {}, bool navigator = false)
    {
        harness = std::make_unique<QmlHarness>(look);
        view = harness->loadText(barView, {{u"showNavigator"_s, navigator}});
        ASSERT_NE(view, nullptr);
    }

    // The tabs a person sees, from left to right.
    [[nodiscard]] QStringList tabsLeftToRight() const
    {
        // Pairing each left edge with its name lets a plain sort order the tabs as seen, since
        // pairs compare by their first member first. The result is therefore left to right in
        // every language, and hidden tabs are missing from it.
        QList<std::pair<qreal, QString>> shown;
        for (const QString &tab : allTabs) {
            if (harness->isShown(tab))
                shown.append({harness->geometry(tab).x(), tab});
        }
        std::sort(shown.begin(), shown.end());
        QStringList names;
        for (const auto &[x, name] : shown)
            names << name;
        return names;
    }

    // The search starts at the tab because the tabs use the same object names for their parts; a
    // search from the root could find another tab's label. Callers use the result unchecked, so
    // the part must exist.
    [[nodiscard]] QQuickItem *inTab(const QString &tab, const QString &part) const
    {
        return harness->find(tab)->findChild<QQuickItem *>(part);
    }

    // The drawable arrives as a value inside a QVariant. Its `id` is read through the value's own
    // meta-object, so the test needs neither the C++ type nor its header.
    [[nodiscard]] QString drawableId(const QString &tab, const QString &part) const
    {
        const QVariant drawable = inTab(tab, part)->property("drawable");
        const QMetaObject *meta = drawable.metaType().metaObject();
        return meta->property(meta->indexOfProperty("id")).readOnGadget(drawable.constData()).toString();
    }

    // The picture a tab shows now: the one of its two that is not faded out.
    [[nodiscard]] QString pictureOf(const QString &tab) const
    {
        // Both pictures exist all the time and only their opacity tells them apart. Caught
        // halfway, with the filled one at 0.5, `filled` is false and the check below fails because
        // 0.5 is not near 0, so an unfinished fade cannot pass for either state.
        const bool filled = inTab(tab, u"tabIconSelected"_s)->opacity() > 0.99;
        EXPECT_NEAR(inTab(tab, filled ? u"tabIcon"_s : u"tabIconSelected"_s)->opacity(), 0, 0.01) << tab.toStdString();
        return drawableId(tab, filled ? u"tabIconSelected"_s : u"tabIcon"_s);
    }

    void tap(const QString &tab) { touch(tab, false); }
    // A press held until it is reported as a long press.
    void hold(const QString &tab) { touch(tab, true); }
    void touch(const QString &tab, bool held)
    {
        const QPoint at = harness->geometry(tab).center().toPoint();
        if (held)
            harness->hold(at);
        else
            QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        // Moves the pointer to the window's corner, outside the bar, so that no tab is looked at
        // with the pointer resting on it.
        QTest::mouseMove(&harness->window(), QPoint(1, 1));
        harness->settle();
    }

    // The numbers of the chosen tabs, oldest first; a repeated choice appears again.
    [[nodiscard]] QVariantList selections() const { return view->property("selected").toList(); }

    std::unique_ptr<QmlHarness> harness;
    QObject *view = nullptr;
};

TEST_F(AppBottomBarViewTest, TheNavigatorTabStandsBetweenScheduleAndCentreOnlyWhileShown)
{
    show();
    EXPECT_EQ(tabsLeftToRight(), (QStringList{u"scheduleTab"_s, u"centerTab"_s, u"menuTab"_s}));
    // Spread over the bar: the first at its start, the last at its end, 8 dp in.
    const QRectF bar = harness->geometry(u"bar"_s);
    EXPECT_EQ(bar.height(), 64);
    EXPECT_NEAR(harness->geometry(u"scheduleTab"_s).left(), bar.left() + 8, 0.5);
    EXPECT_NEAR(harness->geometry(u"menuTab"_s).right(), bar.right() - 8, 0.5);
    EXPECT_NEAR(harness->geometry(u"scheduleTab"_s).center().y(), bar.center().y(), 0.5);

    // The same bar is changed in place, so this also covers making room for a tab after the first
    // layout.
    view->setProperty("showNavigator", true);
    harness->settle();
    EXPECT_EQ(tabsLeftToRight(), (QStringList{u"scheduleTab"_s, u"navigatorTab"_s, u"centerTab"_s, u"menuTab"_s}));
    EXPECT_NEAR(harness->geometry(u"menuTab"_s).right(), bar.right() - 8, 0.5);
    // Equal gaps on both sides of the new tab show that the tabs are spread evenly, not merely put
    // in order.
    const qreal gap1 = harness->geometry(u"navigatorTab"_s).left() - harness->geometry(u"scheduleTab"_s).right();
    const qreal gap2 = harness->geometry(u"centerTab"_s).left() - harness->geometry(u"navigatorTab"_s).right();
    EXPECT_NEAR(gap1, gap2, 0.5);
}

TEST_F(AppBottomBarViewTest, ArabicMirrorsTheOrder)
{
    // The names come back sorted by x, so a mirrored bar gives exactly the reverse of the usual
    // list.
    show({.language = AppLanguage::AR}, true);
    EXPECT_EQ(tabsLeftToRight(), (QStringList{u"menuTab"_s, u"centerTab"_s, u"navigatorTab"_s, u"scheduleTab"_s}));
}

TEST_F(AppBottomBarViewTest, OnlyTheSelectedTabShowsItsLabelAndFilledPicture)
{
    show({.language = AppLanguage::EN}, true);
    const QStringList labels{u"Schedule"_s, u"Navigator"_s, u"Teacher"_s, u"Menu"_s};
    // The menu has the same picture in both lists, so for it only the label and the opacities
    // checked in pictureOf tell the states apart.
    const QStringList outline{u"ms_calendar_month"_s, u"ms_map"_s, u"ms_person_search"_s, u"ms_menu"_s};
    const QStringList filled{u"ms_calendar_month_fill"_s, u"ms_map_fill"_s, u"ms_person_search_fill"_s,
                             u"ms_menu"_s};
    for (int current = 0; current < 4; ++current) {
        view->setProperty("current", current);
        harness->settle();
        for (int tab = 0; tab < 4; ++tab) {
            SCOPED_TRACE(allTabs[tab].toStdString() + " with current " + std::to_string(current));
            const bool selected = tab == current;
            QQuickItem *label = inTab(allTabs[tab], u"tabLabel"_s);
            // The label counts as shown only when it is visible and the item that reveals it is
            // fully opaque; either alone could hold during or after a fade.
            EXPECT_EQ(label->isVisible() && inTab(allTabs[tab], u"tabLabelReveal"_s)->opacity() > 0.99, selected);
            if (selected) {
                EXPECT_EQ(label->property("text").toString(), labels[tab]);
            }
            EXPECT_EQ(pictureOf(allTabs[tab]), u"drawable:"_s + (selected ? filled : outline)[tab]);
        }
    }
}

TEST_F(AppBottomBarViewTest, CompareAndNewsShowOnePictureInBothStates)
{
    show({.language = AppLanguage::EN});
    // The third row is the contrast: Appearance has two different pictures, which shows that the
    // selected slot is filled separately and is not just a copy of the other.
    const struct {
        const char *action;
        QString outline;
        QString filled;
        QString label;
    } rows[] = {
        {"COMPARE", u"drawable:ms_compare_arrows"_s, u"drawable:ms_compare_arrows"_s, u"Compare"_s},
        {"NEWS", u"drawable:ms_newspaper"_s, u"drawable:ms_newspaper"_s, u"News"_s},
        {"APPEARANCE", u"drawable:ms_palette"_s, u"drawable:ms_palette_fill"_s, u"Appearance"_s},
    };
    view->setProperty("current", int(AppTab::CENTER));
    for (const auto &row : rows) {
        view->setProperty("centerAction", QString::fromLatin1(row.action));
        harness->settle();
        // Both slots are read directly. pictureOf would give only the one on show, which for the
        // selected centre tab is the filled one.
        EXPECT_EQ(drawableId(u"centerTab"_s, u"tabIcon"_s), row.outline) << row.action;
        EXPECT_EQ(drawableId(u"centerTab"_s, u"tabIconSelected"_s), row.filled) << row.action;
        EXPECT_EQ(inTab(u"centerTab"_s, u"tabLabel"_s)->property("text").toString(), row.label) << row.action;
    }
}

TEST_F(AppBottomBarViewTest, ATapSelectsItsTabEvenWhenCurrent)
{
    show({}, true);
    view->setProperty("current", int(AppTab::MENU));
    harness->settle();
    // The view records choices without changing `current`, so the menu stays current throughout
    // and both the first and the last tap land on the current tab.
    for (const QString &tab : {u"menuTab"_s, u"scheduleTab"_s, u"navigatorTab"_s, u"centerTab"_s, u"menuTab"_s})
        tap(tab);
    EXPECT_EQ(selections(), (QVariantList{3, 0, 1, 2, 3}));
    EXPECT_EQ(view->property("longPresses").toInt(), 0);
}

TEST_F(AppBottomBarViewTest, OnlyTheCentreTabAnswersALongPressWithHapticsAndTheCallback)
{
    // Shortens the wait for a long press to 150 ms. The hint belongs to the whole application, so
    // it is put back at the end; otherwise later tests would run with it.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(150);
    // Has to exist before the first press, so that the silence of the other three tabs is really
    // observed.
    ios::testing::Recorder recorder;
    show({}, true);
    for (const QString &tab : {u"scheduleTab"_s, u"navigatorTab"_s, u"menuTab"_s})
        hold(tab);
    EXPECT_TRUE(recorder.impacts().isEmpty());
    EXPECT_EQ(view->property("longPresses").toInt(), 0);
    EXPECT_TRUE(selections().isEmpty());

    hold(u"centerTab"_s);
    EXPECT_EQ(recorder.impacts().size(), 1);
    EXPECT_EQ(view->property("longPresses").toInt(), 1);
    // A hold that was reported as a long press must not also count as a tap when it is released.
    EXPECT_TRUE(selections().isEmpty());
    // A negative interval returns to the platform's own value.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(-1);
}

TEST_F(AppBottomBarViewTest, TheBarIsASurfacePillWithAFaintOutline)
{
    for (const QString &mode : {u"LIGHT"_s, u"DARK"_s}) {
        SCOPED_TRACE(mode.toStdString());
        show({.themeMode = mode});
        const QRectF bar = harness->geometry(u"bar"_s);
        const int x = int(bar.center().x());
        const int top = int(bar.top());
        // Read after each show(), because the colour depends on the theme mode just loaded.
        const QColor outline = view->property("outline").value<QColor>();
        // The outline at 70 % over what lies behind the bar's edge.
        const QColor behind = harness->pixel(x, top - 1);
        const QColor edge = harness->pixel(x, top);
        // Each channel is mixed on its own: an outline of 200 over 250 gives 0.7 * 200 + 0.3 * 250
        // = 215. The margin of 4 leaves room for rounding and blending.
        EXPECT_NEAR(edge.red(), 0.7 * outline.red() + 0.3 * behind.red(), 4);
        EXPECT_NEAR(edge.green(), 0.7 * outline.green() + 0.3 * behind.green(), 4);
        EXPECT_NEAR(edge.blue(), 0.7 * outline.blue() + 0.3 * behind.blue(), 4);
        // Two pixels down is past the outline, where the plain surface colour must show exactly.
        EXPECT_EQ(harness->pixel(x, top + 2), view->property("surface").value<QColor>());
        // Rounded to a pill: a corner shows what lies behind the bar.
        EXPECT_NE(harness->pixel(int(bar.left()) + 2, top + 2), view->property("surface").value<QColor>());
    }
}

} // namespace
} // namespace vintari
