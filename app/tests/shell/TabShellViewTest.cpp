// The application as a person sees it: the splash screen, then the first page with or without the
// floating bar, the tabs with their kept pages, the keyboard, the navigator tab, Arabic, and every
// destination with its back arrow.
#include "ShellViewFixture.h"
#include "../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "platform/ios/foundation/Sandbox.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "platform/ios/webkit/WebKitTesting.h"
#include "shell/AppRoot.h"
#include "shell/GraphActions.h"
#include "shell/TabShellModel.h"
#include "ui/navigation/BottomBarSpace.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/navigation/WebView.h"
#include "ui/navigation/WebViewHolder.h"

#include <QFile>
#include <atomic>
#include <functional>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;

// Loads the whole application in a window and works it with taps, holds and drags, then reads back
// what is drawn and what the navigation stack holds. A test first prepares the data and the site's
// faults, then shows the application, and waits for a page before it touches anything on it. Those
// waits matter because pages, settings and the navigator's probe arrive asynchronously; a wait
// that never comes true raises a timeout and so fails the test. Some steps go straight to the
// model where no tap is under test.
class TabShellViewTest : public test::ShellViewFixture {
protected:
    // The schedule of the followed group, then the navigator's tab once the probe has added it.
    void openNavigatorTab()
    {
        follow();
        showApp();
        waitForSchedule();
        // The tab is missing until the probe has answered, so it has to be found before it can be
        // asked whether it is shown.
        test::waitUntil(
            [&] { return harness->find(u"navigatorTab"_s) && harness->isShown(u"navigatorTab"_s); });
        harness->settle();
        tap(u"navigatorTab"_s);
        waitForNavigator();
    }
};

TEST_F(TabShellViewTest, FirstLaunchShowsTheGroupPickerWithoutBarOrPadding)
{
    showApp();
    waitForPage(stringsRu().groupSelectionTitle);
    EXPECT_FALSE(harness->isShown(u"bottomBar"_s));
    EXPECT_FALSE(harness->find(u"splashIcon"_s));
    // The page reaches the window's lower edge, so no room is kept for a bar that isn't there.
    EXPECT_NEAR(harness->geometry(u"navPage"_s).bottom(), QmlHarness::HEIGHT, 0.5);
}

TEST_F(TabShellViewTest, TheLaunchReportGoesOutOnceTheFirstFrameIsOnScreen)
{
    // Filters the posted events afresh at each call, so the same lambda serves for waiting, for
    // the time and for the final count.
    const auto launchReports = [&] {
        std::vector<platform::json::Json> found;
        for (const platform::json::Json &event : postedEvents())
            if (event.at("kind") == "event" && event.at("name") == "app_started")
                found.push_back(event);
        return found;
    };
    // Noted as the first frame is swapped, before the application hears of it.
    std::atomic<qint64> firstFrameAt = 0;
    // The window is made here instead of through showApp(), so that the frame handler is connected
    // before App.qml loads and the first swap can't be missed.
    harness = std::make_unique<QmlHarness>(QmlHarness::Look{.themed = false});
    // The direct connection runs the handler at the moment of the swap, on whichever thread emits
    // it, which is why the time is atomic.
    QObject::connect(
        &harness->window(), &QQuickWindow::frameSwapped, &harness->window(),
        [&] {
            qint64 none = 0;
            // Stores only while the value is still 0: if the first frame comes at 1000, the next
            // one at 1016 finds 1000 instead of 0 and changes nothing.
            firstFrameAt.compare_exchange_strong(none, container->clock().nowMillis());
        },
        Qt::DirectConnection);
    ASSERT_NE(harness->load(u"shell/App.qml"_s), nullptr);
    test::waitUntil([&] { return !launchReports().empty(); });
    ASSERT_GT(firstFrameAt.load(), 0);
    // Equal times pass, because a report may follow the swap within the same millisecond.
    EXPECT_GE(launchReports().at(0).at("ts").get<qint64>(), firstFrameAt.load())
        << "reported before the first frame was on screen";
    waitForPage(stringsRu().groupSelectionTitle);
    // Counted again once the first page is up, so that a second report sent during the start would
    // be noticed.
    EXPECT_EQ(launchReports().size(), 1u);
}

