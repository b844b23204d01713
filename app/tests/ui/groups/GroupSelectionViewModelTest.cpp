/*
 * Drives GroupSelectionViewModel directly, without a window, against the fixture's site and a real
 * store. Loads run asynchronously, so open() attaches a counter of finished loads and each
 * waitForLoad() call accounts for one more of them. Faults must be in place before the step that
 * triggers the load: open() for the groups, the switch to teachers for the teachers. Saved choices
 * are read back through the repository's flow and not from the picker.
 */
#include "ui/groups/GroupSelectionViewModel.h"

#include "../SubjectScreensFixture.h"
#include "data/repository/ScheduleRepository.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

const QString SITE_GROUPS = u"/tplan/tasks/task3,7_fastview.php"_s;
const QString SITE_TEACHERS = u"/tplan/tasks/task8_prepview.php"_s;
const QString ZAOCH_INDEX = u"/assets/generated/zaoch/index.json"_s;

class GroupSelectionViewModelTest : public test::SubjectScreensFixture {
protected:
    // Counts the loads that end from now on; the constructor's starts after the current turn.
    std::unique_ptr<GroupSelectionViewModel> open()
    {
        auto picker = std::make_unique<GroupSelectionViewModel>(container->scheduleRepository(),
                                                                container->zaochRepository(),
                                                                container->teacherRepository(),
                                                                container->processScope());
        // Both counters restart together, because a test may open several pickers in turn.
        loadsEnded = 0;
        loadsAwaited = 0;
        // The signal fires at both ends of a load: the start adds 0, the end adds 1. Using the
        // picker as context object drops the connection together with it, so the raw pointer in
        // the capture is not used afterwards.
        QObject::connect(picker.get(), &GroupSelectionViewModel::isLoadingChanged, picker.get(),
                         [this, holder = picker.get()] { loadsEnded += holder->isLoading().value() ? 0 : 1; });
        return picker;
    }

    // Waits for the next load to end.
    void waitForLoad(const GroupSelectionViewModel &)
    {
        // Compares totals instead of looking at the loading flag, so a load that ended before this
        // call still counts. The second call, for example, returns once two loads have ended. Call
        // it once for each expected load, or it waits for one that does not come.
        const int ended = ++loadsAwaited;
        waitUntil([&] { return loadsEnded >= ended; });
    }

    // The groups fail on the site and at the backup.
    void refuseGroups()
    {
        refuse(SITE_GROUPS);
        refuse(u"/api/groups"_s);
    }
    void refuseTeachers()
    {
        refuse(SITE_TEACHERS);
        refuse(u"/api/teachers"_s);
    }

    // Waits until the store holds the subject.
    int loadsEnded = 0;
    // How many loads the test has waited for since open(); equal to loadsEnded when no unexpected
    // load has finished.
    int loadsAwaited = 0;

    ScheduleSubject savedSubject(const ScheduleSubject &expected)
    {
        // An empty value does not equal the expected subject, so the result can be dereferenced.
        // The wait is the real check: a subject that is not stored keeps it from completing.
        return *runTask(container->scheduleRepository().selectedSubjectFlow().first(
            [&](const std::optional<ScheduleSubject> &subject) { return subject == expected; }));
    }
};

QStringList namesOf(const QList<GroupChoice> &choices)
{
    QStringList names;
    for (const GroupChoice &choice : choices)
        names.append(choice.name);
    return names;
}

TEST_F(GroupSelectionViewModelTest, BlankQueriesShowTheVeryListsAndPaddedOnesMatchTrimmed)
{
    const auto picker = open();
    waitForLoad(*picker);
    ASSERT_FALSE(picker->error().value().has_value());
    // Full-time and extramural groups in one list, sorted by name.
    const QStringList all = namesOf(picker->allGroups());
    EXPECT_TRUE(all.contains(u"1бИВТ1"_s));
    EXPECT_TRUE(all.contains(u"2зЭК1"_s));
    EXPECT_LT(all.indexOf(u"1бИВТ1"_s), all.indexOf(u"2бЭК1"_s));

    for (const QString &blank : {u""_s, u"  \t "_s}) {
        // Narrows the list first, so that the blank query has something to undo.
        picker->onSearchQueryChanged(u"ЭК"_s);
        picker->onSearchQueryChanged(blank);
        // Equal data pointers mean that both lists share one buffer: a blank query hands out the
        // full list itself, not a filtered copy with the same content.
        EXPECT_EQ(picker->filteredGroups().value().constData(), picker->allGroups().constData()) << blank.toStdString();
    }

    picker->onSearchQueryChanged(u"  2бэк1 "_s);
    // The query is kept as typed, spaces included; trimming and ignoring case apply to the
    // matching alone.
    EXPECT_EQ(picker->searchQuery().value(), u"  2бэк1 "_s);
    EXPECT_EQ(namesOf(picker->filteredGroups().value()), QStringList{u"2бЭК1"_s});
}

