/*
 * Checks how pins thin out a timetable slot that holds several lessons. A table of rows goes
 * through applyPins(), and the subjects left over are compared in order. For each row the same
 * output then yields the expected answer of isLessonPinned(), so the list and the badge can't
 * drift apart. Weeks are given as the epoch day of their Monday, which weekStartEpochDays()
 * computes and the first test pins down.
 */
#include "ui/schedule/LessonPins.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

constexpr qint32 PIN_WEEK = 20507; // Monday 23 February 2026
constexpr qint32 TUESDAY = 2;

Lesson lesson(const QString &time, const QString &subject)
{
    return Lesson{.time = time, .subject = subject};
}

// The defaults match the week and weekday most rows ask about, so a row names them only when the
// pin should differ.
LessonPin pin(const QString &slot, const QString &subject, qint32 week = PIN_WEEK, qint32 weekday = TUESDAY)
{
    return LessonPin{
        .weekStartEpochDays = week, .dayOfWeekIso = weekday, .timeSlot = slot, .pinnedSubject = subject};
}

QStringList subjects(const QList<Lesson> &lessons)
{
    QStringList names;
    for (const Lesson &each : lessons) {
        names.append(each.subject);
    }
    return names;
}

TEST(LessonPins, WeekStartIsTheMondayOfTheDatesWeekInEpochDays)
{
    // The Monday before the epoch is 29 December 1969, day -3. Dates near zero show that the week
    // is rounded down, not towards zero.
    EXPECT_EQ(weekStartEpochDays(QDate(1970, 1, 1)), -3); // a Thursday
    EXPECT_EQ(weekStartEpochDays(QDate(1970, 1, 5)), 4);
    EXPECT_EQ(weekStartEpochDays(QDate(1970, 1, 11)), 4); // its Sunday
    EXPECT_EQ(weekStartEpochDays(QDate(2026, 2, 26)), PIN_WEEK);
}

struct PinRow {
    const char *name;
    QList<Lesson> lessons;
    QList<LessonPin> pins;
    // Counted in days, not weeks: it is added straight to PIN_WEEK, so it must be a multiple of 7
    // to land on a Monday.
    qint32 weekOffset;
    qint32 weekday;
    QStringList shown;
};

