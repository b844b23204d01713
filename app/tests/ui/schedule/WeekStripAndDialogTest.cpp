/*
 * Checks the rules behind the week strip and the schedule dialogs without building any interface.
 * The strip tests go from a drag distance to a week step, from a page number to the seven cells of
 * its week, and from two week starts to a slide direction. The dialog tests cover banner texts,
 * when a text may be saved, which second button is offered and the time an event dialog opens at.
 * Pages are counted in days from page 5000, which is today.
 */
#include "ui/schedule/DialogRules.h"
#include "ui/schedule/WeekStripRules.h"

#include "ui/strings/Formatters.h"

#include <gtest/gtest.h>

#include <vector>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const QDate WEDNESDAY(2025, 11, 5);

// Forward is towards the side the reading starts on: the left, and the right in a mirrored layout.
TEST(WeekStripRulesTest, OnlyADragBeyondTheThresholdChangesTheWeekForwardTowardsTheReadingsStart)
{
    struct Row {
        double dragged;
        bool mirrored;
        int weeks;
    };
    // The threshold of 48 is exclusive on both sides: -48 gives 0 and -48.5 gives 1. Mirroring
    // flips only the sign of the step, not the distance needed.
    for (const Row &row : std::vector<Row>{{-49, false, 1},
                                           {49, false, -1},
                                           {-48, false, 0},
                                           {48, false, 0},
                                           {0, false, 0},
                                           {-48.5, false, 1},
                                           {49, true, 1},
                                           {-49, true, -1},
                                           {48, true, 0},
                                           {-48, true, 0},
                                           {48.5, true, 1}})
        EXPECT_EQ(weekSwipeOfDrag(row.dragged, row.mirrored), row.weeks)
            << row.dragged << " " << row.mirrored;
}

TEST(WeekStripRulesTest, RowOfTheShownWeekWithPagesDotsAndDescriptions)
{
    const Strings ru = stringsRu();
    // Friday of the week after today's shown.
    const QList<WeekCell> cells = weekRow(WEDNESDAY, 5009, ru, [](const QDate &date) { return date.day(); });
    // Stops the test here on a wrong size, because the indexed reads below would go out of range.
    ASSERT_EQ(cells.size(), 7);
    EXPECT_EQ(cells[0].date, u"2025-11-10"_s);
    // Page 5009 is nine days after Wednesday the 5th, so Friday the 14th. Its Monday is the 10th,
    // five days after today, hence 5005, and its Sunday is 5011.
    EXPECT_EQ(cells[0].page, 5005);
    EXPECT_EQ(cells[6].page, 5011);
    EXPECT_TRUE(cells[4].isSelected);
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const WeekCell &c) { return c.isSelected; }), 1);
    EXPECT_FALSE(std::any_of(cells.begin(), cells.end(), [](const WeekCell &c) { return c.isToday; }));
    // The counting function returns the day of the month, so Monday the 10th has 10 lessons. The
    // count is kept whole while the dots stop at 5.
    EXPECT_EQ(cells[0].lessonCount, 10);
    EXPECT_EQ(cells[0].dots, 5);

    // The row begins on Monday the 3rd, two days before today, so its pages run from 4998 to 5004
    // and today sits at index 2. Three lessons are under the cap and give three dots.
    const QList<WeekCell> thisWeek = weekRow(WEDNESDAY, 5000, ru, [](const QDate &) { return 3; });
    EXPECT_EQ(thisWeek[0].page, 4998);
    EXPECT_EQ(thisWeek[6].page, 5004);
    EXPECT_TRUE(thisWeek[2].isToday && thisWeek[2].isSelected);
    EXPECT_EQ(thisWeek[2].dots, 3);

    // No today known yet: no cells of invalid days.
    EXPECT_TRUE(weekRow(QDate(), 5000, ru, [](const QDate &) { return 3; }).isEmpty());

    EXPECT_EQ(dayCellDescription(ru, QDate(2025, 9, 1)),
              ru.daysFull().at(0) + u", "_s + dayMonth(ru, QDate(2025, 9, 1), false));
    // 1 September 2025 is a Monday, index 0 of the day names. The space after the digit shows that
    // the day carries no leading zero and is not the start of a longer number.
    EXPECT_TRUE(dayCellDescription(ru, QDate(2025, 9, 1)).startsWith(ru.daysFull().at(0) + u", 1 "_s));
}

