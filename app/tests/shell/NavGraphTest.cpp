// The graph's steps on a real shell: the subject change, the look-up of a lesson's teacher against the
// demo site, the end of a parameter picker, the menu's export check, and one state holder per entry.
#include "../di/ContainerFixture.h"
#include "data/repository/ScheduleRepository.h"
#include "shell/AppRoot.h"
#include "shell/DestinationRegistry.h"
#include "shell/GraphActions.h"
#include "shell/TabShellModel.h"
#include "ui/schedule/ScheduleViewModel.h"

#include <QMetaEnum>
#include <QPointer>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

class NavGraphTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        // Each object was built on a reference to the next one here, and the root on the
        // container, so they go in the reverse order of start() and before the base fixture takes
        // the container down.
        actions.reset();
        shell.reset();
        root.reset();
        ContainerFixture::TearDown();
    }

    void follow(ScheduleSubject subject = ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s})
    {
        // Call this before start(): with a subject saved the shell opens on the schedule, without
        // one it opens on the group selection.
        runTask(container->scheduleRepository().saveSelectedSubject(std::move(subject)));
    }

    TabShellModel &start()
    {
        root = std::make_unique<AppRoot>(*container, AppRootEffects{});
        shell = std::make_unique<TabShellModel>(*root);
        actions = std::make_unique<GraphActions>(*shell);
        // The stack is filled by the time the shell reports ready, so tests can read routes()
        // straight after start().
        test::waitUntil([&] { return shell->ready(); });
        return *shell;
    }

    // Dereferences both the shell and its controller, so it is valid only after start().
    [[nodiscard]] NavController &nav() const { return *shell->navController(); }
    [[nodiscard]] QList<Route> routes() const { return nav().routes(); }

    // The route the look-up of the teacher text pushes.
    Route lookUp(const QString &teacherText)
    {
        // The look-up ends asynchronously, so the size is read before the call and the wait is for
        // the stack to grow. The pushed pages stay, so repeated calls pile up on each other.
        const qsizetype before = routes().size();
        actions->findTeacher(teacherText);
        test::waitUntil([&] { return routes().size() > before; });
        return routes().last();
    }

    std::unique_ptr<AppRoot> root;
    std::unique_ptr<TabShellModel> shell;
    std::unique_ptr<GraphActions> actions;
};

TEST(DestinationRegistry, HoldsEveryRouteTypeOnceWithTheTabWhoseRootItCanBe)
{
    const std::vector<Destination> &rows = destinations();
    // A route type added to the variant without a row in the registry fails here, before the lists
    // below are compared.
    ASSERT_EQ(rows.size(), std::variant_size_v<Route>);
    QStringList types;
    for (const Destination &row : rows)
        types.append(row.routeType);
    EXPECT_EQ(types, QStringList({u"GroupSelectionRoute"_s, u"ScheduleRoute"_s, u"SettingsRoute"_s,
                                  u"PrivacyPolicyRoute"_s, u"RoomSearchRoute"_s, u"CompareScheduleRoute"_s,
                                  u"AppearanceRoute"_s, u"CustomThemeEditorRoute"_s, u"ExamScheduleRoute"_s,
                                  u"CurriculumRoute"_s, u"CurriculumSetupRoute"_s, u"CalendarRoute"_s,
                                  u"CalendarSetupRoute"_s, u"NewsRoute"_s, u"MaterialsRoute"_s, u"RatingsRoute"_s,
                                  u"TeacherSearchRoute"_s, u"TeacherScheduleRoute"_s, u"NavigationRoute"_s}));
    QStringList roots;
    // The optional tab is written by its enum key, so SettingsRoute with the menu tab gives
    // "SettingsRoute:MENU". Rows without a tab, such as ScheduleRoute, are left out.
    for (const Destination &row : rows)
        if (row.rootOf)
            roots.append(row.routeType + u':' + QString::fromLatin1(QMetaEnum::fromType<AppTab>().valueToKey(int(*row.rootOf))));
    EXPECT_EQ(roots, QStringList({u"SettingsRoute:MENU"_s, u"RoomSearchRoute:CENTER"_s,
                                  u"CompareScheduleRoute:CENTER"_s, u"AppearanceRoute:CENTER"_s,
                                  u"ExamScheduleRoute:CENTER"_s, u"CurriculumRoute:CENTER"_s,
                                  u"TeacherSearchRoute:CENTER"_s, u"NavigationRoute:NAVIGATOR"_s}));
    // An unknown name gives null rather than some default destination, so callers have to check
    // the result.
    EXPECT_EQ(destinationOf(u"NoSuchRoute"_s), nullptr);
}