TEST_F(TabShellViewTest, TheSplashShowsUntilTheWeekIsThereThenTheScheduleWithItsTabMarked)
{
    follow();
    // Holding the replies under this prefix keeps the splash on screen while it is measured; they
    // are let go below.
    site().setFault({.prefix = u"/tplan/"_s, .held = true});
    showApp();
    ASSERT_TRUE(harness->isShown(u"splashIcon"_s));
    const QRectF icon = harness->geometry(u"splashIcon"_s);
    const QRectF spinner = harness->geometry(u"splashSpinner"_s);
    EXPECT_EQ(icon.size(), QSizeF(96, 96));
    EXPECT_EQ(spinner.size(), QSizeF(32, 32));
    EXPECT_NEAR(spinner.top() - icon.bottom(), 24, 0.5);
    EXPECT_NEAR(icon.center().x(), QmlHarness::WIDTH / 2.0, 0.5);
    // Icon, gap and spinner make a column of 96 + 24 + 32 = 152, and it is the column's middle
    // that sits at the window's centre. The icon's own centre is therefore 28 above it.
    EXPECT_NEAR((icon.top() + spinner.bottom()) / 2, QmlHarness::HEIGHT / 2.0, 0.5);
    // During the splash the bar must not exist at all, which is stricter than being hidden.
    EXPECT_FALSE(harness->find(u"bottomBar"_s));

    site().clearFaults();
    site().release();
    waitForSchedule();
    EXPECT_FALSE(harness->find(u"splashIcon"_s));
    ASSERT_TRUE(harness->isShown(u"bottomBar"_s));
    const QRectF bar = harness->geometry(u"bottomBar"_s);
    EXPECT_NEAR(bar.left(), 14, 0.5);
    EXPECT_NEAR(bar.right(), QmlHarness::WIDTH - 14, 0.5);
    EXPECT_NEAR(bar.bottom(), QmlHarness::HEIGHT - 14, 0.5);
    // The page stops BottomBarSpace above the window's edge, so its content isn't covered by the
    // floating bar.
    EXPECT_NEAR(harness->geometry(u"navPage"_s).bottom(), QmlHarness::HEIGHT - BottomBarSpace, 0.5);
    EXPECT_EQ(model->currentTab(), AppTab::SCHEDULE);
}

TEST_F(TabShellViewTest, TheKeyboardHidesTheBarAndItsPaddingUntilItCloses)
{
    follow();
    showApp();
    waitForSchedule();
    // The inset is set on the model, so no real keyboard is needed; the view has to follow from
    // the model's change alone.
    model->setKeyboardInset(300);
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"bottomBar"_s));
    EXPECT_NEAR(harness->geometry(u"navPage"_s).bottom(), QmlHarness::HEIGHT, 0.5);
    model->setKeyboardInset(0);
    harness->settle();
    EXPECT_TRUE(harness->isShown(u"bottomBar"_s));
    EXPECT_NEAR(harness->geometry(u"navPage"_s).bottom(), QmlHarness::HEIGHT - BottomBarSpace, 0.5);
}

TEST_F(TabShellViewTest, TheMenuTabComesBackWithTheSubScreenItWasLeftOn)
{
    follow();
    showApp();
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    // Goes through the controller, since only leaving and restoring the tab is under test here,
    // not the menu's row.
    model->navController()->navigate(AppearanceRoute{});
    waitForPage(stringsRu().appearanceMenu);

    tap(u"scheduleTab"_s);
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(stringsRu().appearanceMenu);
    EXPECT_EQ(model->currentTab(), AppTab::MENU);
}

