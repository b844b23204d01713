/*
 * Checks how a day's schedule, events, pins, notes and clock become the rows of the day list. The
 * DayList tests call dayPageContent and its helpers directly and look at row keys, hints, states
 * and routes. The DayListModelTest tests feed successive pages to one DayListModel and watch its
 * signals, since a view keeps its place only if rows are inserted, moved and removed by key
 * instead of reset. The last test binds the model in QML, first to SchedulePages and then to a
 * page made here.
 */
#include "ui/schedule/DayListModel.h"

#include "QmlHarness.h"
#include "app/tests/data/model/ModelTestSupport.h"
#include "app/tests/di/ContainerFixture.h"
#include "data/model/VeltTime.h"
#include "ui/navigation/NavigationHelpers.h"
#include "ui/schedule/LessonPins.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const QDate TUESDAY(2026, 3, 3);

QDateTime at(int hour, int minute)
{
    // The zone is fixed, so the clock of a test agrees with the lesson times whatever the zone of
    // the machine.
    return QDateTime(TUESDAY, QTime(hour, minute), VeltTimeZone());
}

Lesson lesson(const QString &time, const QString &subject = u"Физика"_s, const QString &room = QString())
{
    return Lesson{.time = time, .subject = subject, .room = room};
}

DayEvent event(qint64 id, const QString &time, const QString &room = QString())
{
    return DayEvent{
        .id = id, .date = TUESDAY.toString(Qt::ISODate), .time = time, .text = u"Встреча"_s, .room = room};
}

// Sets neither isToday, date, week type, pins nor notes; a test that needs them fills them in on
// the returned value. The clock stands at 6:00, before the lessons used here.
DayPageInput page(const QList<Lesson> &lessons, const QList<DayEvent> &events = {},
                  const QList<AllDayActivity> &allDay = {})
{
    return DayPageInput{.daySchedule = DaySchedule{u"Вторник"_s, lessons, allDay},
                        .dayName = u"Вторник"_s,
                        .currentTime = at(6, 0),
                        .events = events};
}

QStringList keys(const DayPageContent &content)
{
    QStringList keys;
    for (const DayListItem &item : content.items) {
        keys.append(item.key);
    }
    return keys;
}

// The returned reference points into content.items, so the content must be kept in a variable for
// as long as the item is used.
const DayListItem &itemOf(const DayPageContent &content, const QString &key)
{
    const auto found = std::find_if(content.items.cbegin(), content.items.cend(),
                                    [&](const DayListItem &item) { return item.key == key; });
    EXPECT_NE(found, content.items.cend()) << key.toStdString();
    return *found;
}

struct OrderRow {
    const char *name;
    DayPageInput input;
    QStringList keys;
};