TEST(WeekStripRulesTest, PagingPastSundayBringsTheNextWeekFromTheTrailingSide)
{
    // Sunday the 9th still belongs to the week of the 3rd; only the day after it changes the week
    // start.
    const QDate sunday = weekStartOf(WEDNESDAY).addDays(6);
    EXPECT_EQ(weekStartOf(sunday), QDate(2025, 11, 3));
    // The direction compares week starts, not days: from the 3rd to the 10th is 1, and the way
    // back is -1.
    EXPECT_EQ(weekRowDirection(weekStartOf(sunday), weekStartOf(sunday.addDays(1))), 1);
    EXPECT_EQ(weekRowDirection(weekStartOf(sunday.addDays(1)), weekStartOf(sunday)), -1);
}

TEST(DialogRulesTest, YearBannerByPromptKind)
{
    const Strings ru = stringsRu();
    Group current;
    current.name = u"ИВТ-21"_s;
    Group next;
    next.name = u"ИВТ-31"_s;

    const YearBannerTexts nextCourse =
        yearBannerTexts(YearTransitionPrompt(NextCoursePrompt{current, next, u"2025"_s}), ru);
    EXPECT_TRUE(nextCourse.showDismiss);
    EXPECT_EQ(nextCourse.acceptLabel, ru.yearTransitionAccept);
    EXPECT_TRUE(nextCourse.message.contains(u"ИВТ-21"_s) && nextCourse.message.contains(u"ИВТ-31"_s));
    // No brace left over means that every placeholder in the template was filled.
    EXPECT_FALSE(nextCourse.message.contains(u'{'));

    const YearBannerTexts graduation = yearBannerTexts(YearTransitionPrompt(GraduationPrompt{current, u"2025"_s}), ru);
    // A graduation has no next group to move to, so the banner has a single button, labelled as
    // closing.
    EXPECT_FALSE(graduation.showDismiss);
    EXPECT_EQ(graduation.acceptLabel, ru.graduationClose);
    EXPECT_TRUE(graduation.message.contains(u"ИВТ-21"_s));
    EXPECT_FALSE(graduation.message.contains(u"{old}"_s));
}

TEST(DialogRulesTest, SaveNeedsAVisibleCharacterAndTheSecondButtonIsDeleteOrCancel)
{
    // The no-break space counts as blank too, so a text pasted from elsewhere cannot pass as
    // content.
    for (const QString &blank : {u""_s, u" \n\t "_s, u"\u00a0"_s})
        EXPECT_FALSE(canSaveText(blank)) << blank.toStdString();
    EXPECT_TRUE(canSaveText(u" a\n"_s));

    const Strings ru = stringsRu();
    EXPECT_EQ(dismissButton(true, ru), (DismissButton{ru.noteDelete, true}));
    EXPECT_EQ(dismissButton(false, ru), (DismissButton{ru.colorCancel, false}));

    EXPECT_TRUE(noteOnceLabel(ru, u"5 ноября"_s).contains(u"5 ноября"_s));
    Strings withoutKeys = ru;
    // With the key gone the label becomes the key itself and the date is lost, so a missing
    // translation shows up as text instead of an empty label.
    withoutKeys.texts.remove(u"noteOnce"_s);
    EXPECT_EQ(noteOnceLabel(withoutKeys, u"5 ноября"_s), u"noteOnce"_s);
}

TEST(DialogRulesTest, EventDialogStartsAtTheEventsTimeOrNoon)
{
    struct Row {
        std::optional<QString> time;
        qint32 minutes;
    };
    // An event's time is turned into minutes since midnight: 9:05 is 9 * 60 + 5 = 545. An hour out
    // of range and a text that is no time both fall back to noon, 720, just as a new event does.
    for (const Row &row : std::vector<Row>{{std::nullopt, 720}, {u"9:05"_s, 545}, {u"25:00"_s, 720}, {u"soon"_s, 720}}) {
        std::optional<DayEvent> event;
        if (row.time)
            event = DayEvent{.date = u"2025-11-05"_s, .time = *row.time, .text = u"x"_s};
        EXPECT_EQ(eventDialogStartMinutes(event), row.minutes) << row.time.value_or(u"new"_s).toStdString();
    }
    // The way back pads the hour, so a stored "9:05" comes out as "09:05".
    EXPECT_EQ(formatTime(545 / 60, 545 % 60), u"09:05"_s);

    const Strings ru = stringsRu();
    EXPECT_EQ(eventDialogTitle(ru, false), ru.text(u"dayEventAdd"_s));
    EXPECT_EQ(eventDialogTitle(ru, true), ru.text(u"dayEventTitle"_s));
}

} // namespace
} // namespace vintari