TEST_F(TabShellViewTest, TheMenuAndItsSubScreenKeepTheirScrollAcrossATabRoundTrip)
{
    follow();
    showApp();
    waitForSchedule();
    const Strings ru = stringsRu();
    // An item's height on the page stands for the scroll position: its y falls as the content
    // moves up.
    const auto shownAt = [&](const QString &objectName) { return onTopPage(objectName).y(); };
    // A short drag: with the fling it leaves the menu's appearance row in view.
    const auto dragUp = [&] {
        harness->drag(QPoint(QmlHarness::WIDTH / 2, QmlHarness::HEIGHT * 2 / 3), QPoint(0, -100));
        harness->settle();
    };
    // Only leaves and comes back; the caller waits for the page it expects, because that differs
    // between the two round trips below.
    const auto roundTrip = [&] {
        tap(u"scheduleTab"_s);
        waitForSchedule();
        tap(u"menuTab"_s);
    };
    const auto waitForAppearance = [&] {
        test::waitUntil([&] {
            return findShown(topPage(),
                             [](QQuickItem *i) { return i->objectName() == u"appearanceScreen"_s; });
        });
        harness->settle();
    };

    tap(u"menuTab"_s);
    waitForPage(ru.settingsTitle);
    const int unscrolled = shownAt(u"rowAppearance"_s);
    dragUp();
    const int menuAt = shownAt(u"rowAppearance"_s);
    // Proves that the drag really scrolled: a row that began at 500 must now have a y under 400.
    // Without this, a menu that never moved would pass the comparisons that follow.
    ASSERT_LT(menuAt, unscrolled - 100);
    roundTrip();
    waitForPage(ru.settingsTitle);
    ASSERT_EQ(shownAt(u"rowAppearance"_s), menuAt);

    tapOnTopPage(u"rowAppearance"_s);
    waitForAppearance();
    dragUp();
    const int appearanceAt = shownAt(u"languageCard"_s);
    // The stack now holds two scrolled pages, and both have to survive: the appearance page is
    // compared at once, the menu beneath it after going back.
    roundTrip();
    waitForAppearance();
    EXPECT_EQ(shownAt(u"languageCard"_s), appearanceAt);

    // The menu under the sub-screen was made again with it, as it was left.
    tapBackArrow();
    waitForPage(ru.settingsTitle);
    EXPECT_EQ(shownAt(u"rowAppearance"_s), menuAt);
}

TEST_F(TabShellViewTest, ARestoredTabKeepsItsBackStackSoBackPopsOneAndARetapReturnsToItsRoot)
{
    follow();
    showApp();
    waitForSchedule();
    const Strings ru = stringsRu();
    tap(u"menuTab"_s);
    waitForPage(ru.settingsTitle);
    tapOnTopPage(u"rowRoomSearch"_s);
    waitForPage(ru.roomSearchTitle);

    // Left and restored: the sub-screen comes back, and the back arrow goes one entry down.
    tap(u"scheduleTab"_s);
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(ru.roomSearchTitle);
    tapBackArrow();
    waitForPage(ru.settingsTitle);
    // Comparing the whole list also catches a second tab that is marked at the same time.
    EXPECT_EQ(markedTabs(), QStringList{u"menuTab"_s});

    // Restored again, a second tap on the tab returns to its root, and a third changes nothing.
    tapOnTopPage(u"rowExamSchedule"_s);
    waitForPage(ru.examScheduleTitle);
    tap(u"scheduleTab"_s);
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(ru.examScheduleTitle);
    // The tab is already current here, so this tap pops the restored sub-screen instead of
    // restoring anything.
    tap(u"menuTab"_s);
    waitForPage(ru.settingsTitle);
    EXPECT_EQ(markedTabs(), QStringList{u"menuTab"_s});
    tap(u"menuTab"_s);
    waitForPage(ru.settingsTitle);
    EXPECT_FALSE(showsBackArrow());

    // Three saved pages: the menu, the teacher search and a teacher.
    tapOnTopPage(u"rowTeacherSchedule"_s);
    waitForPage(ru.teacherSearchTitle);
    // The title can be up before the search has any rows, so a row is waited for before it is
    // tapped.
    test::waitUntil([&] { return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"teacherRow"_s; }); });
    harness->settle();
    tapOnTopPage(u"teacherRow"_s);
    // Four entries are the schedule plus the three saved pages. The stack's size is used because
    // the last page's title depends on which teacher was in the first row.
    test::waitUntil([&] { return model->navController()->routes().size() == 4; });
    harness->settle();
    // Whole routes are kept, with their arguments, so the same teacher must come back and not just
    // a page of the same kind.
    const QList<Route> deep = model->navController()->routes();
    tap(u"scheduleTab"_s);
    waitForSchedule();
    tap(u"menuTab"_s);
    test::waitUntil([&] { return model->navController()->routes() == deep; });
    harness->settle();
    // Each arrow tap must remove one entry: first the teacher, then the search, which leaves the
    // menu's root.
    tapBackArrow();
    waitForPage(ru.teacherSearchTitle);
    tapBackArrow();
    waitForPage(ru.settingsTitle);
    EXPECT_EQ(markedTabs(), QStringList{u"menuTab"_s});
    EXPECT_EQ(model->navController()->routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));
}

