// The user's lesson notes and day events, each kind a stored list under its own key, written only when
// an edit really changes the readable list.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/repository/StoredList.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

class NoteRepository {
public:
    static inline const platform::TextKey &LESSON_NOTES = keys::lessonNotes;
    static inline const platform::TextKey &DAY_EVENTS = keys::dayEvents;

    explicit NoteRepository(platform::PreferencesStore &dataStore);

    // The readable notes and events, for every change of the store.
    const platform::Flow<QList<LessonNote>> notesFlow;
    const platform::Flow<QList<DayEvent>> eventsFlow;

    // Empties the slot of the note, and of `replacing` when given, then appends the note.
    platform::Task<void> saveNote(LessonNote note, std::optional<LessonNote> replacing);
    // Empties the note's slot, whatever its text.
    platform::Task<void> deleteNote(LessonNote note);
    // Removes every event with the event's id, then appends the event.
    platform::Task<void> saveEvent(DayEvent event);
    platform::Task<void> deleteEvent(DayEvent event);
    // Gives the notes without an owner to this one; the events are not touched.
    platform::Task<void> claimLegacyNotes(QString owner);

private:
    template <class T, class Rule> void update(const platform::TextKey &key, Rule &&rule);

    platform::PreferencesStore &dataStore;
};

} // namespace vintari