TEST(DayList, PlacesAllDayEntriesBreaksEventsAndTheAddEntryAroundTheLessons)
{
    const Strings ru = stringsRu();
    const AllDayActivity practice{u"Практика"_s, Frequency::WEEKLY};
    // A gap key carries the number of the lesson after the break, so the break between lesson_0
    // and lesson_1 is gap_1. A break needs 30 minutes: 10:00 to 10:30 counts, 10:00 to 10:29 does
    // not. It is measured from the end of the lesson listed just before, so after 8:30-12:00 and
    // 9:00-9:30 a lesson at 10:00 still gets one, from 9:30. An event goes before the first lesson
    // that starts later than it, so 10:40 lands after the lesson that starts at 10:40.
    const OrderRow rows[] = {
        {"all-day first, a 30-minute break",
         page({lesson(u"8:30-10:00"_s), lesson(u"10:30-12:00"_s)}, {}, {practice}),
         {u"allday_0"_s, u"lesson_0"_s, u"gap_1"_s, u"lesson_1"_s, u"add_event"_s}},
        {"29 minutes give no break",
         page({lesson(u"8:30-10:00"_s), lesson(u"10:29-12:00"_s)}),
         {u"lesson_0"_s, u"lesson_1"_s, u"add_event"_s}},
        {"overlapping lessons give no break",
         page({lesson(u"8:30-10:00"_s), lesson(u"9:30-13:00"_s)}),
         {u"lesson_0"_s, u"lesson_1"_s, u"add_event"_s}},
        {"the break is measured from the lesson just before, not the latest end",
         page({lesson(u"8:30-12:00"_s), lesson(u"9:00-9:30"_s), lesson(u"10:00-11:00"_s)}),
         {u"lesson_0"_s, u"lesson_1"_s, u"gap_2"_s, u"lesson_2"_s, u"add_event"_s}},
        {"an unreadable lesson breaks the chain on both sides",
         page({lesson(u"8:30-10:00"_s), lesson(u"после обеда"_s), lesson(u"12:00-13:30"_s)}),
         {u"lesson_0"_s, u"lesson_1"_s, u"lesson_2"_s, u"add_event"_s}},
        {"events in a break, at a lesson's start, and unreadable",
         page({lesson(u"8:30-10:00"_s), lesson(u"10:40-12:10"_s)},
              {event(7, u"07:15"_s), event(1, u"10:10"_s), event(2, u"10:40"_s), event(-3, u"утром"_s)},
              {practice}),
         {u"allday_0"_s, u"event_7"_s, u"lesson_0"_s, u"gap_1"_s, u"event_1"_s, u"lesson_1"_s, u"event_2"_s,
          u"event_-3"_s, u"add_event"_s}},
        {"an unreadable event stops the walk before later readable ones",
         page({lesson(u"8:30-10:00"_s), lesson(u"10:10-11:40"_s)}, {event(1, u"?"_s), event(2, u"10:05"_s)}),
         {u"lesson_0"_s, u"lesson_1"_s, u"event_1"_s, u"event_2"_s, u"add_event"_s}},
        {"no readable lesson puts every event last",
         page({lesson(u"днём"_s)}, {event(1, u"07:00"_s)}),
         {u"lesson_0"_s, u"event_1"_s, u"add_event"_s}},
    };
    for (const OrderRow &row : rows) {
        EXPECT_EQ(keys(dayPageContent(row.input, ru, {})), row.keys) << row.name;
    }

    // The first row is used again to check the contents of its items, which the comparison of keys
    // does not cover.
    const DayPageContent content = dayPageContent(rows[0].input, ru, {});
    EXPECT_EQ(itemOf(content, u"gap_1"_s).gapMinutes, 30);
    EXPECT_EQ(itemOf(content, u"gap_1"_s).label, ru.lessonGap + u' ' + ru.formatDuration(30));
    EXPECT_EQ(itemOf(content, u"allday_0"_s).label, u"ВЕСЬ ДЕНЬ"_s);
}

TEST(DayList, KeepsOnlyTheWeeksParityAndShowsNothingWhenNoLessonRemains)
{
    // The only lesson and the all-day entry are both set to the numerator and the week to the
    // denominator, so the parity filter empties both lists. The event has no parity, yet neither
    // it nor the add entry becomes a row when no lesson is left.
    DayPageInput input = page({lesson(u"8:30-10:00"_s, u"Числитель"_s)}, {event(1, u"09:00"_s)},
                              {AllDayActivity{u"Практика"_s, Frequency::NUMERATOR}});
    input.daySchedule->lessons[0].frequency = Frequency::NUMERATOR;
    input.weekType = WeekType::DENOMINATOR;
    const DayPageContent content = dayPageContent(input, stringsRu(), {});
    EXPECT_TRUE(content.filteredLessons.isEmpty());
    EXPECT_TRUE(content.items.isEmpty()) << "the empty-day page lists the events itself";
    EXPECT_TRUE(content.allDay.isEmpty());

    // A day with no schedule at all must behave like one whose lessons were all filtered out.
    input.daySchedule.reset();
    EXPECT_TRUE(dayPageContent(input, stringsRu(), {}).filteredLessons.isEmpty());
}

struct HintRow {
    const char *name;
    QList<Lesson> lessons;
    QDateTime now;
    QStringList hints;
};

