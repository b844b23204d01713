// The tab shell's rules on a real root: where the history starts, the tabs with their saved stacks, the
// back actions of tab roots, the centre-action choice, and when the bar and its padding show.
#include "../di/ContainerFixture.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "shell/AppRoot.h"
#include "shell/TabShellModel.h"
#include "ui/navigation/BottomBarSpace.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/LocalStrings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

// Drives TabShellModel over a real AppRoot and checks it through the navigation stack and the
// bar's state. What is saved before start() decides the first route, so a test that wants the
// schedule calls follow() first. Tests then open tabs or pick centre actions and compare the stack
// in two ways: routes() tells which destinations are there, ids() whether they are the very same
// entries or new ones. Settings are stored asynchronously, so those checks wait instead of reading
// at once.
class TabShellModelTest : public test::ContainerFixture {
protected:
    // The shell is built on the root and the root on the container, so they are dropped in that
    // order before the base fixture takes its part down. The strings are one shared instance, and
    // putting Russian back keeps a language from reaching the next test.
    void TearDown() override
    {
        shell.reset();
        root.reset();
        LocalStrings::instance().setStrings(stringsRu());
        ContainerFixture::TearDown();
    }

    void follow() { runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s})); }

    // Waits for ready() because the first route depends on what has been stored; reading the stack
    // earlier could find it not yet set up.
    TabShellModel &start()
    {
        root = std::make_unique<AppRoot>(*container, AppRootEffects{});
        shell = std::make_unique<TabShellModel>(*root);
        test::waitUntil([&] { return shell->ready(); });
        return *shell;
    }

    [[nodiscard]] QList<Route> routes() const { return shell->navController()->routes(); }
    // Two entries for the same route compare equal in routes(), but a restored entry keeps its id
    // while a new one would not match.
    [[nodiscard]] QList<qint64> ids() const
    {
        QList<qint64> list;
        for (const NavEntry *entry : shell->navController()->entries())
            list.append(entry->id());
        return list;
    }

    // Declared before the shell, so that plain destruction of the fixture also drops the shell
    // first.
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<TabShellModel> shell;
};

TEST_F(TabShellModelTest, FirstLaunchStartsAtTheGroupPickerWithoutBarOrPadding)
{
    TabShellModel &model = start();
    EXPECT_EQ(routes(), QList<Route>({GroupSelectionRoute{}}));
    EXPECT_FALSE(model.barVisible());
    EXPECT_EQ(model.bottomPadding(), 0);
}

TEST_F(TabShellModelTest, AFollowedSubjectStartsAtTheScheduleWithTheBarUnlessTheKeyboardIsUp)
{
    follow();
    TabShellModel &model = start();
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}}));
    EXPECT_EQ(model.currentTab(), AppTab::SCHEDULE);
    EXPECT_TRUE(model.barVisible());
    EXPECT_EQ(model.bottomPadding(), BottomBarSpace);

    // Half a pixel of inset still counts as a closed keyboard; 280 counts as open and takes both
    // the bar and its padding away.
    model.setKeyboardInset(0.5);
    EXPECT_TRUE(model.barVisible());
    model.setKeyboardInset(280);
    EXPECT_FALSE(model.barVisible());
    EXPECT_EQ(model.bottomPadding(), 0);
    model.setKeyboardInset(0);
    EXPECT_TRUE(model.barVisible());
}

TEST_F(TabShellModelTest, TheScheduleStateHolderIsMadeOncePerRoot)
{
    TabShellModel &model = start();
    // A second model on the same root must get the same pointer, so the state holder can't belong
    // to the model.
    TabShellModel second(*root);
    EXPECT_EQ(second.scheduleViewModel(), model.scheduleViewModel());
}