TEST_F(GroupSelectionViewModelTest, TeachersLoadOnTheFirstSwitchOnlyAndEverySwitchClearsTheQuery)
{
    const auto picker = open();
    waitForLoad(*picker);
    picker->onSearchQueryChanged(u"ИВТ"_s);

    // Students are already the current role, so this is no switch and the query survives.
    picker->setRole(SubjectRole::STUDENT);
    EXPECT_EQ(picker->searchQuery().value(), u"ИВТ"_s);

    picker->setRole(SubjectRole::TEACHER);
    EXPECT_EQ(picker->searchQuery().value(), u""_s);
    waitForLoad(*picker);
    ASSERT_TRUE(picker->teachersLoaded());
    EXPECT_EQ(picker->filteredTeachers().value(), picker->allTeachers());
    EXPECT_FALSE(picker->allTeachers().isEmpty());
    // The query filters both lists, whatever the role.
    picker->onSearchQueryChanged(u"белова"_s);
    ASSERT_EQ(picker->filteredTeachers().value().size(), 1);
    EXPECT_EQ(picker->filteredTeachers().value().first().fullTimeId, 3952);
    // The role is still teachers here, yet the group list has been narrowed by the same query to
    // nothing.
    EXPECT_TRUE(picker->filteredGroups().value().isEmpty());

    // Taken as a baseline, so the later check does not depend on how many requests one load makes.
    const qsizetype asked = requestsTo(SITE_TEACHERS);
    picker->setRole(SubjectRole::STUDENT);
    EXPECT_EQ(picker->filteredGroups().value().constData(), picker->allGroups().constData());
    picker->setRole(SubjectRole::TEACHER);
    // Gives an unwanted second load time to start and finish before the counters are compared.
    settle();
    EXPECT_EQ(loadsEnded, loadsAwaited);
    EXPECT_EQ(requestsTo(SITE_TEACHERS), asked);
}

TEST_F(GroupSelectionViewModelTest, ExtramuralNamesOfFullTimeGroupsAreListedOnlyWhenTheirCaseDiffers)
{
    // The index offers three names: an exact copy of a full-time group, the same name with a
    // capital letter, and a new one. The exact copy is dropped and the other two are listed.
    site().setFault({.prefix = ZAOCH_INDEX,
                     .body = R"({"sections": {"17": {"periods": {"1": ["1бИВТ1", "1БИВТ1", "9зАА1"]}}}})"_ba});
    const auto picker = open();
    waitForLoad(*picker);
    QList<GroupChoice> ivt;
    for (const GroupChoice &choice : picker->allGroups())
        if (choice.name.compare(u"1бИВТ1"_s, Qt::CaseInsensitive) == 0)
            ivt.append(choice);
    // An id marks the full-time group, and an empty id marks the one that came from the extramural
    // index.
    EXPECT_EQ(ivt, (QList<GroupChoice>{{u"1бИВТ1"_s, 1187}, {u"1БИВТ1"_s, std::nullopt}}));
    EXPECT_TRUE(namesOf(picker->allGroups()).contains(u"9зАА1"_s));
}

TEST_F(GroupSelectionViewModelTest, WithoutTheExtramuralIndexTheFullTimeGroupsShowWithoutError)
{
    refuse(ZAOCH_INDEX);
    const auto picker = open();
    waitForLoad(*picker);
    EXPECT_FALSE(picker->error().value().has_value());
    // The site's full-time groups alone; extramural names would raise the count.
    EXPECT_EQ(picker->allGroups().size(), 10);
    EXPECT_FALSE(namesOf(picker->allGroups()).contains(u"2зЭК1"_s));
}

