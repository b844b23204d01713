/*
 * Checks how lesson notes and day events are stored as two separate JSON arrays in one preference
 * store. Raw JSON constants serve both as seeded elements and, decoded through note() and event(),
 * as the arguments of the edits, so input and expected text cannot drift apart. Notes are replaced
 * by slot and events by id, and an edit that changes nothing must leave the stored text alone. The
 * tests seed a StoreFixture, run the edits through runTask, and then compare stored text, recorded
 * stream values or the contents of a reopened store.
 */
#include "data/repository/NoteRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>

using namespace vintari;
using vintari::test::FlowRecorder;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

// Elements as stored; the records of the edits are read from the same texts.
const char *const weekly = R"({"subject":"Физика","dayOfWeek":2,"text":"a","updatedAt":1,"owner":"g:1"})";
// Same slot as weekly, with another text and updatedAt; saving it therefore replaces weekly.
const char *const weeklyB = R"({"subject":"Физика","dayOfWeek":2,"text":"b","updatedAt":2,"owner":"g:1"})";
// The date makes this a slot of its own, so it can exist beside weekly for the same subject, day
// and owner.
const char *const dated =
    R"({"subject":"Физика","dayOfWeek":2,"text":"d","updatedAt":3,"owner":"g:1","date":"2025-03-04"})";
// Differs from weekly in the owner alone, which is enough to keep the two from replacing each
// other.
const char *const otherOwner = R"({"subject":"Физика","dayOfWeek":2,"text":"a","updatedAt":1,"owner":"g:2"})";
// A note without an owner is what claimLegacyNotes looks for; the Claimed constants show the same
// notes after a claim for "t:7".
const char *const legacy = R"({"subject":"Физика","dayOfWeek":2,"text":"a","updatedAt":1})";
const char *const legacyClaimed =
    R"({"subject":"Физика","dayOfWeek":2,"text":"a","updatedAt":1,"owner":"t:7"})";
const char *const legacy2 = R"({"subject":"Физика","dayOfWeek":2,"text":"z","updatedAt":9})";
const char *const legacy2Claimed =
    R"({"subject":"Физика","dayOfWeek":2,"text":"z","updatedAt":9,"owner":"t:7"})";
const char *const event1 = R"({"id":1,"owner":"g:1","date":"2025-03-04","time":"10:00","text":"e"})";
// Shares id 1 with event1 while its date, time, text and room differ, so a match between the two
// can come from the id alone.
const char *const event1b =
    R"({"id":1,"owner":"g:1","date":"2025-03-05","time":"09:00","text":"f","room":"A-1"})";
const char *const event2 = R"({"id":2,"owner":"g:1","date":"2025-03-04","time":"12:00","text":"g"})";
// Without updatedAt the element cannot be decoded as a note. It is valid JSON all the same, and
// has to be preserved.
const char *const noUpdatedAt = R"({"subject":"Физика","dayOfWeek":2,"text":"a"})";

// Decodes with the repository's own JSON settings, so saving the result is expected to reproduce
// the constant exactly.
LessonNote note(const char *json)
{
    return repoJson.decode<LessonNote>(QString::fromUtf8(json));
}

DayEvent event(const char *json)
{
    return repoJson.decode<DayEvent>(QString::fromUtf8(json));
}