TEST_F(TabShellViewTest, AComparisonLeftForTheMenuComesBackWithItsWeekSwitch)
{
    follow();
    showApp();
    waitForSchedule();
    hold(u"centerTab"_s);
    tap(u"centerRowCOMPARE"_s);
    // The pick is stored asynchronously. Tapping the centre tab before its label has changed could
    // still open the earlier action.
    waitForCenterLabel(u"centerCompare"_s);
    tap(u"centerTab"_s);
    waitForPage(stringsRu().compareTitle);
    const auto shownOnTop = [&](const QString &name) {
        return findShown(topPage(), [&](QQuickItem *i) { return i->objectName() == name; }) != nullptr;
    };
    // The followed group stands on one side at first; a group is picked for each side still empty.
    while (!shownOnTop(u"compareWeekSwitch"_s)) {
        // Waits for whichever comes first, a group to pick or the finished comparison. If neither
        // appears the wait raises its timeout, so the loop can't run forever.
        test::waitUntil([&] { return shownOnTop(u"compareGroup"_s) || shownOnTop(u"compareWeekSwitch"_s); });
        harness->settle();
        // Asked again because the wait may have ended on the week switch, and then there is no
        // group to tap.
        if (shownOnTop(u"compareGroup"_s))
            tapOnTopPage(u"compareGroup"_s);
    }
    harness->settle();

    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    tap(u"centerTab"_s);
    // The switch appears only when both sides have a group, so seeing it without picking again
    // shows that the comparison was kept.
    test::waitUntil([&] { return shownOnTop(u"compareWeekSwitch"_s); });
    harness->settle();
    EXPECT_EQ(markedTabs(), QStringList{u"centerTab"_s});
    QQuickItem *weekSwitch = findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"compareWeekSwitch"_s; });
    // The switch could come back without content, so its list of items has to be filled too.
    EXPECT_GT(weekSwitch->property("items").toList().size(), 0);
}

TEST_F(TabShellViewTest, ATappedGroupLeavesThePickerAtOnceWithNothingClaimedInBetween)
{
    showApp();
    waitForPage(stringsRu().groupSelectionTitle);
    test::waitUntil([&] { return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"subjectItem"_s; }); });
    harness->settle();

    // What the picker shows in each frame until the schedule is there.
    bool claimedNothing = false;
    bool grewABackArrow = false;
    // A state that lasts a single frame would be gone by the time the schedule is up. This signal
    // comes before each frame takes over the items' state, and the direct connection reads them
    // right then, so every frame drawn on the way is looked at.
    const QMetaObject::Connection recording = QObject::connect(
        &harness->window(), &QQuickWindow::beforeSynchronizing, &harness->window(),
        [&] {
            forEachItem(harness->window().contentItem(), [&](QQuickItem *item) {
                if (item->objectName() != u"groupSelectionScreen"_s)
                    return true;
                // Once set, a flag stays set: one bad frame is enough to fail the test, whatever
                // the later frames show.
                claimedNothing = claimedNothing || findShown(item, [](QQuickItem *i) { return i->objectName() == u"emptyListHint"_s; });
                grewABackArrow = grewABackArrow || findShown(item, [](QQuickItem *i) { return i->objectName() == u"topBarBack"_s; });
                return false;
            });
        },
        Qt::DirectConnection);
    tapOnTopPage(u"subjectItem"_s);
    waitForSchedule();
    // The handler writes to local variables by reference, so it has to be disconnected before they
    // go out of scope.
    QObject::disconnect(recording);
    EXPECT_FALSE(claimedNothing);
    EXPECT_FALSE(grewABackArrow);
    EXPECT_FALSE(harness->find(u"groupSelectionScreen"_s)) << "the picker stays made after it left";
}

