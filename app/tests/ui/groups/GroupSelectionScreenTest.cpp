// The group and teacher picker as a person sees it, on the demo site.
#include "../SubjectScreensFixture.h"
#include "../SubjectViewsSupport.h"
#include "QmlHarness.h"
#include "data/repository/ScheduleRepository.h"
#include "shell/NavController.h"
#include "shell/TabShellModel.h"
#include "ui/groups/GroupSelectionViewModel.h"
#include "ui/strings/LocalStrings.h"
#include "ui/strings/Strings.h"

#include <QDir>
#include <QJSEngine>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::shownTexts;
using test::shows;
using test::waitUntil;

// Path prefixes of the site's group and teacher lists, used to hold or refuse requests and to
// count them.
const QString SITE_GROUPS = u"/tplan/tasks/task3,7_fastview.php"_s;
const QString SITE_TEACHERS = u"/tplan/tasks/task8_prepview.php"_s;

// Shows the picker screen over a real view model and the fixture's site. Tests call show(), then
// waitForList(), and then act through search() and tap(), which let the window settle before
// returning.
class GroupSelectionScreenTest : public test::SubjectScreensFixture {
protected:
    void TearDown() override
    {
        // The order matters: the loaded screen holds a raw pointer to the picker, so the harness
        // goes first. The picker was built on the container's repositories, so it goes before the
        // base fixture tears down.
        harness.reset();
        picker.reset();
        SubjectScreensFixture::TearDown();
    }

    // The picker with a back action when `withBack`; taps and backs are counted.
    void show(bool withBack = false, AppLanguage language = AppLanguage::RU)
    {
        // On a second call this assignment destroys the previous picker, so the test must reset
        // the harness beforehand or the old screen would be left with a dangling pointer.
        picker = std::make_unique<GroupSelectionViewModel>(container->scheduleRepository(), container->zaochRepository(),
                                                           container->teacherRepository(), container->processScope());
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        // The counter lives in this harness's JavaScript engine, so each new harness starts again
        // from zero.
        QJSValue counter = harness->engine().newObject();
        harness->engine().globalObject().setProperty(u"calls"_s, counter);
        QVariantMap properties{{u"viewModel"_s, QVariant::fromValue<QObject *>(picker.get())},
                               {u"onSubjectSelected"_s, QVariant::fromValue(harness->engine().evaluate(
                                                            u"(function () { calls.selected = (calls.selected || 0) + 1 })"_s))}};
        // Without the property the screen gets no back action, and that is what hides the arrow.
        if (withBack)
            properties.insert(u"onBack"_s, QVariant::fromValue(harness->engine().evaluate(u"(function () {})"_s)));
        // A fatal failure leaves this helper but not the test that called it.
        ASSERT_NE(harness->load(u"ui/groups/GroupSelectionScreen.qml"_s, properties), nullptr);
    }

    [[nodiscard]] int selectedCalls()
    {
        // Before the first tap the property is undefined, which toInt() turns into 0.
        return harness->engine().globalObject().property(u"calls"_s).property(u"selected"_s).toInt();
    }

    void waitForList()
    {
        // Waits on the model first and then settles, so that the window has caught up with the new
        // list before it is inspected.
        waitUntil([&] { return !picker->isLoading().value(); });
        harness->settle();
    }

    [[nodiscard]] QStringList rowTitles() { return shownTexts(*harness, u"subjectTitle"_s); }

    void tap(const QString &objectName)
    {
        // Taps the first shown match, so a test that wants a certain row narrows the list by a
        // search first.
        QList<QQuickItem *> items = test::shownItems(*harness, objectName);
        ASSERT_FALSE(items.isEmpty()) << objectName.toStdString();
        test::tapItem(*harness, items.first());
        harness->settle();
    }

    void search(const QString &text)
    {
        // The typed text replaces what the field holds.
        QQuickItem *field = harness->find(u"searchField"_s);
        QMetaObject::invokeMethod(field, "selectAll");
        harness->type(field, text);
        harness->settle();
    }

    Strings strings() { return stringsFor(AppLanguage::RU); }

