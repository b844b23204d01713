/*
 * Checks the lesson sheet, the note dialog and the event dialog of the schedule screen through the
 * calls they make. ScheduleOverlays gets its operations and navigation as callbacks, and the
 * fixture replaces them with ones that write each call into a list. Each entry ends with whether
 * anything was still open, so comparing the list checks both the arguments and the order of
 * calling and closing. The department lookup is the one asynchronous operation, and its test waits
 * for the answers.
 */
#include "ui/schedule/ScheduleOverlays.h"

#include "AsyncTestSupport.h"
#include "platform/async/Timers.h"
#include "ui/strings/Formatters.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const QDate WEDNESDAY(2025, 11, 5);
const QString OWNER = u"g:7"_s;

// Overlays whose every call is written down with whether the sheet or dialog was still open then.
class ScheduleOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override { make(true); }

    // Replaces the overlays with closed ones. Without navigation both callbacks stay empty, and
    // the overlays have to cope with that.
    void make(bool withNavigation)
    {
        OverlayOperations operations{
            .pinLesson = [this](LessonPin pin) { record(u"pin "_s + pin.pinnedSubject); },
            .unpinLesson = [this](qint32 week, qint32 day,
                                  QString slot) { record(u"unpin %1 %2 %3"_s.arg(week).arg(day).arg(slot)); },
            .saveNote =
                [this](QString subject, QDate date, QString text, bool everyWeek, std::optional<LessonNote> replacing) {
                    // The flag prints as 0 or 1. The last part is the text of the note being
                    // replaced, or a dash for a new note, and the brackets make spaces around the
                    // text visible.
                    record(u"saveNote %1 %2 [%3] %4 %5"_s.arg(subject, date.toString(Qt::ISODate), text)
                               .arg(everyWeek)
                               .arg(replacing ? replacing->text : u"-"_s));
                },
            .deleteNote = [this](LessonNote note) { record(u"deleteNote "_s + note.text); },
            .saveEvent =
                [this](QDate date, QString time, QString text, QString room, std::optional<DayEvent> editing) {
                    // An id of -1 marks a new event, as opposed to an edited one.
                    record(u"saveEvent %1 %2 %3 [%4] %5"_s.arg(date.toString(Qt::ISODate), time, text, room)
                               .arg(editing ? editing->id : -1));
                },
            .deleteEvent = [this](DayEvent event) { record(u"deleteEvent %1"_s.arg(event.id)); },
            .lessonNotes = [this] { return notes; },
            .noteOwner = [] { return OWNER; },
            .materialKafedras = [](QString subject) -> platform::Task<QStringList> {
                // The delay keeps the answer from being there at once, so a test can see the empty
                // list and can close the sheet before the answer comes.
                co_await platform::delay(std::chrono::milliseconds(40));
                co_return QStringList{u"Кафедра: "_s + subject};
            },
        };
        OverlayNavigation navigation;
        if (withNavigation) {
            navigation.findTeacher = [this](QString teacher) { record(u"findTeacher "_s + teacher); };
            navigation.openMaterials = [this](QString department) { record(u"materials "_s + department); };
        }
        overlays = std::make_unique<ScheduleOverlays>(std::move(operations), std::move(navigation));
    }

    void record(const QString &call)
    {
        // Read at the moment of the call, because the state after the action is closed in either
        // order.
        const bool open = overlays->sheetLesson() || overlays->noteDialogOpen() || overlays->eventDialogDate();
        calls.append(call + (open ? u" (open)"_s : u" (closed)"_s));
    }

    void openSheet() { overlays->openSheet(physics, {physics, history}, WEDNESDAY); }

    // Both lessons have the same time and so form one slot, but their subjects differ, which
    // matters for notes and departments.
    const Lesson physics{.time = u"10:10-11:40"_s, .subject = u"Физика"_s, .teacher = u"Петров"_s};
    const Lesson history{.time = u"10:10-11:40"_s, .subject = u"История"_s};
    QList<LessonNote> notes;
    QStringList calls;
    // Declared last and so destroyed first, while the lists used by its callbacks still exist.
    std::unique_ptr<ScheduleOverlays> overlays;
};

// Pin and unpin run while the sheet is still open and close it afterwards. Navigation closes the
// sheet first, so the screen is not left with a sheet over it.
TEST_F(ScheduleOverlaysTest, SheetActionsCallThenCloseOrCloseThenNavigate)
{
    openSheet();
    overlays->sheetPin(LessonPin{.pinnedSubject = u"Физика"_s});
    EXPECT_FALSE(overlays->sheetLesson());
    openSheet();
    overlays->sheetUnpin(20390, 3, physics.time);
    openSheet();
    overlays->sheetFindTeacher(physics.teacher);
    openSheet();
    overlays->sheetOpenMaterials(u"Кафедра физики"_s);
    EXPECT_EQ(calls, (QStringList{u"pin Физика (open)"_s, u"unpin 20390 3 10:10-11:40 (open)"_s,
                                  u"findTeacher Петров (closed)"_s, u"materials Кафедра физики (closed)"_s}));
    EXPECT_EQ(overlays->sheetDate(), WEDNESDAY); // kept after closing

    // Without the screen's navigation the rows only close the sheet.
    make(false);
    // The list still holds the four calls made with navigation, and the check below needs it
    // empty.
    calls.clear();
    openSheet();
    overlays->sheetFindTeacher(physics.teacher);
    overlays->sheetOpenMaterials(u"Кафедра физики"_s);
    EXPECT_FALSE(overlays->sheetLesson());
    EXPECT_TRUE(calls.isEmpty());
}