TEST(DayList, HintsTheTimeLeftOfTheRunningLessonAndTheWaitForTodaysFirstUpcomingOne)
{
    const Strings ru = stringsRu();
    // The two hints differ in their leading word: one counts to the end of the running lesson, the
    // other to the start of the first upcoming one.
    auto remaining = [&](qint32 minutes) { return ru.timeRemaining + u' ' + ru.formatDuration(minutes); };
    auto in = [&](qint32 minutes) { return ru.timeIn + u' ' + ru.formatDuration(minutes); };
    // At 9:59 a lesson ending at 10:00 has 1 minute left, and at 10:00 it has no hint. A wait is
    // shown up to and including 720 minutes: from 7:00, a lesson at 19:00 has a hint and one at
    // 19:01 has none. An unreadable time counts as upcoming, so it takes the place of the first
    // upcoming lesson and the readable one after it gets no hint.
    const HintRow rows[] = {
        {"a minute left", {lesson(u"8:30-10:00"_s)}, at(9, 59), {remaining(1)}},
        {"at the end minute", {lesson(u"8:30-10:00"_s)}, at(10, 0), {QString()}},
        {"at the start minute the whole length", {lesson(u"8:30-10:00"_s)}, at(8, 30), {remaining(90)}},
        {"only the first upcoming lesson counts down",
         {lesson(u"8:30-10:00"_s), lesson(u"10:10-11:40"_s)},
         at(7, 0),
         {in(90), QString()}},
        {"after a past lesson",
         {lesson(u"8:30-10:00"_s), lesson(u"10:10-11:40"_s)},
         at(10, 5),
         {QString(), in(5)}},
        {"720 minutes ahead", {lesson(u"19:00-20:00"_s)}, at(7, 0), {in(720)}},
        {"721 minutes ahead", {lesson(u"19:01-20:00"_s)}, at(7, 0), {QString()}},
        {"an unreadable first upcoming lesson takes the count-down with it",
         {lesson(u"позже"_s), lesson(u"10:10-11:40"_s)},
         at(7, 0),
         {QString(), QString()}},
    };
    for (const HintRow &row : rows) {
        DayPageInput input = page(row.lessons);
        input.isToday = true;
        input.currentTime = row.now;
        const DayPageContent content = dayPageContent(input, ru, {});
        QStringList hints;
        // Lesson rows are looked up by key, because gaps and the add entry stand among them and
        // shift their positions.
        for (qsizetype j = 0; j < row.lessons.size(); ++j) {
            hints.append(itemOf(content, u"lesson_"_s + QString::number(j)).timeHint);
        }
        EXPECT_EQ(hints, row.hints) << row.name;

        // The same lessons and clock, with only isToday turned off, must lose their hints and
        // progress on every row.
        input.isToday = false;
        for (const DayListItem &item : dayPageContent(input, ru, {}).items) {
            EXPECT_EQ(item.timeHint, QString()) << row.name << ": no hint off today";
            EXPECT_FALSE(item.showProgress) << row.name;
        }
    }
}

TEST(DayList, TheDayIsActiveFromTheFirstStartToTheLastEndOfTheReadableTimes)
{
    // The lessons are out of order and one is unreadable, so the range must come from the smallest
    // start, 8:30, and the greatest end, 13:30, not from the first and last entries. Both ends are
    // included, and 11:00, between two lessons, is active as well.
    const QList<Lesson> lessons{lesson(u"12:00-13:30"_s), lesson(u"?"_s), lesson(u"8:30-10:00"_s)};
    const std::pair<QDateTime, bool> rows[] = {
        {at(8, 29), false}, {at(8, 30), true}, {at(11, 0), true}, {at(13, 30), true}, {at(13, 31), false},
    };
    for (const auto &[now, active] : rows) {
        EXPECT_EQ(dayIsActive(lessons, true, now), active) << now.toString().toStdString();
    }
    EXPECT_FALSE(dayIsActive(lessons, false, at(9, 0)));
    // With no readable time there is no range, so the day is never active.
    EXPECT_FALSE(dayIsActive({lesson(u"?"_s)}, true, at(9, 0)));
    // At 12:30 the 12:00 lesson is running and the 8:30 one is over. The unreadable lesson at
    // index 1 counts as upcoming, and off today the answer is -1.
    EXPECT_EQ(firstUpcomingIndex(lessons, true, at(12, 30)), 1);
    EXPECT_EQ(firstUpcomingIndex(lessons, false, at(7, 0)), -1);
}

