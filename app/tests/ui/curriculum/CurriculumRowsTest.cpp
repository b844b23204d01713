/*
 * Checks how a curriculum is turned into the ready-to-show list: chips with counts, a summary card
 * and one item per discipline. The tests build a plan from small helpers, pass it with a filter
 * and the English strings through buildCurriculumList, and compare the finished texts. The chip
 * and name helpers flatten the result into string lists, so that one comparison covers content and
 * order. No screen or store is involved, and the tests share nothing that changes.
 */
#include "ui/curriculum/CurriculumRows.h"

#include "../../data/model/ModelTestSupport.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const Strings en = stringsEn();

CurriculumDiscipline discipline(QString name, bool exam, bool zachet, bool courseWork = false)
{
    // Hours and counts not set here keep their defaults; a test that needs them sets them on the
    // returned value.
    CurriculumDiscipline d;
    d.name = std::move(name);
    d.hasExam = exam;
    d.hasZachet = zachet;
    d.hasCourseWork = courseWork;
    return d;
}

Curriculum plan(QList<CurriculumDiscipline> disciplines)
{
    // The third field is a lone space on purpose: the summary card has to leave it out of its
    // header.
    return Curriculum{
        CurriculumMeta{u"ФГОС"_s, u"Бакалавриат"_s, u" "_s, u"Очная"_s, u"2 Курс, Осенний семестр"_s, 18},
        std::move(disciplines)};
}

QStringList chipLabels(const CurriculumList &list)
{
    // A selected chip is marked with a star, so a comparison checks labels, counts, order and
    // selection at once.
    QStringList labels;
    for (const FilterChip &chip : list.chips)
        labels.append(chip.label + (chip.selected ? u" *"_s : QString()));
    return labels;
}

QStringList names(const CurriculumList &list)
{
    QStringList shown;
    for (const DisciplineItem &item : list.disciplines)
        shown.append(item.name);
    return shown;
}

TEST(CurriculumRowsTest, ChipsCountTheWholeCurriculumAndAFilterWhoseChipVanishedStaysChosen)
{
    const Curriculum curriculum =
        plan({discipline(u"Математика"_s, true, false), discipline(u"Физика"_s, true, true),
              discipline(u"История"_s, false, true)});
    const CurriculumList all = buildCurriculumList(curriculum, ControlFilter::ALL, en);
    // Физика has both an exam and a credit test and is counted under both, which gives 2 and 2 out
    // of 3 disciplines.
    EXPECT_EQ(chipLabels(all), (QStringList{u"All  3 *"_s, u"Exams  2"_s, u"Credit tests  2"_s}));
    EXPECT_EQ(names(all), (QStringList{u"Математика"_s, u"Физика"_s, u"История"_s}));

    const CurriculumList exams = buildCurriculumList(curriculum, ControlFilter::EXAM, en);
    // The counts are those of the whole plan, so choosing a filter moves the star and changes no
    // number.
    EXPECT_EQ(chipLabels(exams), (QStringList{u"All  3"_s, u"Exams  2 *"_s, u"Credit tests  2"_s}));
    EXPECT_EQ(names(exams), (QStringList{u"Математика"_s, u"Физика"_s}));
    EXPECT_EQ(exams.chips[1].filter, int(ControlFilter::EXAM));

    // No discipline with a term paper: no chip, nothing shown, and no chip selected.
    const CurriculumList course = buildCurriculumList(curriculum, ControlFilter::COURSE, en);
    EXPECT_EQ(chipLabels(course), (QStringList{u"All  3"_s, u"Exams  2"_s, u"Credit tests  2"_s}));
    EXPECT_TRUE(course.disciplines.isEmpty());

    const CurriculumList empty = buildCurriculumList(plan({}), ControlFilter::ALL, en);
    // The chip for all disciplines stays even at a count of zero, unlike the others.
    EXPECT_EQ(chipLabels(empty), QStringList{u"All  0 *"_s});
    EXPECT_EQ(empty.summary, u"18 wk · subjects: 0"_s);
}

TEST(CurriculumRowsTest, TheSummaryCardLeavesOutBlankPartsAndFallsBackToTheTitle)
{
    Curriculum curriculum = plan({discipline(u"Математика"_s, true, false)});
    CurriculumList list = buildCurriculumList(curriculum, ControlFilter::ALL, en);
    EXPECT_EQ(list.header, u"Бакалавриат · Очная"_s);
    EXPECT_EQ(list.title, u"2 Курс, Осенний семестр"_s);
    EXPECT_EQ(list.summary, u"18 wk · subjects: 1"_s);

    // A tab counts as blank just like a space or an empty text, so with these changes no part is
    // left for the header.
    curriculum.meta.level = u"\t"_s;
    curriculum.meta.form.clear();
    curriculum.meta.courseSemester.clear();
    list = buildCurriculumList(curriculum, ControlFilter::ALL, en);
    EXPECT_TRUE(list.header.isEmpty());
    EXPECT_EQ(list.title, en.curriculumTitle);
}

TEST(CurriculumRowsTest, ADisciplineCardListsItsTagsHoursAndOtherWorkOnlyWhereTheyArePresent)
{
    CurriculumDiscipline full = discipline(u"Экономика"_s, true, true, true);
    full.hasCourseProject = true;
    full.lectureHours = 32;
    full.labHours = 16;
    full.rgrCount = 1;
    full.practiceWeeks = 2;
    const DisciplineItem item = buildCurriculumList(plan({full}), ControlFilter::ALL, en).disciplines[0];
    // Tags follow a fixed order, and both kinds of course work share one colour name.
    EXPECT_EQ(item.tags, (QList<DisciplineTag>{{en.controlExam, u"error"_s},
                                               {en.controlZachet, u"secondary"_s},
                                               {en.controlCourseWork, u"tertiary"_s},
                                               {en.controlCourseProject, u"tertiary"_s}}));
    // The practice hours were not set, so the line goes straight from lectures to labs.
    EXPECT_EQ(item.hoursLine, u"Hours per week: Lectures 32, Labs 16"_s);
    EXPECT_EQ(item.workLine, u"Calculation and graphics assignment: 1, Internship, weeks: 2"_s);

    const DisciplineItem bare =
        buildCurriculumList(plan({discipline(u"Физкультура"_s, false, false)}), ControlFilter::ALL, en)
            .disciplines[0];
    // A name that occurs once serves as the key too; the tags and both lines are empty.
    EXPECT_EQ(bare, (DisciplineItem{u"Физкультура"_s, u"Физкультура"_s, {}, {}, {}}));
}

TEST(CurriculumRowsTest, RepeatedNamesGetDistinctKeys)
{
    // One discipline already bears a name that looks like a numbered repeat, so a key made by
    // adding a number to Практика must not collide with it.
    const Curriculum curriculum =
        plan({discipline(u"Практика"_s, false, true), discipline(u"Практика #2"_s, false, true),
              discipline(u"Практика"_s, false, true), discipline(u"Практика"_s, false, true)});
    QStringList keys;
    for (const DisciplineItem &item : buildCurriculumList(curriculum, ControlFilter::ALL, en).disciplines)
        keys.append(item.key);
    EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 4);
    // The first of the repeated names keeps its plain name as the key.
    EXPECT_EQ(keys[0], u"Практика"_s);
}

} // namespace
} // namespace vintari