// Builds the compact array form that the repository writes; elements go in unchecked, so
// unreadable ones can be mixed in.
QString text(std::initializer_list<const char *> elements)
{
    QStringList parts;
    for (const char *element : elements)
        parts.append(QString::fromUtf8(element));
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

TEST(NoteRepositoryTest, EditsReplaceTheirSlotAndWriteOnlyWhenTheListChanges)
{
    struct Row {
        const char *name;
        // nullopt means that the key is absent, both here and in the expected values, where it
        // demands that the edit has not created the key.
        std::optional<QString> notes;
        std::optional<QString> events;
        std::function<platform::Task<void>(NoteRepository &)> edit;
        std::optional<QString> notesAfter;
        std::optional<QString> eventsAfter;
    };
    // Many rows put an unreadable element such as 5, [] or {} in front. A write would move it
    // behind the readable ones, so finding [5,weekly] unchanged proves that nothing was written.
    // Saving puts the new note last: [weekly,otherOwner] plus weeklyB gives [otherOwner,weeklyB].
    // The second argument of saveNote names a note whose slot is emptied too, as when weekly turns
    // into dated. A claim fills in owners in place and keeps the order. Saving an event removes
    // each copy of its id: [event1,event2,event1] becomes [event2,event1b].
    const QList<Row> rows{
        {"first note, defaults left out", std::nullopt, std::nullopt,
         [](auto &r) { return r.saveNote(note(legacy), std::nullopt); }, text({legacy}), std::nullopt},
        {"same slot replaced and moved to the end", text({weekly, otherOwner}), std::nullopt,
         [](auto &r) { return r.saveNote(note(weeklyB), std::nullopt); }, text({otherOwner, weeklyB}),
         std::nullopt},
        {"dated note beside the weekly one", text({weekly}), std::nullopt,
         [](auto &r) { return r.saveNote(note(dated), std::nullopt); }, text({weekly, dated}), std::nullopt},
        {"replacing empties the old slot", text({weekly, otherOwner}), std::nullopt,
         [](auto &r) { return r.saveNote(note(dated), note(weekly)); }, text({otherOwner, dated}),
         std::nullopt},
        {"saving the note already last writes nothing", text({"5", weekly}), std::nullopt,
         [](auto &r) { return r.saveNote(note(weekly), std::nullopt); }, text({"5", weekly}), std::nullopt},
        {"unreadable note moves behind at a write", text({noUpdatedAt, weekly}), std::nullopt,
         [](auto &r) { return r.saveNote(note(dated), std::nullopt); }, text({weekly, dated, noUpdatedAt}),
         std::nullopt},
        {"delete by slot whatever the text", text({weekly, dated}), std::nullopt,
         [](auto &r) { return r.deleteNote(note(weeklyB)); }, text({dated}), std::nullopt},
        {"delete of an empty slot writes nothing", text({"5", weekly}), std::nullopt,
         [](auto &r) { return r.deleteNote(note(dated)); }, text({"5", weekly}), std::nullopt},
        {"delete with nothing stored writes nothing", std::nullopt, std::nullopt,
         [](auto &r) { return r.deleteNote(note(weekly)); }, std::nullopt, std::nullopt},
        {"claim gives legacy notes the owner", text({legacy, otherOwner, legacy2}), std::nullopt,
         [](auto &r) { return r.claimLegacyNotes(QStringLiteral("t:7")); },
         text({legacyClaimed, otherOwner, legacy2Claimed}), std::nullopt},
        {"claim without legacy notes writes nothing", text({"[]", weekly}), text({event1}),
         [](auto &r) { return r.claimLegacyNotes(QStringLiteral("t:7")); }, text({"[]", weekly}),
         text({event1})},
        {"claim for the empty owner writes nothing", text({"[]", legacy}), std::nullopt,
         [](auto &r) { return r.claimLegacyNotes(QString()); }, text({"[]", legacy}), std::nullopt},
        {"event replaced by id, every copy", std::nullopt, text({event1, event2, event1}),
         [](auto &r) { return r.saveEvent(event(event1b)); }, std::nullopt, text({event2, event1b})},
        {"event deleted by id", text({weekly}), text({event1, event2}),
         [](auto &r) { return r.deleteEvent(event(event1b)); }, text({weekly}), text({event2})},
        {"unknown event id deletes nothing", std::nullopt, text({"{}", event2}),
         [](auto &r) { return r.deleteEvent(event(event1)); }, std::nullopt, text({"{}", event2})},
        {"events that are no array stay", text({weekly}), QStringLiteral(R"({"id":1})"),
         [](auto &r) { return r.saveEvent(event(event1)); }, text({weekly}), QStringLiteral(R"({"id":1})")},
        {"notes work beside them", std::nullopt, QStringLiteral(R"({"id":1})"),
         [](auto &r) { return r.saveNote(note(weekly), std::nullopt); }, text({weekly}),
         QStringLiteral(R"({"id":1})")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture fixture;
        if (row.notes)
            fixture.put(NoteRepository::LESSON_NOTES, *row.notes);
        if (row.events)
            fixture.put(NoteRepository::DAY_EVENTS, *row.events);
        NoteRepository repository(*fixture.store);
        runTask(row.edit(repository));
        // Both keys are compared in every row, so an edit of notes that disturbed the events, or
        // the reverse, would fail here.
        EXPECT_EQ(fixture.text(NoteRepository::LESSON_NOTES), row.notesAfter);
        EXPECT_EQ(fixture.text(NoteRepository::DAY_EVENTS), row.eventsAfter);
    }
}

TEST(NoteRepositoryTest, StreamsShowTheReadableElementsOnEveryChange)
{
    StoreFixture fixture;
    // The identical notes are deliberate: reading must not merge duplicates, and the claim below
    // has to change both copies.
    fixture.put(NoteRepository::LESSON_NOTES, text({noUpdatedAt, legacy, legacy}));
    // An object in place of the array has to read as no events, without affecting the notes
    // stream.
    fixture.putText(NoteRepository::DAY_EVENTS, R"({"id":1})");
    NoteRepository repository(*fixture.store);
    FlowRecorder<QList<LessonNote>> notes(repository.notesFlow);
    FlowRecorder<QList<DayEvent>> events(repository.eventsFlow);
    EXPECT_EQ(notes.last(), (QList<LessonNote>{note(legacy), note(legacy)}));
    EXPECT_EQ(events.last(), QList<DayEvent>{});

    runTask(repository.claimLegacyNotes(QStringLiteral("t:7")));
    // A single commit gives each stream a new value, including the events stream, whose own key
    // did not change.
    notes.waitFor(2);
    events.waitFor(2);
    EXPECT_EQ(notes.last(), (QList<LessonNote>{note(legacyClaimed), note(legacyClaimed)}));

    fixture.put(NoteRepository::DAY_EVENTS, text({event2}));
    notes.waitFor(3);
    events.waitFor(3);
    // The third notes value repeats the second, because the change was made to the events key.
    // Index 2 is valid here only after waitFor(3) has returned.
    EXPECT_EQ(notes.values[2], notes.values[1]);
    EXPECT_EQ(events.last(), QList<DayEvent>{event(event2)});
}

TEST(NoteRepositoryTest, EditsRacingFromMainThreadAndPoolAllTakeEffect)
{
    StoreFixture fixture;
    NoteRepository repository(*fixture.store);
    // Events are saved from both threads and notes from the main thread alone, so edits of two
    // different keys compete for the same store.
    constexpr int perSide = 40;
    platform::Scope pool(platform::backgroundExecutor());
    const platform::Job job = pool.launch([&]() -> platform::Task<void> {
        for (int i = 0; i < perSide; ++i) {
            // Pool ids begin at 1000, clear of the main thread's 0 to 39; a shared id would
            // replace an event and lower the count.
            const DayEvent added{.id = 1000 + i,
                                 .owner = QStringLiteral("g:1"),
                                 .date = QStringLiteral("2025-03-04"),
                                 .time = QStringLiteral("10:00"),
                                 .text = QStringLiteral("pool")};
            co_await repository.saveEvent(added);
        }
    });
    for (int i = 0; i < perSide; ++i) {
        LessonNote added = note(weekly);
        // The subject belongs to the slot, so a different one for each pass keeps the notes from
        // replacing one another.
        added.subject = QString::number(i);
        runTask(repository.saveNote(added, std::nullopt));
        const DayEvent saved{.id = i,
                             .owner = QStringLiteral("g:1"),
                             .date = QStringLiteral("2025-03-04"),
                             .time = QStringLiteral("10:00"),
                             .text = QStringLiteral("main")};
        runTask(repository.saveEvent(saved));
    }
    // Without the join the store could be reopened while the pool is still saving.
    runTask(job.join());

    const platform::Preferences stored = fixture.reopened();
    // Expects 40 notes and 80 events. A smaller number would mean that an edit had written back a
    // list read before another edit's commit.
    EXPECT_EQ(readStoredList<LessonNote>(stored, NoteRepository::LESSON_NOTES).items.size(), perSide);
    EXPECT_EQ(readStoredList<DayEvent>(stored, NoteRepository::DAY_EVENTS).items.size(), 2 * perSide);
}

TEST(NoteRepositoryTest, FailedCommitReachesTheCallerAndLosesNothing)
{
    StoreFixture fixture;
    fixture.put(NoteRepository::LESSON_NOTES, text({weekly}));
    NoteRepository repository(*fixture.store);
    // Removing the folder makes commits fail; the repository has to pass that failure on to the
    // caller.
    fixture.removeFolder();
    EXPECT_THROW(runTask(repository.saveNote(note(dated), std::nullopt)), platform::IllegalState);
    EXPECT_THROW(runTask(repository.saveEvent(event(event1))), platform::IllegalState);
    EXPECT_EQ(fixture.text(NoteRepository::LESSON_NOTES), text({weekly}));
    // No event existed before, so the failed save must not leave a new key behind in the open
    // store.
    EXPECT_FALSE(fixture.store->snapshot().contains(NoteRepository::DAY_EVENTS.name));

    fixture.restoreFolder();
    runTask(repository.saveNote(note(dated), std::nullopt));
    // Reading through a reopened store shows that the retried note reached the disk, not just the
    // state in memory.
    EXPECT_EQ(fixture.reopened().get(NoteRepository::LESSON_NOTES), text({weekly, dated}));
}

TEST(NoteRepositoryTest, EveryOperationWorksFromThePool)
{
    StoreFixture fixture;
    NoteRepository repository(*fixture.store);
    // The repository is passed as a parameter to a lambda without captures, so the coroutine frame
    // keeps the reference for itself.
    runTask([](NoteRepository &r) -> platform::Task<void> {
        co_await platform::onBackground();
        // Uses EXPECT because the fatal ASSERT macros contain a plain return, which a coroutine
        // does not allow.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        const LessonNote first = note(legacy);
        const LessonNote second = note(dated);
        const std::optional<LessonNote> none;
        co_await r.saveNote(first, none);
        co_await r.saveNote(second, none);
        // Removes the dated note before the claim, leaving the note without an owner as the one
        // element that the claim can change.
        co_await r.deleteNote(second);
        co_await r.claimLegacyNotes(QStringLiteral("t:7"));
        const DayEvent kept = event(event2);
        const DayEvent gone = event(event1);
        co_await r.saveEvent(kept);
        co_await r.saveEvent(gone);
        co_await r.deleteEvent(gone);
        // These predicates accept the first value, so first() delivers the state left by the edits
        // above.
        const auto notes = [](const QList<LessonNote> &) { return true; };
        const auto events = [](const QList<DayEvent> &) { return true; };
        const QList<LessonNote> claimed{note(legacyClaimed)};
        const QList<DayEvent> left{kept};
        EXPECT_EQ(co_await r.notesFlow.first(notes), claimed);
        EXPECT_EQ(co_await r.eventsFlow.first(events), left);
    }(repository));
}

} // namespace