TEST(DayList, LessonRowsCarryTheirStateProgressPinNoteAndRoute)
{
    const Strings ru = stringsRu();
    const QString slot = u"10:00-11:30"_s;
    // Four lessons become three rows: two share the slot 10:00-11:30 and the pin keeps "Физика".
    // Row keys number the lessons after this filtering, so "Зачёт" is lesson_2.
    DayPageInput input =
        page({lesson(u"8:30-9:50"_s, u"Химия"_s, u"ауд. 101"_s), lesson(slot, u"Физика"_s, u"ауд. 205"_s),
              lesson(slot, u"Биология"_s, u"ауд. 999"_s), lesson(u"12:00-12:00"_s, u"Зачёт"_s)},
             {event(5, u"11:40"_s, u"ауд. 101"_s)});
    input.isToday = true;
    input.currentTime = at(10, 45);
    input.date = TUESDAY;
    // A pin holds for one week, weekday and time slot, so all three must match the page for the
    // chosen subject to win. The page's date, set above, ties it to that week.
    input.pins = {LessonPin{.weekStartEpochDays = weekStartEpochDays(TUESDAY),
                            .dayOfWeekIso = 2,
                            .timeSlot = slot,
                            .pinnedSubject = u"Физика"_s}};
    input.notes = {LessonNote{
        .subject = u"Физика"_s, .dayOfWeek = 2, .text = u"Взять калькулятор"_s, .owner = u"g:1"_s}};
    // Has the same value as the owner of the note, so that the note belongs to the group on the
    // page.
    input.noteOwner = u"g:1"_s;
    input.navAvailable = true;
    // Says for each room whether the navigator can lead to it. A room gets a route only when its
    // value is true and navAvailable is set.
    const QMap<QString, bool> navRooms{{u"ауд. 101"_s, true}, {u"ауд. 205"_s, true}, {u"ауд. 999"_s, false}};

    const DayPageContent content = dayPageContent(input, ru, navRooms);
    ASSERT_EQ(content.filteredLessons.size(), 3) << "the pin keeps one lesson of the shared slot";
    EXPECT_TRUE(content.dayIsActive);
    EXPECT_EQ(content.firstUpcomingIdx, 2);

    const DayListItem &past = itemOf(content, u"lesson_0"_s);
    EXPECT_TRUE(past.isPast);
    EXPECT_FALSE(past.isPinned);
    EXPECT_FALSE(past.hasNote);
    // No lesson comes before the first one, so its route starts at the main entrance.
    EXPECT_EQ(past.routeStart, MAIN_ENTRANCE_NODE.toString());

    const DayListItem &pinned = itemOf(content, u"lesson_1"_s);
    EXPECT_TRUE(pinned.isCurrent);
    // 10:45 is 45 minutes into a lesson of 90, which gives 0.5.
    EXPECT_DOUBLE_EQ(pinned.progress, 0.5);
    EXPECT_TRUE(pinned.isPinned);
    EXPECT_EQ(pinned.slotLessons.size(), 2) << "the sheet offers every alternative of the slot";
    EXPECT_TRUE(pinned.hasNote);
    EXPECT_EQ(pinned.note, u"Взять калькулятор"_s);
    EXPECT_EQ(pinned.routeTarget, u"ауд. 205"_s);
    // "Химия" ends at 9:50 and "Физика" starts at 10:00, so the way begins in the room of the
    // earlier lesson.
    EXPECT_EQ(pinned.routeStart, u"ауд. 101"_s) << "the previous lesson ended 10 minutes before";
    EXPECT_EQ(pinned.typeLabel, ru.lecture);
    EXPECT_EQ(pinned.typeColorRole, u"secondary"_s);

    const DayListItem &empty = itemOf(content, u"lesson_2"_s);
    EXPECT_FALSE(empty.isCurrent || empty.isPast);
    EXPECT_EQ(empty.routeTarget, QString()) << "no room, no route";

    const DayListItem &ev = itemOf(content, u"event_5"_s);
    EXPECT_EQ(ev.routeTarget, u"ауд. 101"_s);
    // The event at 11:40 has a route as lessons do: it starts in the room of the lesson that ended
    // at 11:30, ten minutes before.
    EXPECT_EQ(ev.routeStart, u"ауд. 205"_s);

    // The map of rooms still says yes, but without navigation each row must lose its target, the
    // event's row included.
    input.navAvailable = false;
    for (const DayListItem &item : dayPageContent(input, ru, navRooms).items) {
        EXPECT_EQ(item.routeTarget, QString()) << item.key.toStdString();
    }
    // The lesson 12:00-12:00 has no length to divide by, so its progress is expected to be 0 and
    // not a NaN.
    input.currentTime = at(12, 0);
    const DayPageContent atNoon = dayPageContent(input, ru, navRooms);
    const DayListItem &zero = itemOf(atNoon, u"lesson_2"_s);
    EXPECT_TRUE(zero.isCurrent) << "a lesson of no length still runs at its minute";
    EXPECT_DOUBLE_EQ(zero.progress, 0.0);
}