TEST_F(NavGraphTest, EachEntryGetsItsOwnStateHolderOfItsScreensClassAndTheScheduleTheSharedOne)
{
    follow();
    start();
    struct Row {
        Route route;
        // Null marks a screen that must have no state holder at all.
        const char *className;
    };
    const Row rows[] = {
        {GroupSelectionRoute{}, "vintari::GroupSelectionViewModel"},
        {ScheduleRoute{}, "vintari::ScheduleViewModel"},
        {SettingsRoute{}, "vintari::SettingsViewModel"},
        {PrivacyPolicyRoute{}, nullptr},
        {RoomSearchRoute{}, "vintari::RoomSearchViewModel"},
        {CompareScheduleRoute{}, "vintari::CompareViewModel"},
        {AppearanceRoute{}, "vintari::AppearanceViewModel"},
        {CustomThemeEditorRoute{}, "vintari::AppearanceViewModel"},
        {ExamScheduleRoute{}, "vintari::ExamScheduleViewModel"},
        {CurriculumRoute{}, "vintari::CurriculumViewModel"},
        {CurriculumSetupRoute{}, "vintari::CurriculumViewModel"},
        {CalendarRoute{}, "vintari::CalendarViewModel"},
        {CalendarSetupRoute{}, "vintari::CalendarViewModel"},
        {NewsRoute{}, nullptr},
        {MaterialsRoute{u"кафедра физики"_s}, nullptr},
        {RatingsRoute{}, nullptr},
        {TeacherSearchRoute{u"Бел"_s}, "vintari::TeacherSearchViewModel"},
        {TeacherScheduleRoute{u"Белова О.А."_s, 3952, u"Белова О.А."_s, {}}, "vintari::TeacherScheduleViewModel"},
        {NavigationRoute{}, nullptr},
    };
    QList<QObject *> seen;
    for (const Row &row : rows) {
        // The entries are pushed and never popped in this loop, so their holders stay alive. A new
        // holder therefore cannot reuse the address of an earlier one, and comparing pointers is
        // enough to tell them apart.
        nav().navigate(row.route);
        QObject *holder = actions->stateHolder(nav().currentEntry());
        SCOPED_TRACE(routeText(row.route).toStdString());
        if (!row.className) {
            EXPECT_EQ(holder, nullptr);
            continue;
        }
        ASSERT_NE(holder, nullptr);
        EXPECT_STREQ(holder->metaObject()->className(), row.className);
        EXPECT_EQ(actions->stateHolder(nav().currentEntry()), holder) << "the same entry, the same holder";
        // Two routes may share a class, as Calendar and CalendarSetup do, but not the object.
        EXPECT_FALSE(seen.contains(holder));
        seen.append(holder);
    }
    // The index counts only rows with a holder. The first two rows both have one, so 1 is the
    // schedule; reordering the table above it would shift this.
    EXPECT_EQ(seen[1], shell->scheduleViewModel());

    // A second entry of the same screen has a holder of its own; the schedule's stays the shared one.
    nav().navigate(CalendarRoute{});
    EXPECT_FALSE(seen.contains(actions->stateHolder(nav().currentEntry())));
    nav().navigate(ScheduleRoute{});
    EXPECT_EQ(actions->stateHolder(nav().currentEntry()), shell->scheduleViewModel());
}

TEST_F(NavGraphTest, TheFirstChosenSubjectLeavesTheScheduleAlone)
{
    start();
    ASSERT_EQ(routes(), QList<Route>({GroupSelectionRoute{}}));
    EXPECT_FALSE(actions->followsSubject());
    // The picker is replaced, not covered: the schedule ends up as the only entry, so going back
    // cannot lead to the picker.
    actions->subjectSelected();
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}}));
    EXPECT_EQ(shell->currentTab(), AppTab::SCHEDULE);
}

