/*
 * Applies each edit of the notes or events as a rule on the whole list: a public method passes the
 * rule to update(), which runs it on the stored items and writes only a result that differs. The
 * methods answer nothing about the outcome; the two flows decode the same keys again and show the
 * new list. A save removes and then appends, so both lists stand in the order of the last save.
 */
#include "data/repository/NoteRepository.h"

namespace vintari {

NoteRepository::NoteRepository(platform::PreferencesStore &dataStore)
    : notesFlow(contentsOf(dataStore).map([](const platform::Preferences &contents) {
          return readStoredList<LessonNote>(contents, LESSON_NOTES).items;
      })),
      eventsFlow(contentsOf(dataStore).map([](const platform::Preferences &contents) {
          return readStoredList<DayEvent>(contents, DAY_EVENTS).items;
      })),
      dataStore(dataStore)
{
}

template <class T, class Rule> void NoteRepository::update(const platform::TextKey &key, Rule &&rule)
{
    editStoredList<T>(dataStore, key, [&](const QList<T> &items) -> std::optional<QList<T>> {
        QList<T> next = rule(items);
        // The comparison covers order too: saving an unchanged note that is already last writes
        // nothing, while one from the middle moves to the end and is written.
        if (next == items)
            return std::nullopt;
        return next;
    });
}

platform::Task<void> NoteRepository::saveNote(LessonNote note, std::optional<LessonNote> replacing)
{
    update<LessonNote>(LESSON_NOTES, [&](QList<LessonNote> notes) {
        // Both slots are emptied in one pass and one write, so a note moved to another slot never
        // shows up twice or not at all.
        notes.removeIf([&](const LessonNote &stored) {
            return stored.sameSlot(note) || (replacing && stored.sameSlot(*replacing));
        });
        notes.append(note);
        return notes;
    });
    co_return;
}

platform::Task<void> NoteRepository::deleteNote(LessonNote note)
{
    update<LessonNote>(LESSON_NOTES, [&](QList<LessonNote> notes) {
        notes.removeIf([&](const LessonNote &stored) { return stored.sameSlot(note); });
        return notes;
    });
    co_return;
}

platform::Task<void> NoteRepository::saveEvent(DayEvent event)
{
    update<DayEvent>(DAY_EVENTS, [&](QList<DayEvent> events) {
        events.removeIf([&](const DayEvent &stored) { return stored.id == event.id; });
        events.append(event);
        return events;
    });
    co_return;
}

platform::Task<void> NoteRepository::deleteEvent(DayEvent event)
{
    update<DayEvent>(DAY_EVENTS, [&](QList<DayEvent> events) {
        events.removeIf([&](const DayEvent &stored) { return stored.id == event.id; });
        return events;
    });
    co_return;
}

platform::Task<void> NoteRepository::claimLegacyNotes(QString owner)
{
    update<LessonNote>(LESSON_NOTES, [&](QList<LessonNote> notes) {
        // An empty `owner` changes nothing here, so update() finds equal lists and skips the
        // write.
        for (LessonNote &note : notes) {
            if (note.owner.isEmpty())
                note.owner = owner;
        }
        return notes;
    });
    co_return;
}

} // namespace vintari