class DayListModelTest : public test::ContainerFixture {};

TEST_F(DayListModelTest, AsksTheNavigatorAboutTheDaysRoomsAndKeepsItsRowsWhileOnlyTheClockMoves)
{
    DayListModel model;
    // With Fatal reporting the tester aborts on any breach of the item model contract. It is
    // attached before the first page so that it follows every change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    DayPageInput input = page({lesson(u"9:00-10:30"_s, u"Физика"_s, u"ауд. 101"_s)}, {event(-4, u"11:00"_s)});
    input.isToday = true;
    input.currentTime = at(9, 30);
    input.navAvailable = true;
    model.setPage(input);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1), DayListModel::KeyRole), u"event_-4"_s);
    EXPECT_EQ(model.data(model.index(0), DayListModel::KindRole), u"lesson"_s);

    // The test itself never asks for the room, so its arrival in the shared map shows that the
    // model did. The answer comes later, and the route must then appear in the row without another
    // setPage.
    test::waitUntil([&] { return container->navRooms().value().contains(u"ауд. 101"_s); });
    const auto first = model.data(model.index(0), DayListModel::ItemRole).value<DayListItem>();
    EXPECT_EQ(first.routeTarget, u"ауд. 101"_s);

    // The room's answer changed the row as well, so the spy is emptied to count only what the tick
    // does.
    changes.clear();
    // 9:45 is half of 9:00-10:30. Only the lesson row depends on the clock here, so one
    // dataChanged for row 0 is expected, and nothing for the event or the add entry.
    input.currentTime = at(9, 45);
    model.setPage(input);
    EXPECT_EQ(resets.size(), 0) << "a tick keeps the rows";
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).value<QModelIndex>().row(), 0);
    EXPECT_DOUBLE_EQ(model.data(model.index(0), DayListModel::ItemRole).value<DayListItem>().progress, 0.5);

    input.events.clear();
    model.setPage(input);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.isEmpty());
    // The page was given no date, so the model has no date text to show.
    EXPECT_EQ(model.dateText(), QString());
}

// A day whose one lesson has no readable time, so that its events follow it in the order given: any list
// of ids makes the rows "lesson_0", one "event_" row per id, "add_event".
DayPageInput eventsInOrder(const QList<qint64> &ids, qint64 retold = 0)
{
    QList<DayEvent> events;
    for (const qint64 id : ids) {
        events.append(event(id, u"вечером"_s));
        // No test uses the id 0, so the default retells nothing. A retold event keeps its id and
        // therefore its row key; only its text differs, which must count as a change of data and
        // not of rows.
        if (id == retold)
            events.last().text = u"Встреча перенесена"_s;
    }
    return page({lesson(u"днём"_s)}, events);
}

QStringList modelKeys(const DayListModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.data(model.index(row), DayListModel::KeyRole).toString());
    return keys;
}

// The rows that the signals of a change name, counted by what happened to them.
struct RowTally {
    qsizetype removed = 0;
    qsizetype moved = 0;
    qsizetype inserted = 0;
    // The comparison serves EXPECT_EQ and the check against an empty tally, which stands for no
    // row added, moved or removed.
    friend bool operator==(const RowTally &, const RowTally &) = default;
};

struct KeyChangeRow {
    const char *name;
    QList<qint64> before;
    QList<qint64> after;
    RowTally tally;
    // The id of an event whose text changes along with the page, or 0 for none.
    qint64 retold = 0;
};