TEST_F(NavGraphTest, AChangeFromTheMenuForgetsWhatTheOldSubjectHadOpenAndKeepsTheRest)
{
    follow();
    TabShellModel &model = start();
    EXPECT_TRUE(actions->followsSubject());
    // Every centre action, the navigator and the menu leave a stack of their own.
    for (const CenterAction action : {CenterAction::TEACHER, CenterAction::ROOM, CenterAction::CURRICULUM,
                                      CenterAction::EXAMS, CenterAction::COMPARE, CenterAction::APPEARANCE,
                                      CenterAction::NEWS})
        model.openTab(AppTab::CENTER, action);
    model.openTab(AppTab::NAVIGATOR, CenterAction::NEWS);
    model.openTab(AppTab::MENU, CenterAction::NEWS);
    // The id shows later that the schedule at the bottom is the same entry and not a new one with
    // an equal route.
    const qint64 scheduleId = nav().entries().first()->id();
    actions->open(u"GroupSelectionRoute"_s);
    ASSERT_EQ(routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}, GroupSelectionRoute{}}));
    int changes = 0;
    // Connected only after the tabs were opened, so that the count covers nothing but the subject
    // change.
    QObject::connect(&nav(), &NavController::backStackChanged, [&] { ++changes; });

    actions->subjectSelected();
    // The old schedule entry stays at the bottom and a second one lies on top of it; the menu and
    // the picker between them are gone.
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, ScheduleRoute{}}));
    EXPECT_EQ(nav().entries().first()->id(), scheduleId);
    // Entries were popped on the way, yet the change as a whole counts as a step forward.
    EXPECT_FALSE(nav().lastChangeWentBack());
    EXPECT_EQ(changes, 1) << "the pages never see the stack in between";
    EXPECT_EQ(model.currentTab(), AppTab::SCHEDULE);

    // Settings was on the live stack, not aside, when the subject changed; it is listed to show
    // that popping it did not save it. Each element is wrapped in Route because a braced list of
    // different types has no common type for the loop.
    for (const Route &gone : {Route(NavigationRoute{}), Route(TeacherSearchRoute{}), Route(RoomSearchRoute{}),
                              Route(CurriculumRoute{}), Route(SettingsRoute{})})
        EXPECT_FALSE(nav().hasSavedStack(gone)) << routeText(gone).toStdString();
    // Exams, comparison and appearance keep their stacks across the subject change, unlike the
    // curriculum and the searches above.
    for (const Route &kept : {Route(ExamScheduleRoute{}), Route(CompareScheduleRoute{}), Route(AppearanceRoute{})})
        EXPECT_TRUE(nav().hasSavedStack(kept)) << routeText(kept).toStdString();
    // The news was the centre tab's last root: it lies aside under its own route.
    EXPECT_TRUE(nav().hasSavedStack(NewsRoute{}));
}