TEST_F(GroupSelectionViewModelTest, FailedGroupsThenLoadedTeachersLeaveAnEmptyGroupListWithoutError)
{
    refuseGroups();
    const auto picker = open();
    waitForLoad(*picker);
    ASSERT_TRUE(picker->error().value().has_value());
    EXPECT_FALSE(picker->error().value()->isEmpty());

    picker->setRole(SubjectRole::TEACHER);
    waitForLoad(*picker);
    // The successful teacher load clears the error that the groups left behind.
    EXPECT_FALSE(picker->error().value().has_value());
    picker->setRole(SubjectRole::STUDENT);
    // The groups did not load, so the list is empty, and switching back does not restore their old
    // error.
    EXPECT_TRUE(picker->filteredGroups().value().isEmpty());
    EXPECT_FALSE(picker->error().value().has_value());
}

TEST_F(GroupSelectionViewModelTest, ATeacherFailureStaysAcrossTheSwitchAndRetryThereReloadsTheGroups)
{
    refuseTeachers();
    const auto picker = open();
    waitForLoad(*picker);
    // Kept to show that the reload after the retry yields the same groups.
    const QList<GroupChoice> groups = picker->allGroups();
    picker->setRole(SubjectRole::TEACHER);
    waitForLoad(*picker);
    ASSERT_TRUE(picker->error().value().has_value());
    EXPECT_FALSE(picker->teachersLoaded());

    picker->setRole(SubjectRole::STUDENT);
    EXPECT_TRUE(picker->error().value().has_value());
    // Retrying the teachers would fail again; the groups load and clear the error.
    picker->retry();
    waitForLoad(*picker);
    EXPECT_FALSE(picker->error().value().has_value());
    EXPECT_EQ(picker->allGroups(), groups);

    site().clearFaults();
    // The failed attempt left the teachers unloaded, so this switch loads them again. After a
    // successful load it would not.
    picker->setRole(SubjectRole::TEACHER);
    waitForLoad(*picker);
    EXPECT_TRUE(picker->teachersLoaded());
}

TEST_F(GroupSelectionViewModelTest, AChoiceIsSavedAfterThePickerHasGone)
{
    struct Row {
        GroupChoice choice;
        ScheduleSubject saved;
    };
    // The id decides the kind of subject: without one the choice becomes an extramural group, with
    // 1187 it becomes a full-time group carrying that id.
    const QList<Row> rows{
        {{u"2зЭК1"_s, std::nullopt}, ScheduleSubject::ExtramuralGroup{u"2зЭК1"_s}},
        {{u"1бИВТ1"_s, 1187}, ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}},
    };
    for (const Row &row : rows) {
        auto picker = open();
        // Chosen without waiting for the list and followed at once by the picker's destruction, so
        // the save must not depend on the picker being alive.
        picker->selectGroup(row.choice);
        picker.reset();
        EXPECT_EQ(savedSubject(row.saved), row.saved);
    }
    const ScheduleSubject::Teacher teacher{u"Белова Ольга Андреевна"_s, 3952, u"Белова О.А."_s, std::nullopt};
    // The temporary picker dies at the end of this statement, which gives the teacher the same
    // test as the groups above.
    open()->selectTeacher(teacher);
    EXPECT_EQ(savedSubject(teacher), ScheduleSubject(teacher));
}

TEST_F(GroupSelectionViewModelTest, AFailedSaveEndsNothing)
{
    const auto picker = open();
    waitForLoad(*picker);
    // Removed after the load has ended, so that only the save meets the missing folder.
    ASSERT_TRUE(QDir(sandbox.path() + u"/Documents"_s).removeRecursively());
    picker->selectGroup({u"1бИВТ1"_s, 1187});
    settle();
    // The predicate accepts anything, so this reads the first value the flow gives, and it must
    // still be empty.
    EXPECT_EQ(runTask(container->scheduleRepository().selectedSubjectFlow().first([](const auto &) { return true; })),
              std::nullopt);
    // The picker goes on filtering after the failed save.
    picker->onSearchQueryChanged(u"2бЭК1"_s);
    EXPECT_EQ(picker->filteredGroups().value().size(), 1);
}

} // namespace
} // namespace vintari
