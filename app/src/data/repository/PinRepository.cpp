/*
 * Keeps the pin list free of expired weeks from two sides: the flow filters what it reads, and
 * update() filters what a pin or unpin is about to write. Both use cleanup() with the clock of
 * that moment. claimLegacyPins goes round update() so that it can skip the write, and so it leaves
 * expired pins stored.
 */
#include "data/repository/PinRepository.h"

#include <algorithm>

namespace vintari {

// The flow's lambda copies the clock; pinsFlow is declared before the member `clock`, so that copy
// is made before the parameter is moved from.
PinRepository::PinRepository(platform::PreferencesStore &dataStore, Clock clock)
    : pinsFlow(contentsOf(dataStore).map([clock](const platform::Preferences &contents) {
          return cleanup(readStoredList<LessonPin>(contents, LESSON_PINS).items, clock);
      })),
      dataStore(dataStore), clock(std::move(clock))
{
}

bool PinRepository::sameSlot(const LessonPin &pin, qint32 weekStartEpochDays, qint32 dayOfWeekIso,
                             const QString &timeSlot, const QString &owner)
{
    return pin.weekStartEpochDays == weekStartEpochDays && pin.dayOfWeekIso == dayOfWeekIso &&
           pin.timeSlot == timeSlot && pin.owner == owner;
}

QList<LessonPin> PinRepository::cleanup(QList<LessonPin> pins, const Clock &clock)
{
    // On Wednesday 10 January 2024 the weekday is 3, so two days are taken off to reach Monday the
    // 8th, epoch day 19730. The bound is 19723: the week of 1 January stays, that of 25 December
    // (19716) goes.
    const QDate today = clock.today();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const qint64 bound = QDate(1970, 1, 1).daysTo(monday) - 7;
    pins.removeIf([bound](const LessonPin &pin) { return pin.weekStartEpochDays < bound; });
    return pins;
}

template <class Block> void PinRepository::update(Block &&block)
{
    // Cleanup runs after the block, so a pin added for an already expired week is dropped in the
    // same edit.
    editStoredList<LessonPin>(dataStore, LESSON_PINS, [&](const QList<LessonPin> &pins) {
        return std::optional<QList<LessonPin>>(cleanup(block(pins), clock));
    });
}

platform::Task<void> PinRepository::pinLesson(LessonPin pin)
{
    update([&](QList<LessonPin> pins) {
        pins.removeIf([&](const LessonPin &stored) {
            return sameSlot(stored, pin.weekStartEpochDays, pin.dayOfWeekIso, pin.timeSlot, pin.owner);
        });
        pins.append(pin);
        return pins;
    });
    co_return;
}

platform::Task<void> PinRepository::unpinLesson(qint32 weekStartEpochDays, qint32 dayOfWeekIso,
                                                QString timeSlot, QString owner)
{
    update([&](QList<LessonPin> pins) {
        pins.removeIf([&](const LessonPin &stored) {
            return sameSlot(stored, weekStartEpochDays, dayOfWeekIso, timeSlot, owner);
        });
        return pins;
    });
    co_return;
}

platform::Task<void> PinRepository::claimLegacyPins(QString owner)
{
    // With an empty owner the pins would stay unowned, and each call would rewrite an unchanged
    // list.
    if (owner.isEmpty())
        co_return;
    editStoredList<LessonPin>(
        dataStore, LESSON_PINS, [&](const QList<LessonPin> &pins) -> std::optional<QList<LessonPin>> {
            const bool unowned = std::any_of(pins.cbegin(), pins.cend(),
                                             [](const LessonPin &pin) { return pin.owner.isEmpty(); });
            if (!unowned)
                return std::nullopt;
            return claimedBy(pins, owner);
        });
}

} // namespace vintari
