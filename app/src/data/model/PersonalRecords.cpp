/*
 * Looks up and orders a user's own events, notes and pins, matching them by owner key and date.
 * Dates are compared as ISO text, because the records store them that way. The list functions
 * return copies and leave the lists passed in as they were.
 */
#include "data/model/PersonalRecords.h"

#include "data/model/TextRules.h"

#include <algorithm>

namespace vintari {

std::optional<qint32> DayEvent::startMinutes() const
{
    const QStringList parts = splitText(time, u":");
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<qint32> hours = readInt32(parts[0]);
    const std::optional<qint32> minutes = readInt32(parts[1]);
    // Range checks on both numbers keep the result between 0 and 1439; "09:30" gives 9 * 60 + 30 =
    // 570.
    if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59) {
        return std::nullopt;
    }
    return *hours * 60 + *minutes;
}

bool LessonNote::sameSlot(const LessonNote &other) const
{
    // A weekly note has an empty date, so it and a note for one particular date occupy different
    // slots even when the rest agrees.
    return owner == other.owner && subject == other.subject && dayOfWeek == other.dayOfWeek &&
           date == other.date;
}

std::optional<LessonNote> noteFor(const QList<LessonNote> &notes, const QString &owner,
                                  const QString &subject, QDate date)
{
    const QString isoDate = date.toString(Qt::ISODate);
    // Points into `notes`, which stays unchanged during the search, so the note is copied only
    // when returned.
    const LessonNote *weekly = nullptr;
    for (const LessonNote &note : notes) {
        if (note.owner != owner || note.subject != subject || note.dayOfWeek != date.dayOfWeek()) {
            continue;
        }
        // A note for the exact date ends the search at once, while a weekly one is merely
        // remembered, because a dated note may still follow in the list.
        if (note.date == isoDate) {
            return note;
        }
        if (note.date.isEmpty() && !weekly) {
            weekly = &note;
        }
    }
    if (weekly) {
        return *weekly;
    }
    return std::nullopt;
}

QList<DayEvent> eventsFor(const QList<DayEvent> &events, const QString &owner, QDate date)
{
    const QString isoDate = date.toString(Qt::ISODate);
    QList<DayEvent> found;
    for (const DayEvent &event : events) {
        if (event.owner == owner && event.date == isoDate) {
            found.append(event);
        }
    }
    // The stable sort is what keeps events with the same time text in their list order.
    std::stable_sort(found.begin(), found.end(),
                     [](const DayEvent &a, const DayEvent &b) { return a.time < b.time; });
    return found;
}

QList<LessonPin> ownedBy(const QList<LessonPin> &pins, const QString &owner)
{
    QList<LessonPin> owned;
    std::copy_if(pins.cbegin(), pins.cend(), std::back_inserter(owned),
                 [&owner](const LessonPin &pin) { return pin.owner == owner; });
    return owned;
}

QList<LessonPin> claimedBy(const QList<LessonPin> &pins, const QString &owner)
{
    // Changes are made to a copy. Pins that already have an owner keep it, so claiming a second
    // time with another key alters nothing once a non-empty owner was given.
    QList<LessonPin> claimed = pins;
    for (LessonPin &pin : claimed) {
        if (pin.owner.isEmpty()) {
            pin.owner = owner;
        }
    }
    return claimed;
}

size_t qHash(const DayEvent &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.owner, value.date, value.time, value.text, value.room);
}

size_t qHash(const LessonNote &value, size_t seed)
{
    // Covers text and saving time too, unlike sameSlot: two versions of a note in one slot are
    // different values here.
    return qHashMulti(seed, value.subject, value.dayOfWeek, value.text, value.updatedAt, value.owner,
                      value.date);
}

size_t qHash(const LessonPin &value, size_t seed)
{
    return qHashMulti(seed, value.weekStartEpochDays, value.dayOfWeekIso, value.timeSlot, value.pinnedSubject,
                      value.owner);
}

QDebug operator<<(QDebug debug, const DayEvent &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const LessonNote &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const LessonPin &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