TEST_F(TabShellModelTest, EachTabKeepsItsStackAndTappingTheCurrentTabReturnsToItsRoot)
{
    follow();
    TabShellModel &model = start();
    NavController &nav = *model.navController();
    const QList<qint64> schedule = ids();

    model.openTab(AppTab::SCHEDULE, CenterAction::TEACHER);
    EXPECT_EQ(ids(), schedule);

    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    nav.navigate(AppearanceRoute{});
    const QList<qint64> menuStack = ids();
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}, AppearanceRoute{}}));

    // Leaving the menu puts its two entries aside and uncovers the schedule entry; opening the
    // menu again must bring both back with their old ids.
    model.openTab(AppTab::SCHEDULE, CenterAction::TEACHER);
    EXPECT_EQ(ids(), schedule);
    EXPECT_EQ(model.currentTab(), AppTab::SCHEDULE);
    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    EXPECT_EQ(ids(), menuStack);
    EXPECT_EQ(model.currentTab(), AppTab::MENU);

    // Tapped again: back to the tab's root without putting the sub-screen aside; on the root, nothing.
    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    // The first two ids are the schedule and the menu's root, so only the appearance entry was
    // popped and the root wasn't made again.
    EXPECT_EQ(ids(), menuStack.first(2));
    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    EXPECT_EQ(ids(), menuStack.first(2));
    EXPECT_FALSE(nav.hasSavedStack(AppearanceRoute{}));

    // The centre tab opens the stored action's screen.
    model.openTab(AppTab::CENTER, CenterAction::TEACHER);
    // The menu's entry is gone from the stack: one tab's entries at a time stand above the
    // schedule.
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, TeacherSearchRoute{}}));
    model.openTab(AppTab::NAVIGATOR, CenterAction::TEACHER);
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, NavigationRoute{}}));
}

TEST_F(TabShellModelTest, ATabRootHasNoBackActionOnlyWhileItsTabIsCurrent)
{
    follow();
    TabShellModel &model = start();
    NavController &nav = *model.navController();
    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    EXPECT_FALSE(model.hasBackAction(int(AppTab::MENU)));
    EXPECT_TRUE(model.hasBackAction(int(AppTab::CENTER)));

    // The room search opened from the menu is no root of the centre tab.
    nav.navigate(RoomSearchRoute{});
    EXPECT_TRUE(model.hasBackAction(int(AppTab::CENTER)));
    EXPECT_EQ(model.currentTab(), AppTab::MENU);

    // Back on the schedule by any way, the schedule tab is the current one again.
    ASSERT_TRUE(nav.popBackStack());
    // The first pop removes the room search and the second the menu's root, which leaves the
    // schedule alone.
    ASSERT_TRUE(nav.popBackStack());
    EXPECT_EQ(model.currentTab(), AppTab::SCHEDULE);
}

TEST_F(TabShellModelTest, ANewCentreActionOpensAtOnceOnTheCentreTabAndIsOnlyStoredElsewhere)
{
    follow();
    TabShellModel &model = start();
    model.openTab(AppTab::CENTER, CenterAction::TEACHER);
    model.setShowCenterSheet(true);

    // With the centre tab current, the teacher search is replaced by the room search in the same
    // call; only the stored setting arrives later, hence the wait below.
    model.pickCenterAction(CenterAction::ROOM);
    EXPECT_FALSE(model.showCenterSheet());
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, RoomSearchRoute{}}));
    EXPECT_EQ(model.currentTab(), AppTab::CENTER);
    test::waitUntil([&] { return root->settingsValue().centerAction == CenterAction::ROOM; });

    // The action already set only closes the sheet.
    const QList<qint64> before = ids();
    model.setShowCenterSheet(true);
    model.pickCenterAction(CenterAction::ROOM);
    EXPECT_FALSE(model.showCenterSheet());
    // Equal ids rule out that the room search was closed and opened again, which equal routes
    // would not show.
    EXPECT_EQ(ids(), before);

    model.openTab(AppTab::MENU, CenterAction::ROOM);
    model.pickCenterAction(CenterAction::EXAMS);
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));
    // selectTab() is given no action, unlike openTab(), so the new choice has to be stored before
    // the centre tab is selected.
    test::waitUntil([&] { return root->settingsValue().centerAction == CenterAction::EXAMS; });
    model.selectTab(int(AppTab::CENTER));
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, ExamScheduleRoute{}}));
}

} // namespace
} // namespace vintari