// Turns `model` from the page of `before` to that of `after` and checks what a view following it sees:
// no reset, and each row that stays is the same row (a persistent index taken before follows it).
RowTally change(DayListModel &model, const QList<qint64> &before, const QList<qint64> &after,
                qint64 retold = 0)
{
    model.setPage(eventsInOrder(before));
    // Qt carries persistent indexes along only when a model announces its inserts, moves and
    // removals correctly, so they show whether a row kept its identity and not merely its key.
    QList<QPersistentModelIndex> held;
    for (int row = 0; row < model.rowCount(); ++row)
        held.append(QPersistentModelIndex(model.index(row)));
    const QStringList keysBefore = modelKeys(model);

    // The spies are made after the first page is set, so that they see only the step from before
    // to after.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.setPage(eventsInOrder(after, retold));
    EXPECT_EQ(resets.size(), 0);
    // The rows must equal those of a page computed from nothing, however the model got there. The
    // retold text is left out because it does not affect the keys.
    EXPECT_EQ(modelKeys(model), keys(dayPageContent(eventsInOrder(after), stringsRu(), {})));
    for (qsizetype i = 0; i < held.size(); ++i) {
        const bool stays = modelKeys(model).contains(keysBefore.at(i));
        // The index of a row that went must become invalid; one that stayed valid would point at
        // some other row.
        EXPECT_EQ(held.at(i).isValid(), stays) << keysBefore.at(i).toStdString();
        if (stays && held.at(i).isValid()) {
            EXPECT_EQ(held.at(i).data(DayListModel::KeyRole).toString(), keysBefore.at(i));
        }
    }
    // Each of the three signals names its first and last row after the parent.
    auto rows = [](const QSignalSpy &spy) {
        // One signal may cover a run of rows: first 1 and last 3 count as 3. Counting rows instead
        // of signals lets the model group them as it likes.
        qsizetype count = 0;
        for (const QList<QVariant> &signal : spy)
            count += signal.at(2).toInt() - signal.at(1).toInt() + 1;
        return count;
    };
    return {.removed = rows(removals), .moved = rows(moves), .inserted = rows(inserts)};
}

TEST_F(DayListModelTest, AChangeOfTheDayMovesAddsAndRemovesOnlyTheRowsWhoseKeysDoSo)
{
    // Moves are counted at their fewest: of the rows that stay, the longest sequence already in
    // order keeps still. In the mixed case 1 and 3 go, 6 and 7 come, and 2, 4, 5 turn into 5, 2,
    // 4, so 5 alone moves. A full reversal of four leaves one row in place and moves three.
    const KeyChangeRow rows[] = {
        {"an event in the middle", {1, 2, 3}, {1, 4, 2, 3}, {.inserted = 1}},
        {"events at both ends and a run", {2, 3}, {1, 2, 5, 6, 3, 7}, {.inserted = 4}},
        {"an event deleted", {1, 2, 3}, {1, 3}, {.removed = 1}},
        {"every event deleted", {1, 2}, {}, {.removed = 2}},
        {"the first event moved last", {1, 2, 3, 4}, {2, 3, 4, 1}, {.moved = 1}},
        {"the last event moved first", {1, 2, 3, 4}, {4, 1, 2, 3}, {.moved = 1}},
        {"two neighbours swapped", {1, 2, 3, 4}, {1, 3, 2, 4}, {.moved = 1}},
        {"reversed", {1, 2, 3, 4}, {4, 3, 2, 1}, {.moved = 3}},
        {"mixed, with a retold event",
         {1, 2, 3, 4, 5},
         {6, 5, 2, 7, 4},
         {.removed = 2, .moved = 1, .inserted = 2},
         2},
        {"nothing but a retold event", {1, 2}, {1, 2}, {}, 2},
    };
    for (const KeyChangeRow &row : rows) {
        SCOPED_TRACE(row.name);
        DayListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setPage(eventsInOrder(row.before));
        changes.clear();
        // Watches from after the first page. The helper sets that same page once more, which must
        // not send the signal.
        QSignalSpy shifts(&model, &DayListModel::rowsShifted);
        const RowTally tally = change(model, row.before, row.after, row.retold);
        EXPECT_EQ(tally, row.tally);
        // The view is told once around the rows that come, go and move, with the keys of those that move.
        ASSERT_EQ(shifts.size(), tally == RowTally{} ? 0 : 1);
        if (!shifts.isEmpty()) {
            EXPECT_EQ(shifts.first().first().toStringList().size(), tally.moved);
        }
        QStringList changed;
        // The key is read after the whole change, so it is right only if the rows no longer shift
        // once dataChanged is sent. In the mixed case the retold event goes from row 2 to row 3.
        for (const QList<QVariant> &signal : changes)
            changed.append(model.data(signal.at(0).value<QModelIndex>(), DayListModel::KeyRole).toString());
        EXPECT_EQ(changed,
                  row.retold ? QStringList{u"event_"_s + QString::number(row.retold)} : QStringList{});
    }

    // Any change at all, from one day to the next.
    QRandomGenerator random(61);
    DayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<qint64> before;
    for (int round = 0; round < 300; ++round) {
        QList<qint64> after;
        // Each id is kept with a chance of two in three, then the list is shuffled and cut to a
        // random length.
        for (qint64 id = 1; id <= 12; ++id)
            if (random.bounded(3) != 0)
                after.append(id);
        std::shuffle(after.begin(), after.end(), random);
        // The bound is the size plus one, so the cut can leave the whole list or nothing, and the
        // bound stays above zero for an empty list.
        after.resize(random.bounded(after.size() + 1));
        SCOPED_TRACE(round);
        // The tally is ignored here; the checks inside the helper on resets, keys and held indexes
        // are what each round tests.
        change(model, before, after);
        before = after;
    }
}