TEST_F(TabShellViewTest, TheCentreTabsLongPressOffersTheActionsAndAPickOnThatTabOpensItAtOnce)
{
    follow();
    showApp();
    waitForSchedule();
    tap(u"centerTab"_s);
    waitForPage(stringsRu().teacherSearchTitle);
    EXPECT_FALSE(sheetShown());

    hold(u"centerTab"_s);
    ASSERT_TRUE(sheetShown());
    // Nothing has been picked yet, so the checked row is the default action, the same one the
    // plain tap opened above.
    EXPECT_TRUE(harness->find(u"centerRowTEACHER"_s)->property("checked").toBool());
    tap(u"centerRowROOM"_s);
    waitForPage(stringsRu().roomSearchTitle);
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(model->currentTab(), AppTab::CENTER);
    // The label changes once the new action has taken effect; the next hold relies on that to find
    // the room row checked.
    waitForCenterLabel(u"centerRoom"_s);

    // The action already set only closes the sheet.
    hold(u"centerTab"_s);
    ASSERT_TRUE(harness->find(u"centerRowROOM"_s)->property("checked").toBool());
    tap(u"centerRowROOM"_s);
    EXPECT_FALSE(sheetShown());
    // Still the schedule and the room search: picking the same action again pushes no second page.
    EXPECT_EQ(model->navController()->entries().size(), 2);

    // A tap outside the sheet dismisses it and leaves everything as it was.
    hold(u"centerTab"_s);
    ASSERT_TRUE(sheetShown());
    // Ten pixels below the window's top edge the click lands outside the sheet.
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, QPoint(QmlHarness::WIDTH / 2, 10));
    harness->settle();
    EXPECT_FALSE(sheetShown());
    // This dismissal starts in the view, so the model's flag is checked as well as what is drawn.
    EXPECT_FALSE(model->showCenterSheet());
}

TEST_F(TabShellViewTest, APickOnAnotherTabOnlyStoresTheActionForTheNextTapOnTheCentreTab)
{
    follow();
    showApp();
    waitForSchedule();
    hold(u"centerTab"_s);
    ASSERT_TRUE(sheetShown());
    tap(u"centerRowCOMPARE"_s);
    waitForCenterLabel(u"centerCompare"_s);
    EXPECT_FALSE(sheetShown());
    // The pick was made from the schedule, so the tab must not change; the comparison opens only
    // with the tap below.
    EXPECT_EQ(model->currentTab(), AppTab::SCHEDULE);
    waitForSchedule();

    tap(u"centerTab"_s);
    waitForPage(stringsRu().compareTitle);
}

TEST_F(TabShellViewTest, TheNavigatorTabJoinsTheBarOnceTheProbeSucceeds)
{
    // There are no expectations of its own: the helper's waits are the test, and they raise a
    // timeout if the tab or its page never appears.
    openNavigatorTab();
}

TEST_F(TabShellViewTest, TheNavigatorTabComesBackWithItsWebViewNotLoadedAgain)
{
    openNavigatorTab();
    // The pointer turns null if the item is deleted, so checking it after the round trip tells
    // whether the web view lived on while its tab was away.
    const QPointer<QQuickItem> page = webEngines.last()->item();
    const QList<QUrl> loads = webEngines.last()->loads();

    // The tab's page is made anew, and shows the web view that its back-stack entry keeps.
    tap(u"scheduleTab"_s);
    waitForSchedule();
    tap(u"navigatorTab"_s);
    waitForNavigator();
    ASSERT_TRUE(page);
    EXPECT_EQ(webEngines.last()->item(), page.data());
    // An unchanged list of loads means the page kept its state; a reload of the same address would
    // add an entry.
    EXPECT_EQ(webEngines.last()->loads(), loads);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(TabShellViewTest, ArabicTurnsTheWholeLayoutRightToLeftAtOnce)
{
    follow();
    showApp();
    waitForSchedule();
    EXPECT_LT(harness->geometry(u"scheduleTab"_s).left(), harness->geometry(u"menuTab"_s).left());

    // The task ends when the language is stored, while the layout turns when the view hears of it,
    // so the new order is waited for.
    runTask(container->settingsRepository().setLanguage(AppLanguage::AR));
    test::waitUntil([&] { return harness->geometry(u"scheduleTab"_s).left() > harness->geometry(u"menuTab"_s).left(); });
    harness->settle();
    // Checked once more after settling, so that an order seen only in passing doesn't count.
    EXPECT_GT(harness->geometry(u"scheduleTab"_s).left(), harness->geometry(u"menuTab"_s).left());
}

TEST_F(TabShellViewTest, EveryDestinationShowsItsPageWithABackArrowThatReturns)
{
    follow();
    showApp();
    waitForSchedule();
    EXPECT_FALSE(showsBackArrow());
    // The navigator is offered once its probe has answered.
    test::waitUntil([&] { return container->navAvailable().value(); });
    NavController &nav = *model->navController();
    // Routes with arguments get values here, because their title or content depends on them. A new
    // destination has to be added to this list by hand to be covered.
    const Route routes[] = {
        GroupSelectionRoute{}, SettingsRoute{}, PrivacyPolicyRoute{}, RoomSearchRoute{}, CompareScheduleRoute{},
        AppearanceRoute{}, CustomThemeEditorRoute{}, ExamScheduleRoute{}, CurriculumRoute{}, CurriculumSetupRoute{},
        CalendarRoute{}, CalendarSetupRoute{}, NewsRoute{}, MaterialsRoute{u"кафедра физики"_s},
        TeacherSearchRoute{u"Белова"_s}, TeacherScheduleRoute{u"Белова О.А."_s, 3952, u"Белова О.А."_s, {}},
        NavigationRoute{std::nullopt, u"2-207"_s, std::nullopt}};
    for (const Route &route : routes) {
        SCOPED_TRACE(routeText(route).toStdString());
        nav.navigate(route);
        if (std::holds_alternative<NavigationRoute>(route)) {
            // The navigator has no bar: its page asks to go back.
            waitForNavigator();
            navigatorAsksBack();
            waitForSchedule();
            // One schedule entry means the page was popped, not that a second schedule was put on
            // top. The next turn of the loop relies on starting from there.
            EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}}));
            continue;
        }
        // One department's materials are named by the department.
        const auto *materials = std::get_if<MaterialsRoute>(&route);
        // Apart from the materials, the expected title comes from the entry itself, so a page is
        // held to the name its own route gives.
        waitForPage(materials ? materials->kafedra : nav.currentEntry()->title(stringsRu()));
        tapBackArrow();
        waitForSchedule();
        EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}}));
    }
}