    // Declared before the harness, so that default destruction, which runs in reverse, also
    // removes the screen before its model.
    std::unique_ptr<GroupSelectionViewModel> picker;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(GroupSelectionScreenTest, WhileALoadRunsOnlyTheIndicatorShowsBelowTheSearchField)
{
    // Set before show(), because creating the picker leads to the first load. The held answer
    // keeps that load running while the screen is checked.
    site().setFault({.prefix = SITE_GROUPS, .held = true});
    show();
    harness->settle();
    EXPECT_TRUE(shows(*harness, u"pickerLoading"_s));
    EXPECT_TRUE(shows(*harness, u"searchField"_s));
    EXPECT_FALSE(shows(*harness, u"subjectItem"_s));
    EXPECT_FALSE(shows(*harness, u"emptyListHint"_s));
    EXPECT_FALSE(shows(*harness, u"pickerError"_s));

    // Dropping the fault and releasing the held answer lets the load finish.
    site().clearFaults();
    site().release();
    waitForList();
    EXPECT_FALSE(shows(*harness, u"pickerLoading"_s));
    EXPECT_TRUE(shows(*harness, u"subjectItem"_s));
}

TEST_F(GroupSelectionScreenTest, GroupsAndTeachersFollowTheRoleAndOnlyExtramuralGroupsHaveASubtitle)
{
    show();
    waitForList();
    EXPECT_EQ(harness->text(u"topBarTitle"_s), strings().groupSelectionTitle);
    EXPECT_EQ(harness->find(u"searchField"_s)->property("placeholderText").toString(), strings().searchGroupHint);
    EXPECT_FALSE(shows(*harness, u"topBarBack"_s)) << "no back action, no arrow";

    // A full-time group has no subtitle, while the extramural one below is marked as such.
    search(u"2бЭК1"_s);
    EXPECT_EQ(rowTitles(), QStringList{u"2бЭК1"_s});
    EXPECT_TRUE(shownTexts(*harness, u"subjectSubtitle"_s).isEmpty());
    search(u"2зЭК1"_s);
    EXPECT_EQ(rowTitles(), QStringList{u"2зЭК1"_s});
    EXPECT_EQ(shownTexts(*harness, u"subjectSubtitle"_s), QStringList{strings().educationExtramural});

    search(u"ЯЯЯ"_s);
    EXPECT_TRUE(rowTitles().isEmpty());
    EXPECT_EQ(shownTexts(*harness, u"emptyListHint"_s), QStringList{strings().nothingFound});

    tap(u"roleTeacher"_s);
    waitForList();
    EXPECT_EQ(harness->text(u"topBarTitle"_s), strings().text(u"teacherSelectionTitle"_s));
    EXPECT_EQ(harness->find(u"searchField"_s)->property("placeholderText").toString(), strings().searchTeacherHint);
    EXPECT_EQ(harness->find(u"searchField"_s)->property("text").toString(), u""_s) << "a role switch empties the text";
    // Typed in lower case although the names are capitalised, so the match has to ignore case.
    search(u"белова"_s);
    EXPECT_FALSE(rowTitles().isEmpty());
    EXPECT_TRUE(shownTexts(*harness, u"subjectSubtitle"_s).isEmpty());
}

TEST_F(GroupSelectionScreenTest, ATeacherLoadErrorStaysOnTheStudentsAndItsRetryReloadsTheGroups)
{
    show();
    waitForList();
    // Both addresses must fail, since the second one could otherwise still deliver the teachers.
    // The groups are already loaded and stay unaffected.
    refuse(SITE_TEACHERS);
    refuse(u"/api/teachers"_s);
    tap(u"roleTeacher"_s);
    waitForList();
    ASSERT_TRUE(shows(*harness, u"pickerError"_s));
    EXPECT_FALSE(harness->text(u"errorText"_s).isEmpty());

    tap(u"roleStudent"_s);
    // Switching roles alone does not clear the error.
    EXPECT_TRUE(shows(*harness, u"pickerError"_s));
    tap(u"retryButton"_s);
    waitForList();
    // The one request is that of the failed load. A retry for teachers would have made it two.
    EXPECT_EQ(requestsTo(SITE_TEACHERS), 1) << "the retry asks for the role shown";
    EXPECT_FALSE(shows(*harness, u"pickerError"_s));
    EXPECT_TRUE(rowTitles().contains(u"1бИВТ1"_s));
}

TEST_F(GroupSelectionScreenTest, ATapIsReportedAndLeavesAlsoWhenTheSaveFails)
{
    show();
    waitForList();
    search(u"1бИВТ1"_s);
    // With its folder gone the choice cannot be stored, yet the tap must still reach the callback
    // and post its event.
    ASSERT_TRUE(QDir(sandbox.path() + u"/Documents"_s).removeRecursively());
    tap(u"subjectItem"_s);
    EXPECT_EQ(selectedCalls(), 1);
    const std::string event = test::eventNamed(postedEvents(), "group_selected");
    EXPECT_NE(event.find(R"("screen":"GroupSelection")"), std::string::npos) << event;
    EXPECT_NE(event.find(R"({"groupName":"1бИВТ1","extramural":false})"), std::string::npos) << event;

    // A tapped picker is on its way out and answers no more taps: a teacher is picked on a new one.
    tap(u"subjectItem"_s);
    // Still 1: the second tap on the same picker did not reach the callback.
    EXPECT_EQ(selectedCalls(), 1);
    harness.reset();
    show();
    waitForList();
    tap(u"roleTeacher"_s);
    waitForList();
    search(u"белова"_s);
    tap(u"subjectItem"_s);
    // This is the first tap counted by the new harness, not a leftover from the old one.
    EXPECT_EQ(selectedCalls(), 1);
    const std::string teacher = test::eventNamed(postedEvents(), "teacher_selected");
    // The pattern has no closing quote after the surname, so it matches whatever follows in the
    // full name.
    EXPECT_NE(teacher.find(R"("teacher":"Белова)"), std::string::npos) << teacher;
}

TEST_F(GroupSelectionScreenTest, TheBackArrowShowsWithABackActionAndPointsTheOtherWayRightToLeft)
{
    show(true);
    waitForList();
    ASSERT_TRUE(shows(*harness, u"topBarBack"_s));
    EXPECT_LT(harness->geometry(u"topBarBack"_s).center().x(), QmlHarness::WIDTH / 2);
    // Cuts out the arrow's own rectangle, so the rest of the screen plays no part in the
    // comparison.
    const QImage ltr = harness->grab().copy(harness->geometry(u"topBarBack"_s).toRect());

    harness.reset();
    picker.reset();
    show(true, AppLanguage::AR);
    waitForList();
    ASSERT_TRUE(shows(*harness, u"topBarBack"_s));
    EXPECT_GT(harness->geometry(u"topBarBack"_s).center().x(), QmlHarness::WIDTH / 2);
    const QImage rtl = harness->grab().copy(harness->geometry(u"topBarBack"_s).toRect());
    // Flips the right-to-left picture horizontally and expects the same pixels as the
    // left-to-right one.
    EXPECT_EQ(rtl.mirrored(true, false), ltr) << "the arrow is drawn mirrored";
    // The first role sits at the leading edge.
    EXPECT_GT(harness->geometry(u"roleStudent"_s).left(), harness->geometry(u"roleTeacher"_s).left());
}

TEST_F(GroupSelectionScreenTest, AFirstStartOpensThePickerAndOneTapFollowsTheGroupOnTheScheduleTab)
{
    // The whole app is loaded here and brings its own view model, so the fixture's picker stays
    // null. waitForList() would dereference it, which is why this test waits for what is on screen
    // instead.
    harness = std::make_unique<QmlHarness>(QmlHarness::Look{.themed = false});
    ASSERT_NE(harness->load(u"shell/App.qml"_s), nullptr);
    waitUntil([&] { return shows(*harness, u"groupSelectionScreen"_s) && shows(*harness, u"subjectItem"_s); });
    harness->settle();
    auto *shell = harness->root()->findChild<TabShellModel *>();
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shows(*harness, u"bottomBar"_s));

    search(u"1бИВТ1"_s);
    tap(u"subjectItem"_s);
    // The route list must hold the schedule alone, so the picker is not left underneath to go back
    // to.
    waitUntil([&] { return shell->navController()->routes() == QList<Route>({ScheduleRoute{}}); });
    // The predicate skips empty values, so the read ends with the first stored subject.
    EXPECT_EQ(runTask(container->scheduleRepository().selectedSubjectFlow().first(
                  [](const std::optional<ScheduleSubject> &subject) { return subject.has_value(); })),
              ScheduleSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
    // The window may follow the route change a little later, so the final look is awaited rather
    // than checked at once.
    waitUntil([&] { return shows(*harness, u"bottomBar"_s) && !shows(*harness, u"groupSelectionScreen"_s); });
}

} // namespace
} // namespace vintari
