/*
 * Checks the side-by-side comparison of two groups' weeks, first through the view model, then
 * through the functions that build its rows and its parity switch. The view model cases take their
 * repository and data store from the fixture's container, so a stored value or a site fault must
 * be in place before the load that is to meet it starts. A week arrives later than the call that
 * asks for it, so a case waits before checking what depends on it. The row and parity cases need
 * no fixture and compare returned values directly.
 */
#include "ui/compare/CompareViewModel.h"

#include "../SubjectScreensFixture.h"
#include "data/repository/StoredValues.h"
#include "data/repository/ScheduleRepository.h"
#include "ui/compare/CompareRows.h"
#include "ui/components/ParitySwitch.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

const Group ivt1{1187, u"1бИВТ1"_s};
// The id 1188 is repeated in the fault prefix "/api/groups/1188" below; the two must change
// together.
const Group ivt2{1188, u"1бИВТ2"_s};

bool holds(const QList<Group> &groups, const Group &group)
{
    return groups.contains(group);
}

class CompareViewModelTest : public test::SubjectScreensFixture {
protected:
    // The left side is filled from the stored selection, so a case that relies on it calls
    // follow() first.
    std::unique_ptr<CompareViewModel> open(WeekType current = WeekType::NUMERATOR)
    {
        return std::make_unique<CompareViewModel>(container->scheduleRepository(), current);
    }

    void follow(const Group &group)
    {
        runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{group.id, group.name}));
    }
};

TEST_F(CompareViewModelTest, SidesDecideThePickerAndItsListLeavesTheChosenGroupsOut)
{
    follow(ivt1);
    const auto compare = open();
    // The picker points at the first side without a group: 0 while the stored selection is not yet
    // applied, 1 once ivt1 stands on the left, -1 once both sides are chosen.
    EXPECT_EQ(compare->pickingSide().value(), 0);
    waitUntil([&] { return compare->leftSchedule().value().has_value(); });
    EXPECT_EQ(compare->leftGroup().value(), ivt1);
    EXPECT_EQ(compare->pickingSide().value(), 1);
    EXPECT_FALSE(holds(compare->filteredGroups().value(), ivt1));

    // A query of spaces filters nothing: 9 groups remain with ivt1 left out, and choosing ivt2
    // brings them to 8. Both counts follow the fixture's group list.
    compare->onSearchQueryChanged(u"   "_s);
    EXPECT_EQ(compare->filteredGroups().value().size(), 9);
    compare->selectGroup(1, ivt2);
    EXPECT_EQ(compare->searchQuery().value(), QString());
    EXPECT_EQ(compare->pickingSide().value(), -1);
    EXPECT_EQ(compare->filteredGroups().value().size(), 8);
    waitUntil([&] { return compare->rightSchedule().value().has_value(); });
    EXPECT_FALSE(compare->isLoading().value());

    // There is no wait after the switch, so dropping the loaded weeks to fetch them again would
    // fail here.
    compare->setWeekType(WeekType::DENOMINATOR);
    EXPECT_TRUE(compare->leftSchedule().value().has_value());
    EXPECT_TRUE(compare->rightSchedule().value().has_value());

    compare->clearSide(0);
    EXPECT_EQ(compare->pickingSide().value(), 0);
    EXPECT_FALSE(compare->leftSchedule().value().has_value());
    EXPECT_TRUE(holds(compare->filteredGroups().value(), ivt1));
    EXPECT_FALSE(holds(compare->filteredGroups().value(), ivt2));
}

TEST_F(CompareViewModelTest, AStoredWeekOfAnotherGroupOrWithoutDaysIsRefreshed)
{
    follow(ivt1);
    // Neither stored week may be shown for ivt1: the first belongs to ivt2, the second is its own
    // but has no days.
    for (const CachedSchedule &stored : {CachedSchedule{ivt2, {{DaySchedule{u"Среда"_s, {}, {}}}}, 5},
                                         CachedSchedule{ivt1, {}, 5}}) {
        container->dataStore().edit([&](platform::MutablePreferences &contents) {
            contents.set(ScheduleRepository::CACHED_SCHEDULE, repoJson.encode(stored));
        });
        const auto compare = open();
        // The wait ends on whichever week the side receives. The day check alone would let ivt2's
        // stored Wednesday pass, so the inequality is needed too.
        waitUntil([&] { return compare->leftSchedule().value().has_value(); });
        EXPECT_FALSE(compare->leftSchedule().value()->days.isEmpty());
        EXPECT_NE(compare->leftSchedule().value(), stored.schedule);
    }
}