TEST_F(TabShellViewTest, TheRankingsPageMarksTheFollowedGroupAndItsBackArrowReturns)
{
    follow();
    showApp();
    waitForSchedule();
    model->navController()->navigate(RatingsRoute{});
    // Waits for the badge inside the page and not just for the page, since the badge appears only
    // when the followed group is among the loaded rows.
    test::waitUntil([&] {
        QQuickItem *page = test::findVisibleItem(harness->window().contentItem(), u"ratingsScreen"_s);
        return page && test::findVisibleItem(page, u"ratingRowBadge"_s);
    });
    harness->settle();
    QQuickItem *page = test::findVisibleItem(harness->window().contentItem(), u"ratingsScreen"_s);
    EXPECT_EQ(page->property("groupName").toString(), u"1бИВТ1"_s);
    // This page has an arrow with a name of its own, so it is looked up and clicked at its centre
    // here instead of through tapBackArrow().
    QQuickItem *arrow = test::findVisibleItem(page, u"ratingsBack"_s);
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {},
                      arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint());
    waitForSchedule();
    EXPECT_EQ(model->navController()->routes(), QList<Route>({ScheduleRoute{}}));
}

TEST_F(TabShellViewTest, TheRootsOfTheTabsHaveNoBackArrowWhileTheirTabIsCurrent)
{
    follow();
    showApp();
    waitForSchedule();
    test::waitUntil([&] { return harness->find(u"navigatorTab"_s) && harness->isShown(u"navigatorTab"_s); });
    harness->settle();
    struct Row {
        const char *tab;
        QString title;
    };
    for (const Row &row : {Row{"menuTab", stringsRu().settingsTitle}, Row{"centerTab", stringsRu().teacherSearchTitle}}) {
        SCOPED_TRACE(row.tab);
        tap(QString::fromLatin1(row.tab));
        waitForPage(row.title);
        EXPECT_FALSE(showsBackArrow());
    }
    // The navigator as the root of its tab tells its page there is no way back, and stays when asked.
    tap(u"navigatorTab"_s);
    waitForNavigator();
    // The first address loaded is the one that tells the page whether it can go back.
    EXPECT_FALSE(webEngines.last()->loads().first().toString().contains(u"back=1"_s));
    const QList<Route> stack = model->navController()->routes();
    // The request does reach the application, but for a tab's root it must leave the stack as it
    // is.
    navigatorAsksBack();
    EXPECT_EQ(model->navController()->routes(), stack);
    // The menu's own sub-screen that can be a centre root has one.
    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    model->navController()->navigate(TeacherSearchRoute{});
    waitForPage(stringsRu().teacherSearchTitle);
    // The teacher search had no arrow in the loop above, where it was the centre tab's root.
    // Opened over the menu it is an ordinary sub-screen, so the current tab decides and not the
    // route alone.
    EXPECT_TRUE(showsBackArrow());
}