TEST(LessonPins, KeepOneLessonOfAPinnedSlotInWeeksOfThePinsParityAndRotateEveryTwoWeeks)
{
    const QString slot = u"10:40-12:10"_s;
    const QList<Lesson> xy{lesson(u"9:00-10:30"_s, u"A"_s), lesson(slot, u"X"_s), lesson(slot, u"Y"_s)};
    const QList<Lesson> pqr{lesson(slot, u"P"_s), lesson(slot, u"Q"_s), lesson(slot, u"R"_s)};
    const QList<LessonPin> toY{pin(slot, u"Y"_s)};
    const QList<LessonPin> toR{pin(slot, u"R"_s)};
    // In weeks an even number away from the pin, the slot keeps one lesson, moving one place on
    // every 14 days and wrapping round. In P, Q, R with R pinned, R is index 2: 14 days later 2 +
    // 1 wraps to 0, P; 14 days earlier 2 - 1 is 1, Q. In odd weeks all lessons stay. Slot texts
    // must match exactly, spaces included.
    const PinRow rows[] = {
        {"pin's week", xy, toY, 0, TUESDAY, {u"A"_s, u"Y"_s}},
        {"a week later", xy, toY, 7, TUESDAY, {u"A"_s, u"X"_s, u"Y"_s}},
        {"two weeks later", xy, toY, 14, TUESDAY, {u"A"_s, u"X"_s}},
        {"four weeks later", xy, toY, 28, TUESDAY, {u"A"_s, u"Y"_s}},
        {"a week earlier", xy, toY, -7, TUESDAY, {u"A"_s, u"X"_s, u"Y"_s}},
        {"two weeks earlier", xy, toY, -14, TUESDAY, {u"A"_s, u"X"_s}},
        {"three weeks earlier", xy, toY, -21, TUESDAY, {u"A"_s, u"X"_s, u"Y"_s}},
        {"another weekday", xy, toY, 0, 3, {u"A"_s, u"X"_s, u"Y"_s}},
        {"another slot text", xy, {pin(u"10:40 - 12:10"_s, u"Y"_s)}, 0, TUESDAY, {u"A"_s, u"X"_s, u"Y"_s}},
        {"subject gone from the slot", xy, {pin(slot, u"Z"_s)}, 0, TUESDAY, {u"A"_s, u"X"_s, u"Y"_s}},
        {"the first of two pins decides",
         xy,
         {pin(slot, u"X"_s, PIN_WEEK - 14), pin(slot, u"Y"_s)},
         0,
         TUESDAY,
         {u"A"_s, u"Y"_s}},
        {"a pin of another weekday before the matching one",
         xy,
         {pin(slot, u"X"_s, PIN_WEEK, 3), pin(slot, u"Y"_s)},
         0,
         TUESDAY,
         {u"A"_s, u"Y"_s}},
        {"a one-lesson slot is never touched",
         xy,
         {pin(u"9:00-10:30"_s, u"B"_s)},
         0,
         TUESDAY,
         {u"A"_s, u"X"_s, u"Y"_s}},
        {"three: pin's week", pqr, toR, 0, TUESDAY, {u"R"_s}},
        {"three: two weeks later", pqr, toR, 14, TUESDAY, {u"P"_s}},
        {"three: four weeks later", pqr, toR, 28, TUESDAY, {u"Q"_s}},
        {"three: six weeks later", pqr, toR, 42, TUESDAY, {u"R"_s}},
        {"three: two weeks earlier", pqr, toR, -14, TUESDAY, {u"Q"_s}},
        {"three: four weeks earlier", pqr, toR, -28, TUESDAY, {u"P"_s}},
        {"no pins regroup by first appearance",
         {lesson(u"9:00"_s, u"A"_s), lesson(u"10:40"_s, u"B"_s), lesson(u"9:00"_s, u"C"_s)},
         {},
         0,
         TUESDAY,
         {u"A"_s, u"C"_s, u"B"_s}},
    };
    for (const PinRow &row : rows) {
        const qint32 week = PIN_WEEK + row.weekOffset;
        const QList<Lesson> shown = applyPins(row.lessons, row.pins, week, row.weekday);
        EXPECT_EQ(subjects(shown), row.shown) << row.name;

        // The badge marks exactly the lesson a slot of several keeps alone.
        for (const Lesson &each : row.lessons) {
            const QList<Lesson> slotLessons = lessonsAtTime(row.lessons, each.time);
            const QList<Lesson> slotShown = lessonsAtTime(shown, each.time);
            // With only Y left of X and Y, the badge belongs to Y and not to X. A has its slot to
            // itself, so it never gets one, and neither does anyone in a week that shows both.
            const bool keptAlone =
                slotLessons.size() > 1 && slotShown.size() == 1 && slotShown.first().subject == each.subject;
            EXPECT_EQ(isLessonPinned(each, slotLessons, row.pins, week, row.weekday), keptAlone)
                << row.name << " " << each.subject.toStdString();
        }
    }
}

TEST(LessonPins, LeaveTheInputUntouched)
{
    const QList<Lesson> lessons{lesson(u"9:00"_s, u"A"_s), lesson(u"10:40"_s, u"B"_s),
                                lesson(u"9:00"_s, u"C"_s)};
    // QList shares its data until one side is written to, so a change to lessons would detach it
    // and leave this copy as the original to compare with.
    const QList<Lesson> copy = lessons;
    const QList<LessonPin> pins{pin(u"9:00"_s, u"C"_s)};
    // C stays alone at 9:00 and B's slot is left as it is. The parentheses keep the macro from
    // splitting the braced list at its comma.
    EXPECT_EQ(subjects(applyPins(lessons, pins, PIN_WEEK, TUESDAY)), (QStringList{u"C"_s, u"B"_s}));
    EXPECT_EQ(lessons, copy);
}

} // namespace