TEST_F(CompareViewModelTest, AFailedFetchShowsItsErrorAndALateWeekOfAClearedSideIsDropped)
{
    const auto compare = open();
    refuse(u"/tplan/tasks/tableFiller.php"_s);
    refuse(u"/api/groups/1188"_s);
    compare->selectGroup(0, ivt2);
    waitUntil([&] { return compare->error().value().has_value(); });
    // A failed fetch keeps the chosen group on its side; only its schedule stays empty.
    EXPECT_EQ(compare->leftGroup().value(), ivt2);
    EXPECT_FALSE(compare->leftSchedule().value().has_value());

    site().clearFaults();
    site().setFault({.prefix = u"/api/groups/1188"_s, .delayMs = 300});
    site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .delayMs = 300});
    compare->selectGroup(1, ivt2);
    EXPECT_FALSE(compare->error().value().has_value());
    compare->clearSide(1);
    // The side is cleared while the replies are held back. 800 ms outlasts both delays even one
    // after the other (300 + 300), so a late week has had time to land before the checks.
    settle(std::chrono::milliseconds(800));
    EXPECT_FALSE(compare->rightSchedule().value().has_value());
    EXPECT_FALSE(compare->isLoading().value());
}

Lesson lesson(const QString &time, const QString &subject, const QString &room, const QString &teacher = {},
              Frequency frequency = Frequency::WEEKLY)
{
    return Lesson{time, subject, LessonType::LECTURE, frequency, room, teacher};
}

WeekSchedule mondayOf(QList<Lesson> lessons)
{
    return WeekSchedule{{DaySchedule{u"ПОНЕДЕЛЬНИК"_s, std::move(lessons), {}}}};
}

TEST(CompareRows, RowsPairTheSidesTimeByTime)
{
    const Strings ru = stringsRu();
    // The times cover a hyphen, a spaced en dash, an em dash and a start with no end. math and
    // mathOther differ only in the teacher, so the left side of the 10:10 row keeps just the
    // first.
    const Lesson math = lesson(u"10:10-11:40"_s, u"Матанализ"_s, u"101"_s, u"Иванова"_s);
    const Lesson mathOther = lesson(u"10:10-11:40"_s, u"Матанализ"_s, u"101"_s, u"Петров"_s);
    const Lesson lab = lesson(u"9:00 – 10:30"_s, u"Химия"_s, u"лаб. 2"_s);
    const Lesson late = lesson(u"12:00—13:30"_s, u"Физика"_s, u"205"_s);
    const Lesson early = lesson(u"08:00"_s, u"Право"_s, u"3"_s, {}, Frequency::DENOMINATOR);
    const QList<CompareDay> days = compareDays(mondayOf({math, mathOther, lab, early}), mondayOf({math, late}),
                                               WeekType::NUMERATOR, ru);
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].key, u"понедельник"_s);
    EXPECT_EQ(days[0].dayName, ru.daysFull().first());
    // Text order: "10:…" before "12:…" before "9:…"; the denominator lesson is left out.
    const QList<CompareRow> expected{
        {u"10:10"_s, u"11:40"_s, true, {math}, {math}},
        {u"12:00"_s, u"13:30"_s, false, {}, {late}},
        {u"9:00"_s, u"10:30"_s, false, {lab}, {}},
    };
    EXPECT_EQ(days[0].rows, expected);

    // Between the sides the teacher does count: the same time, subject and room under different
    // teachers is not shared.
    EXPECT_FALSE(compareDays(mondayOf({math}), mondayOf({mathOther}), WeekType::NUMERATOR, ru)[0].rows[0].shared);
    // An unknown parity keeps the denominator lesson, and a side without a week gives an empty
    // list. The parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(compareDays(mondayOf({early}), std::nullopt, WeekType::UNKNOWN, ru)[0].rows[0],
              (CompareRow{u"08:00"_s, QString(), false, {early}, {}}));
    // A day left without rows is dropped altogether.
    EXPECT_TRUE(compareDays(mondayOf({early}), std::nullopt, WeekType::NUMERATOR, ru).isEmpty());
    // Rooms 101, 101 and 102 at one time give two entries.
    EXPECT_EQ(compareSlot({math, mathOther, lesson(math.time, math.subject, u"102"_s)}, math.time).size(), 2);
}

TEST(ParitySwitchRule, UnknownParityNamesBothAndMarksNone)
{
    const Strings ru = stringsRu();
    const ParitySwitch unknown = paritySwitch(WeekType::UNKNOWN, WeekType::UNKNOWN, ru);
    EXPECT_EQ(unknown.segments, (QList<Segment>{{ru.numerator, std::nullopt}, {ru.denominator, std::nullopt}}));
    EXPECT_EQ(unknown.selected, -1);
    EXPECT_EQ(unknown.parityAt(1), WeekType::DENOMINATOR);
    // The first argument leads the order and the second is the one marked, so the numerator is
    // selected at index 1.
    const ParitySwitch known = paritySwitch(WeekType::DENOMINATOR, WeekType::NUMERATOR, ru);
    EXPECT_EQ(known.order, (QList<WeekType>{WeekType::DENOMINATOR, WeekType::NUMERATOR}));
    EXPECT_EQ(known.selected, 1);
}

} // namespace
} // namespace vintari
