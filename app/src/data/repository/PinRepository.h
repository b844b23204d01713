// The lesson a user pinned for one week in a time slot shared by several lessons, kept as a stored list.
// Pins older than the previous week are hidden at once and dropped at the next pin or unpin.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/VeltTime.h"
#include "data/repository/StoredList.h"
#include "platform/async/Flow.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>

namespace vintari {

class PinRepository {
public:
    static inline const platform::TextKey &LESSON_PINS = keys::lessonPins;

    explicit PinRepository(platform::PreferencesStore &dataStore, Clock clock = Clock());

    // The readable pins that are not too old by the clock of the moment, for every change of the store.
    const platform::Flow<QList<LessonPin>> pinsFlow;

    // Replaces the pin of the slot (week, weekday, time text, owner) and drops old pins; always writes.
    platform::Task<void> pinLesson(LessonPin pin);
    // Empties the slot and drops old pins; always writes.
    platform::Task<void> unpinLesson(qint32 weekStartEpochDays, qint32 dayOfWeekIso, QString timeSlot,
                                     QString owner);
    // Gives the pins without an owner to this one; writes only when there are such pins.
    platform::Task<void> claimLegacyPins(QString owner);

private:
    [[nodiscard]] static bool sameSlot(const LessonPin &pin, qint32 weekStartEpochDays, qint32 dayOfWeekIso,
                                       const QString &timeSlot, const QString &owner);
    // Keeps the pins whose week starts on or after the Monday of the previous week at the university.
    [[nodiscard]] static QList<LessonPin> cleanup(QList<LessonPin> pins, const Clock &clock);
    template <class Block> void update(Block &&block);

    platform::PreferencesStore &dataStore;
    Clock clock;
};

} // namespace vintari
