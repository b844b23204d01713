// The history: pushes and pops, stacks put aside and restored with their state holders, and holders
// cleared exactly when their entry leaves for good.
#include "shell/NavController.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Writes to the log when its owner clears it and when it is destroyed.
class ProbeHolder : public QObject, public ClearHook {
public:
    // The log is held by reference, so it must outlive every holder; each place that makes holders
    // declares its log before the store or controller that owns them.
    ProbeHolder(QString name, QStringList &log) : name_(std::move(name)), log_(log) {}
    ~ProbeHolder() override { log_.append(u"destroyed "_s + name_); }
    void onCleared() override { log_.append(u"cleared "_s + name_); }

private:
    QString name_;
    QStringList &log_;
};

class NavControllerTest : public ::testing::Test {
protected:
    // Gives the current entry a holder named after its route.
    void holdOnTop(const QString &name)
    {
        // Each entry has its own store, so one fixed key serves them all. The factory runs only
        // when the key is still absent, and an entry must already be on the stack.
        nav.currentEntry()->stateHolders().get(u"probe"_s, [&] { return std::make_unique<ProbeHolder>(name, log); });
    }

    [[nodiscard]] QList<qint64> ids() const
    {
        // Equal routes can belong to different entries, so only the ids show that the same entries
        // came back.
        QList<qint64> list;
        for (const NavEntry *entry : nav.entries())
            list.append(entry->id());
        return list;
    }

    static NavOptions tabSwitch()
    {
        return {.popUpTo = ScheduleRoute{}, .saveState = true, .singleTop = true, .restoreState = true};
    }

    QStringList log;
    NavController nav;
};

TEST(StateHolderStore, KeepsOneHolderPerKeyAndClearsThemNewestFirstAfterEveryHook)
{
    QStringList log;
    StateHolderStore store;
    QObject &first = store.get(u"a"_s, [&] { return std::make_unique<ProbeHolder>(u"a"_s, log); });
    // The key is taken, so this factory must not run: a second holder would show up in the log as
    // "again".
    EXPECT_EQ(&store.get(u"a"_s, [&] { return std::make_unique<ProbeHolder>(u"again"_s, log); }), &first);
    store.get(u"b"_s, [&] { return std::make_unique<ProbeHolder>(u"b"_s, log); });
    store.clear();
    // Hooks run in the order of creation while both holders are still alive; only then are the
    // holders destroyed, b before a.
    EXPECT_EQ(log, QStringList({u"cleared a"_s, u"cleared b"_s, u"destroyed b"_s, u"destroyed a"_s}));
    EXPECT_TRUE(store.isEmpty());
}

TEST_F(NavControllerTest, PopsNeverTheLastEntryAndReleaseWhatTheyPop)
{
    nav.navigate(ScheduleRoute{});
    EXPECT_FALSE(nav.popBackStack());
    nav.navigate(SettingsRoute{});
    holdOnTop(u"menu"_s);
    nav.navigate(AppearanceRoute{});
    holdOnTop(u"appearance"_s);
    EXPECT_TRUE(nav.lastChangeWentBack() == false);

    EXPECT_TRUE(nav.popBackStack());
    EXPECT_TRUE(nav.lastChangeWentBack());
    EXPECT_EQ(log, QStringList({u"cleared appearance"_s, u"destroyed appearance"_s}));
    EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));

    // A route that is not on the stack pops nothing, even when inclusive.
    EXPECT_FALSE(nav.popUpTo(CalendarRoute{}, true));
    // The result tells that the route was found, not that something was popped: Settings is
    // already on top and stays.
    EXPECT_TRUE(nav.popUpTo(SettingsRoute{}, false));
    EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));
    EXPECT_TRUE(nav.popUpTo(SettingsRoute{}, true));
    EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}}));
    EXPECT_EQ(log.last(), u"destroyed menu"_s);
}

TEST_F(NavControllerTest, ATabSwitchPutsTheStackAsideWithItsHoldersAndBringsTheSameEntriesBack)
{
    nav.navigate(ScheduleRoute{});
    const qint64 schedule = nav.currentEntry()->id();
    nav.navigate(SettingsRoute{}, tabSwitch());
    holdOnTop(u"menu"_s);
    nav.navigate(AppearanceRoute{});
    holdOnTop(u"appearance"_s);
    const QList<qint64> menuStack = ids();

    // Settings and Appearance leave the stack together and are kept under SettingsRoute, the
    // lowest of the two.
    nav.navigate(RoomSearchRoute{}, tabSwitch());
    EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}, RoomSearchRoute{}}));
    EXPECT_TRUE(nav.hasSavedStack(SettingsRoute{}));
    EXPECT_TRUE(log.isEmpty());

    // The schedule at the bottom is reused, not pushed again.
    nav.navigate(ScheduleRoute{}, tabSwitch());
    EXPECT_EQ(ids(), QList<qint64>({schedule}));

    nav.navigate(SettingsRoute{}, tabSwitch());
    EXPECT_EQ(ids(), menuStack);
    // Restoring uses the saved stack up, so the same entries never lie in two places.
    EXPECT_FALSE(nav.hasSavedStack(SettingsRoute{}));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(nav.lastChangeWentBack());
}

TEST_F(NavControllerTest, ASavedStackIsReleasedWhenClearedOrReplacedByANewerOne)
{
    nav.navigate(ScheduleRoute{});
    nav.navigate(SettingsRoute{});
    holdOnTop(u"first menu"_s);
    nav.navigate(ScheduleRoute{}, tabSwitch());
    // Without options nothing is restored: a second Settings entry is pushed while the first stays
    // aside.
    nav.navigate(SettingsRoute{});
    holdOnTop(u"second menu"_s);
    // The second stack takes the first one's place under SettingsRoute, and only the first one's
    // holder is released.
    nav.navigate(ScheduleRoute{}, tabSwitch());
    EXPECT_EQ(log, QStringList({u"cleared first menu"_s, u"destroyed first menu"_s}));

    EXPECT_TRUE(nav.clearBackStack(SettingsRoute{}));
    EXPECT_FALSE(nav.clearBackStack(SettingsRoute{}));
    EXPECT_EQ(log.last(), u"destroyed second menu"_s);
    // Without restoring, a route with a saved stack opens afresh.
    nav.navigate(NavigationRoute{.to = u"A"_s});
    nav.navigate(ScheduleRoute{}, tabSwitch());
    // This does ask for a restore, but the saved stack lies under the route with its argument A.
    // The plain route does not equal it, so a new entry opens.
    nav.navigate(NavigationRoute{}, tabSwitch());
    EXPECT_EQ(nav.routes(), QList<Route>({ScheduleRoute{}, NavigationRoute{}}));
    EXPECT_TRUE(nav.hasSavedStack(NavigationRoute{.to = u"A"_s}));
}

} // namespace
} // namespace vintari