TEST_F(TabShellViewTest, TheGroupPickerHasABackArrowOnlyWhenASubjectIsFollowed)
{
    // Nothing is followed, so the picker is the only entry and there is nowhere to go back to. The
    // case with a followed group is met in the test of all destinations, which leaves the picker
    // by its arrow.
    showApp();
    waitForPage(stringsRu().groupSelectionTitle);
    EXPECT_FALSE(showsBackArrow());
}

TEST_F(TabShellViewTest, TheNavigatorReachedWhileItIsNotOfferedLeavesTheUserOnThePageBelow)
{
    follow();
    // Set before the application is shown, so that the probe meets the 503 from its first request.
    site().setFault({.prefix = u"/api/navigation/"_s, .status = 503});
    showApp();
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    // Without the probe's success the bar has no navigator tab to tap, so the route is pushed
    // directly.
    model->navController()->navigate(NavigationRoute{std::nullopt, u"2-207"_s, std::nullopt});
    harness->settle();
    // The push makes three entries; back at two, the navigator has removed itself and left the
    // schedule and the menu.
    test::waitUntil([&] { return model->navController()->routes().size() == 2; });
    waitForPage(stringsRu().settingsTitle);
    EXPECT_EQ(model->navController()->routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));
}

TEST_F(TabShellViewTest, TheMenusExportOpensTheDialogOverTheMenuAndConfirmClosesItAndWritesTheFile)
{
    follow();
    showApp();
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    const QString path = ios::NSTemporaryDirectory() + u"1бИВТ1.ics"_s;
    // A file left by an earlier run would make the check after confirming pass without any export.
    QFile::remove(path);
    // The menu's export row, once the timetable has loaded.
    test::waitUntil([&] { return bool(model->scheduleViewModel()->schedule().value()); });
    const auto exportRow = [&] { tap(u"rowExport"_s); };

    exportRow();
    ASSERT_TRUE(harness->isShown(u"exportTitle"_s));
    EXPECT_EQ(harness->text(u"exportTitle"_s), stringsRu().exportSchedule);
    EXPECT_TRUE(harness->text(u"exportBody"_s).contains(u" до "_s));
    EXPECT_TRUE(topPageShowsText(stringsRu().settingsTitle)) << "the menu stays below";

    tap(u"exportConfirm"_s);
    // A closed dialog may be gone or merely hidden, and both count; asking for its visibility only
    // after finding it covers the first case.
    EXPECT_FALSE(harness->find(u"exportTitle"_s) && harness->isShown(u"exportTitle"_s));
    EXPECT_TRUE(QFile::exists(path));
    // The dialog's state is kept among the menu entry's saved values, so closing has to clear it
    // there too.
    EXPECT_FALSE(model->navController()->currentEntry()->saved(u"showExportDialog"_s).toBool());

    // Cancelled, nothing is written.
    QFile::remove(path);
    // Opening it a second time also shows that the confirmed export left the row usable.
    exportRow();
    tap(u"exportDismiss"_s);
    EXPECT_FALSE(harness->find(u"exportTitle"_s) && harness->isShown(u"exportTitle"_s));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TabShellViewTest, TheMenusExportRowDoesNothingForATeacher)
{
    // Follows a teacher in place of the group that follow() would save; the rest of the way to the
    // menu is the same.
    runTask(container->scheduleRepository().saveSelectedSubject(
        ScheduleSubject::Teacher{u"Белова Ольга Андреевна"_s, 3952, u"Белова О.А."_s, std::nullopt}));
    showApp();
    waitForSchedule();
    tap(u"menuTab"_s);
    waitForPage(stringsRu().settingsTitle);
    EXPECT_FALSE(showsBackArrow());
    tap(u"rowExport"_s);
    EXPECT_FALSE(harness->find(u"exportTitle"_s) && harness->isShown(u"exportTitle"_s));
    // The saved value must stay unset as well, so the tap is ignored and not just left without a
    // visible dialog.
    EXPECT_FALSE(model->navController()->currentEntry()->saved(u"showExportDialog"_s).toBool());
}

} // namespace
} // namespace vintari