TEST_F(DayListModelTest, AViewBindsThePagesOfTheScheduleToTheDayList)
{
    test::QmlHarness harness;
    // The binding of spec reads pages.revision first only to depend on it, so that it runs again
    // when the revision changes; its value is the page. Month 2 in Date.UTC is March, which puts
    // the clock on Tuesday 3 March 2026.
    ASSERT_TRUE(harness.loadText(R"(
import QtQuick
import Vintari

ListView {
    id: list
    width: 300; height: 600
    SchedulePages {
        id: pages
        currentTime: new Date(Date.UTC(2026, 2, 3, 7, 0))
        strings: LocalStrings.strings
    }
    property var spec: pages.revision, pages.page(5000)
    model: DayListModel { page: spec.dayPage; strings: LocalStrings.strings }
    header: Column {
        Text { objectName: "form"; text: spec.form }
        Text { objectName: "dayName"; text: spec.dayName }
        Text { objectName: "empty"; text: String(list.model.isEmpty) }
    }
}
)"));
    EXPECT_EQ(harness.text(u"form"_s), u"emptyDay"_s) << "nothing followed";
    EXPECT_EQ(harness.text(u"dayName"_s), stringsRu().daysFull().at(1));
    EXPECT_EQ(harness.text(u"empty"_s), u"true"_s);

    // The second view gets a page with a lesson, so that the roles and the nested item fields can
    // be read from a delegate. At 9:45 the lesson is half done with 45 minutes left.
    DayPageInput input = page({lesson(u"9:00-10:30"_s, u"Физика"_s)});
    input.isToday = true;
    input.currentTime = at(9, 45);
    test::QmlHarness rows;
    ASSERT_TRUE(rows.loadText(R"(
import QtQuick
import Vintari

Column {
    property var input
    Repeater {
        model: DayListModel { page: input; strings: LocalStrings.strings }
        Text {
            objectName: "row" + index
            text: kind + " " + key + " " + item.lesson.subject + " " + item.progress + " " + item.timeHint
        }
    }
}
)",
                              {{u"input"_s, QVariant::fromValue(input)}}));
    const Strings ru = stringsRu();
    EXPECT_EQ(rows.text(u"row0"_s),
              u"lesson lesson_0 Физика 0.5 "_s + ru.timeRemaining + u' ' + ru.formatDuration(45));
    // Only the kind and key are compared, because the rest of the text prints lesson fields that
    // mean nothing for the add row.
    EXPECT_TRUE(rows.text(u"row1"_s).startsWith(u"add_event add_event"_s));
}

} // namespace
} // namespace vintari