// The dialog takes over the lesson and date from the sheet that it closes. The note found for them
// decides the first text, the weekly flag, whether deleting is possible and what a save replaces.
TEST_F(ScheduleOverlaysTest, NoteDialogForTheSheetsLessonAndDate)
{
    const Strings ru = stringsRu();
    openSheet();
    overlays->sheetNote();
    EXPECT_FALSE(overlays->sheetLesson());
    ASSERT_TRUE(overlays->noteDialogOpen());
    EXPECT_EQ(overlays->noteDialogLesson(), physics);
    // No note exists yet, so the text is empty and both the weekly flag and deletion are off.
    EXPECT_EQ(overlays->noteDialogInputs(ru),
              (NoteDialogInputs{u"Физика"_s, QString(), false, dayMonth(ru, WEDNESDAY, false), false}));

    overlays->noteDelete(); // nothing to delete: nothing happens
    EXPECT_TRUE(overlays->noteDialogOpen());
    // The spaces reach the callback untouched, as the brackets in the expected call show.
    overlays->noteSave(u"  взять калькулятор "_s, false);
    EXPECT_FALSE(overlays->noteDialogOpen());

    // A weekly note of Wednesdays is the one replaced on this date.
    notes = {LessonNote{.subject = u"Физика"_s, .dayOfWeek = 3, .text = u"лаба"_s, .owner = OWNER}};
    openSheet();
    overlays->sheetNote();
    const NoteDialogInputs inputs = overlays->noteDialogInputs(ru);
    EXPECT_EQ(inputs.initialText, u"лаба"_s);
    EXPECT_TRUE(inputs.initialEveryWeek && inputs.canDelete);
    overlays->noteSave(u"лаба 2"_s, true);
    // The callbacks only record, so the list of notes still holds the old text, and this third
    // dialog finds it and deletes it.
    openSheet();
    overlays->sheetNote();
    overlays->noteDelete();

    EXPECT_EQ(calls, (QStringList{u"saveNote Физика 2025-11-05 [  взять калькулятор ] 0 - (open)"_s,
                                  u"saveNote Физика 2025-11-05 [лаба 2] 1 лаба (open)"_s,
                                  u"deleteNote лаба (open)"_s}));
    EXPECT_FALSE(overlays->noteDialogOpen());
}

// The edit that is dismissed first leaves an event behind. If adding did not clear it, the save
// below would record id 4 instead of -1.
TEST_F(ScheduleOverlaysTest, EventDialogAddsOrEditsAndAddForgetsTheLastEdit)
{
    const DayEvent event{.id = 4, .owner = OWNER, .date = u"2025-11-05"_s, .time = u"9:05"_s, .text = u"Зачёт"_s};
    overlays->eventEdit(event, WEDNESDAY);
    overlays->eventDismiss();
    EXPECT_FALSE(overlays->eventDialogDate());

    overlays->eventAdd(WEDNESDAY);
    EXPECT_EQ(overlays->eventDialogEditing(), std::nullopt);
    // This call records nothing and leaves the dialog open, which is why the save after it still
    // reports an open dialog.
    overlays->eventDelete(); // a new event has nothing to delete
    overlays->eventSave(u"12:00"_s, u"Кино"_s, QString());

    overlays->eventEdit(event, WEDNESDAY);
    overlays->eventSave(u"09:30"_s, u"Зачёт"_s, u"301"_s);
    overlays->eventEdit(event, WEDNESDAY);
    overlays->eventDelete();

    EXPECT_EQ(calls, (QStringList{u"saveEvent 2025-11-05 12:00 Кино [] -1 (open)"_s,
                                  u"saveEvent 2025-11-05 09:30 Зачёт [301] 4 (open)"_s, u"deleteEvent 4 (open)"_s}));
    EXPECT_FALSE(overlays->eventDialogDate());
}

// Each opening starts its own lookup and empties the list at once, so departments of an earlier
// lesson are never shown under a new one.
TEST_F(ScheduleOverlaysTest, DepartmentsAreAskedPerOpeningAndSubjectAndDroppedWithTheSheet)
{
    // Closed before the answer: the lookup is cancelled and nothing arrives later.
    openSheet();
    overlays->sheetDismiss();
    // 120 ms is well past the 40 ms of the lookup, so an answer that was not cancelled would have
    // arrived by now.
    test::runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(120)); }());
    EXPECT_TRUE(overlays->sheetDepartments().isEmpty());

    openSheet();
    test::waitUntil([&] { return !overlays->sheetDepartments().isEmpty(); });
    EXPECT_EQ(overlays->sheetDepartments(), QStringList{u"Кафедра: Физика"_s});

    // Another lesson while the sheet shows: the old list goes at once, the new subject's answer follows.
    overlays->openSheet(history, {physics, history}, WEDNESDAY);
    // Checked before any waiting, so the list must be emptied inside openSheet itself.
    EXPECT_TRUE(overlays->sheetDepartments().isEmpty());
    test::waitUntil([&] { return !overlays->sheetDepartments().isEmpty(); });
    EXPECT_EQ(overlays->sheetDepartments(), QStringList{u"Кафедра: История"_s});

    // The same subject opened again is asked again.
    openSheet();
    test::waitUntil([&] { return !overlays->sheetDepartments().isEmpty(); });
    openSheet();
    // The sheet is still open with the same subject, yet the old answer is dropped and not reused.
    EXPECT_TRUE(overlays->sheetDepartments().isEmpty());
    test::waitUntil([&] { return !overlays->sheetDepartments().isEmpty(); });
    EXPECT_EQ(overlays->sheetDepartments(), QStringList{u"Кафедра: Физика"_s});
}

} // namespace
} // namespace vintari