TEST_F(NavGraphTest, ALessonsTeacherOpensHisTimetableOrTheSearchWithTheNamePart)
{
    follow();
    start();
    struct Row {
        const char *name;
        QString text;
        Route expected;
    };
    // A known full-time teacher gives the id 3952, and a department in brackets after the name
    // makes no difference. A teacher found only among the extramural ones gets the id -1, an empty
    // full-time name and the extramural name with its department. Unknown text goes to the search,
    // trimmed and cut before the bracket: "  Неизвестный Я.Я. (кафедра физики)" becomes
    // "Неизвестный Я.Я.". When nothing stands before the bracket, the whole trimmed text is used,
    // so that the search never opens empty.
    const Row rows[] = {
        {"full-time teacher", u"Белова О.А."_s, TeacherScheduleRoute{u"Белова О.А."_s, 3952, u"Белова О.А."_s, {}}},
        {"full-time with the department", u"Белова О.А. (кафедра истории)"_s,
         TeacherScheduleRoute{u"Белова О.А."_s, 3952, u"Белова О.А."_s, {}}},
        {"extramural only", u"Шестаков Г.Д."_s,
         TeacherScheduleRoute{u"Шестаков Г.Д."_s, -1, {},
                              u"Шестаков Г.Д. (кафедра гражданского права)"_s}},
        {"unknown with a department", u"  Неизвестный Я.Я. (кафедра физики)"_s,
         TeacherSearchRoute{u"Неизвестный Я.Я."_s}},
        {"only a department", u" (кафедра физики) "_s, TeacherSearchRoute{u"(кафедра физики)"_s}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(lookUp(row.text), row.expected) << row.name;
}

TEST_F(NavGraphTest, TheLookUpStillOpensTheSearchWhenNeitherListCanBeFetched)
{
    follow();
    start();
    // The faults are set after the shell is ready, so they hit the look-up and not the start. Two
    // sources answer with an error status and the third has its answer cut short, which covers
    // both kinds of failure.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    site().setFault({.prefix = u"/api/teachers"_s, .status = 503});
    site().setFault({.prefix = u"/assets/generated/zaoch/index.json"_s, .cutAfter = 10});
    // The same teacher resolves to 3952 when the lists load. With both unavailable he is treated
    // like an unknown one, and the department is still cut off.
    EXPECT_EQ(lookUp(u"Белова О.А. (кафедра истории)"_s), Route(TeacherSearchRoute{u"Белова О.А."_s}));
}

TEST_F(NavGraphTest, TwoQuickLookUpsOpenTwoPagesOnWhateverIsOnTopWhenTheyEnd)
{
    follow();
    TabShellModel &model = start();
    // The delay keeps both look-ups unfinished until the tab has changed below.
    site().setFault({.prefix = u"/tplan/"_s, .delayMs = 300});
    actions->findTeacher(u"Белова О.А."_s);
    actions->findTeacher(u"Шестаков Г.Д."_s);
    // The user leaves the schedule meanwhile.
    model.openTab(AppTab::MENU, CenterAction::TEACHER);
    // Four is the schedule and the menu plus one page for each look-up; the second neither cancels
    // nor replaces the first.
    test::waitUntil([&] { return routes().size() == 4; });
    // The pages lie above the menu although the look-ups began on the schedule: the stack is taken
    // as it is when they end.
    EXPECT_EQ(routes().mid(0, 2), QList<Route>({ScheduleRoute{}, SettingsRoute{}}));
    // Only the type is checked, so the test does not depend on which look-up ends first.
    EXPECT_TRUE(std::holds_alternative<TeacherScheduleRoute>(routes()[2]));
    EXPECT_TRUE(std::holds_alternative<TeacherScheduleRoute>(routes()[3]));
}

TEST_F(NavGraphTest, AFinishedPickerReturnsToWhereItWasOpenedFrom)
{
    follow();
    start();
    // From the schedule's banner.
    actions->open(u"CalendarSetupRoute"_s);
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show.
    QPointer<QObject> picker = actions->stateHolder(nav().currentEntry());
    actions->pickerFinished(nav().currentEntry());
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}}));
    EXPECT_TRUE(picker.isNull()) << "the picker's state holder goes with its entry";

    // From the calendar screen in the menu.
    nav().navigate(SettingsRoute{});
    actions->open(u"CalendarRoute"_s);
    actions->open(u"CalendarSetupRoute"_s);
    // The picker closes back to the calendar directly below it, not down to the schedule as in the
    // first case.
    actions->pickerFinished(nav().currentEntry());
    EXPECT_EQ(routes(), QList<Route>({ScheduleRoute{}, SettingsRoute{}, CalendarRoute{}}));
    // The picker's entry is dropped for good instead of being put aside, so it cannot come back
    // with a later restore.
    EXPECT_FALSE(nav().hasSavedStack(CalendarSetupRoute{}));
}

bool showsExportDialog(NavEntry *menu)
{
    // The flag lives in the saved state of the menu's own entry; an entry on which it was never
    // set reads as false.
    return menu->saved(GraphActions::SHOW_EXPORT_DIALOG.toString(), false).toBool();
}

TEST_F(NavGraphTest, TheExportDialogOpensOnceTheFullTimeGroupsWeekIsThereAndCloses)
{
    follow();
    // Both faults must be in place before start(), since the shell could otherwise have loaded the
    // week before the first export is tried.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    site().setFault({.prefix = u"/api/groups/"_s, .status = 503});
    start();
    nav().navigate(SettingsRoute{});
    // The pointer stays usable to the end of the test because nothing pops or replaces this entry.
    NavEntry *menu = nav().currentEntry();
    actions->exportSchedule(menu);
    EXPECT_FALSE(showsExportDialog(menu)) << "no week";

    site().clearFaults();
    shell->scheduleViewModel()->refresh();
    // The refresh runs asynchronously; exporting before the week has arrived would again find
    // nothing to export.
    test::waitUntil([&] { return shell->scheduleViewModel()->schedule().value().has_value(); });
    actions->exportSchedule(menu);
    EXPECT_TRUE(showsExportDialog(menu));
    actions->dismissExport(menu);
    EXPECT_FALSE(showsExportDialog(menu));
}

TEST_F(NavGraphTest, TheExportDoesNothingForAnExtramuralGroup)
{
    // This kind of subject carries only a name, with no numeric id like the 1187 of the default
    // full-time group.
    follow(ScheduleSubject::ExtramuralGroup{u"З-21"_s});
    start();
    nav().navigate(SettingsRoute{});
    actions->exportSchedule(nav().currentEntry());
    EXPECT_FALSE(showsExportDialog(nav().currentEntry()));
}

} // namespace
} // namespace vintari
